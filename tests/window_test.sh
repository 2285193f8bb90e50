#!/usr/bin/env bash
# Plays build/varnholm in a real window. Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
LSAN_OPTIONS=suppressions=$(dirname "$(realpath "$0")")/window_leaks.supp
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

# start INPUT_MODE
start() {
    rm -f store.json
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

# ends_on_click X Y: made to be repeated, since a slow build may still be loading when the first click comes.
ends_on_click() {
    has_ended && return
    xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null
    false
}

refuses Usage "$build/varnholm" --size huge
refuses "no display" env -u DISPLAY XDG_RUNTIME_DIR="$folder" "$build/varnholm" --store store.json
refuses "no OpenGL ES 3.0" env MESA_GLES_VERSION_OVERRIDE=2.0 "$build/varnholm" --store store.json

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
