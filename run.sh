#!/usr/bin/env bash
# Raadsloep on Debian 12: installs what is missing, builds, then starts the game or runs the tests.
#   ./run.sh play     install, build and start the game
#   ./run.sh test     install, build and run every test
#   ./run.sh bench    install, build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

readonly BUILD_DIR=${RAADSLOEP_BUILD_DIR:-build}
readonly PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-liberation2
    qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    wdutch hunspell-nl libhunspell-dev
    desktop-file-utils appstream lintian dpkg-dev file
    clang libclang-rt-14-dev
    xvfb xdotool x11-utils libx11-dev libxdamage-dev
    at-spi2-core python3-pyatspi dbus
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTIONS...]
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --parallel "$(nproc)"
}

command=${1:-}
case "$command" in
    play)
        install_missing
        build "$BUILD_DIR"
        if [ -x "$BUILD_DIR/raadsloep" ]; then
            exec "$BUILD_DIR/raadsloep"
        fi
        echo "Built the word files ($BUILD_DIR/db) and the word-file tool ($BUILD_DIR/raadsloep-woorden)."
        echo "The game's window is not built yet."
        ;;
    test)
        install_missing
        build "$BUILD_DIR"
        ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
        # Installing and packaging, then sanitizers and fuzzing: each a script of its own.
        for checks in tests/install/run_install_checks.sh tests/hardening/run_hardening.sh; do
            if [ -x "$checks" ]; then
                "$checks" "$BUILD_DIR"
            fi
        done
        ;;
    bench)
        install_missing
        build "$BUILD_DIR-bench" -DCMAKE_BUILD_TYPE=Release -DRAADSLOEP_TESTS=OFF
        "$BUILD_DIR-bench/wordstore_bench"
        "$BUILD_DIR-bench/game_logic_bench"
        "$BUILD_DIR-bench/picture_bench"
        ;;
    *)
        echo "usage: $0 play|test|bench" >&2
        exit 2
        ;;
esac
