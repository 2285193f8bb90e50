#!/usr/bin/env bash
# Plays build/varnholm in a real window. Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/window_leaks.supp
export LSAN_OPTIONS

if [ "${2:-}" != --on-xvfb ]; then
    # Without -noreset the server starts afresh whenever its last client leaves, and refuses the next one.
    exec xvfb-run --auto-servernum --server-args='-noreset -screen 0 1280x800x24' "$0" "$build" --on-xvfb
fi

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ALSOFT_DRIVERS=null
folder=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$folder"' EXIT
cd "$folder"

fail() {
    echo "FAILED: $*" >&2
    cat log >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in $(seq 600); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

# refuses MESSAGE COMMAND...
refuses() {
    if timeout 60 "${@:2}" >log 2>&1; then fail "${*:2} succeeded"; fi
    grep -q "$1" log || fail "${*:2} did not say \"$1\""
}

find_window() { window=$(xdotool search --onlyvisible --name '^Varnholm$'); }
has_ended() { ! kill -0 "$game" 2>/dev/null; }

# start INPUT_MODE [--keep]: the store is new unless it is kept.
start() {
    [ "${2:-}" = --keep ] || rm -f store.json
    "$build/varnholm" --store store.json --size 800x450 --input "$1" 2>log &
    game=$!
    eventually "no window opened" find_window
}

# point_of OBJECT WIDTH HEIGHT: playtest knows where the main menu puts it in a window of that size.
point_of() {
    local x y
    read -r x y < <(echo "center $1" | "$build/playtest" --size "$2x$3" | tr -c '0-9\n' ' ')
    echo "$x $(($3 - 1 - y))"
}

# point_after SCRIPT OBJECT WIDTH HEIGHT: the same, once playtest has played the script from the main menu.
point_after() {
    local x y
    read -r x y < <(printf '%b\ncenter %s\n' "$1" "$2" | "$build/playtest" --input desktop --size "$3x$4" |
        tail -1 | tr -c '0-9\n' ' ')
    echo "$x $(($4 - 1 - y))"
}

# stored KEY: the value that the store file keeps under the key, as the file writes it.
stored() { sed -n "s/^ *\"$1\": \(.*[^,]\),\?$/\1/p" store.json 2>/dev/null; }

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null; }
press() { xdotool key --window "$window" "$1" 2>/dev/null; }

# within TRIES WHAT COMMAND...: for steps that take a second or two each.
within() {
    for _ in $(seq "$1"); do
        "${@:3}" && return
        sleep 0.5
    done
    fail "$2"
}

# ends_on_click X Y: made to be repeated, since a slow build may still be loading when the first click comes.
ends_on_click() {
    has_ended && return
    xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null
    false
}

refuses Usage "$build/varnholm" --size huge
refuses Usage "$build/varnholm" --seed -3
refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$folder" "$build/varnholm" --store store.json
refuses "no OpenGL ES 3.0" env MESA_GLES_VERSION_OVERRIDE=2.0 "$build/varnholm" --store store.json
# The assets are checked while the menu shows: a fault in one that the menu does not need still ends the game.
mkdir faulty
cp "$build/varnholm" faulty/
cp -rL "$build/assets" faulty/assets
echo 'Faulty: {components: {Nothing: {}}}' >faulty/assets/templates/faulty.yaml
refuses "templates/faulty.yaml:1" faulty/varnholm --store store.json
rm -rf faulty

for mode in desktop touch; do
    start "$mode"
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1024 768
    sleep 1
    has_ended && fail "the game ended by itself in $mode mode"
    point=$(point_of CanvasMainMenu/ButtonExit 1024 768)
    eventually "the exit button did nothing in $mode mode" ends_on_click $point
    wait "$game" || fail "the game ended with status $?"
    game=
    if grep -qi error log; then fail "the game logged an error"; fi
done

# The menu starts a new game, whose own menu goes back to the main menu, which saves; the program is ended, and
# started again it resumes that game, whose clock goes on from where it stopped.
start desktop
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1024 768
sleep 1
new=$(point_of CanvasMainMenu/ButtonNew 1024 768)
yes=$(point_after 'tap CanvasMainMenu/ButtonNew' ButtonYesNewGameStart 1024 768)
in_game='tap CanvasMainMenu/ButtonNew\ntap ButtonYesNewGameStart\nwait 5\ntap ButtonCloseCanvas\nframes 2'
back=$(point_after "$in_game\ntap CanvasExit/ButtonExit\nframes 2" ButtonBackToMain 1024 768)
exit=$(point_of CanvasMainMenu/ButtonExit 1024 768)
resume=$(point_of CanvasMainMenu/ButtonResume 1024 768)

starts_a_new_game() {
    click_at $new
    sleep 0.5
    click_at $yes
    sleep 0.5
    [ "$(stored IsResumeScene)" = '""' ]
}
# Escape closes the rules or opens the menu, so one of any two tries reaches the menu's button.
goes_back_to_the_menu() {
    press Escape
    sleep 1
    click_at $back
    sleep 1
    [ "$(stored IsResumeScene)" = '"StorageFloor"' ]
}
within 60 "the menu started no new game" starts_a_new_game
# A game is new until it has run for a moment; left before that, it would start afresh.
sleep 3
press Escape
sleep 4
within 60 "the game's menu did not lead back to the main menu" goes_back_to_the_menu
saved=$(stored TodayTime)
[ "$(stored IsNewGame)" = 1 ] || fail "the game went back to the menu still a new game"
eventually "the exit button did nothing after a game" ends_on_click $exit
wait "$game" || fail "the game ended with status $?"
game=
if grep -qi error log; then fail "the game logged an error"; fi

start desktop --keep
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1024 768
sleep 1
resumes() {
    click_at $resume
    sleep 3
    goes_back_to_the_menu && [ "$(stored TodayTime)" != "$saved" ]
}
within 30 "a restart did not resume the game" resumes
awk -v before="$saved" -v after="$(stored TodayTime)" 'BEGIN { exit !(after > before) }' ||
    fail "the clock went from $saved back to $(stored TodayTime)"
[ "$(stored todayDate)" = 1 ] || fail "the resumed game is on day $(stored todayDate)"
eventually "the exit button did nothing after a resume" ends_on_click $exit
wait "$game" || fail "the game ended with status $?"
game=
if grep -qi error log; then fail "the game logged an error"; fi
