#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Raadsloep on Debian 12: installs what is missing, builds, then starts the game or runs the tests.
#   ./run.sh play     install what the game needs, build it without the tests, and start it
#   ./run.sh test     install everything, build, and run every test and check
#   ./run.sh bench    install, build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

readonly BUILD_DIR=${RAADSLOEP_BUILD_DIR:-build}
# What building and running the game (and the word-list editor beside it) needs.
readonly PLAY_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libhunspell-dev
    qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2
)
# What the tests, the benchmarks and the checks of the licences and the package need besides.
readonly TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    wdutch hunspell-nl
    desktop-file-utils appstream lintian dpkg-dev file man-db git
    debhelper fakeroot blhc autopkgtest reuse
    clang libclang-rt-14-dev
    xvfb xauth xdotool x11-utils libx11-dev libxdamage-dev
    at-spi2-core python3-pyatspi dbus python3-xlib orca
)

# install_missing PACKAGE...: installs those of the packages that are not installed yet.
install_missing() {
    local missing=()
    for package in "$@"; do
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
        # Its own build folder without tests and benchmarks: quick, and apart from the test build.
        install_missing "${PLAY_PACKAGES[@]}"
        build "$BUILD_DIR-play" -DRAADSLOEP_TESTS=OFF -DRAADSLOEP_BENCHMARKS=OFF
        exec "$BUILD_DIR-play/raadsloep"
        ;;
    test)
        install_missing "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
        build "$BUILD_DIR"
        ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"
        tests/licence/check_licences.py
        # Installing and packaging, then sanitizers and fuzzing: each a script of its own.
        for checks in tests/install/run_install_checks.sh tests/hardening/run_hardening.sh; do
            if [ -x "$checks" ]; then
                "$checks" "$BUILD_DIR"
            fi
        done
        ;;
    bench)
        install_missing "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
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
