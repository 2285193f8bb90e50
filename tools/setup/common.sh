# shellcheck shell=bash
# What ./play, ./test and .ci/run share. Source it from the project's root.

build_packages=(
    clang-19 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev fonts-noto-cjk libbullet-dev librecast-dev libopenal-dev libglm-dev
    libfyaml-dev nlohmann-json3-dev libcli11-dev libspdlog-dev libgtest-dev libgmock-dev
)

# Installs those of the named Debian packages that are missing.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    # Without this ccache would pass over everything that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$folder" --target "${@:-all}"
}
