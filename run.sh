#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Raadsloep on Debian 12: installs what is missing, builds, then starts the game or runs the tests.
#   ./run.sh play     install what the game needs, build it without the tests, and start it
#   ./run.sh test     install everything, build, and run every test and check
#   ./run.sh bench    install, build and run the benchmarks
set -euo pipefail
# shellcheck source=tests/support/skipped.sh
. "$(dirname "${BASH_SOURCE[0]}")/tests/support/skipped.sh"

readonly BUILD_DIR=${RAADSLOEP_BUILD_DIR:-build}
# What building and running the game (and the word-list editor beside it) needs.
readonly PLAY_PACKAGES=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libhunspell-dev
    qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2
    fonts-noto-color-emoji
)
# What the tests, the benchmarks and the checks of the licences and the package need besides.
readonly TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev python3
    wdutch hunspell-nl
    desktop-file-utils appstream lintian dpkg-dev file man-db
    debhelper fakeroot blhc autopkgtest reuse
    clang libclang-rt-14-dev clang-format
    xvfb xauth xdotool x11-utils libx11-dev libxdamage-dev
    at-spi2-core python3-pyatspi dbus python3-xlib orca
    weston qt6-wayland openbox
)

# How long a test without a timeout of its own may take, in seconds (each sets one; ctest's own
# default is 25 minutes); the sanitizer suite takes it too.
export RAADSLOEP_CTEST_TIMEOUT=${RAADSLOEP_CTEST_TIMEOUT:-300}

# How long apt waits for another apt or dpkg (an unattended upgrade, say) to finish, in seconds.
readonly APT_WAIT_SECONDS=${RAADSLOEP_APT_WAIT_SECONDS:-300}

# missing_packages PACKAGE...: prints those of the packages that are not installed, one a line.
missing_packages() {
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null |
            grep -q 'install ok installed'; then
            echo "$package"
        fi
    done
}

# apt_get ARGUMENT...: apt-get as root (through sudo for a user), waiting while another apt or
# dpkg holds its lock. apt-get install waits by itself (DPkg::Lock::Timeout); apt-get update does
# not wait for the lock of the package lists, so it is tried again until the time is up.
apt_get() {
    local as_root=() errors status told=0 deadline=$((SECONDS + APT_WAIT_SECONDS))
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    errors=$(mktemp)
    while true; do
        status=0
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get \
            -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" \
            2>"$errors" || status=$?
        if [ "$status" -ne 0 ] && [ "$SECONDS" -lt "$deadline" ] &&
            grep -q 'Could not get lock' "$errors"; then
            if [ "$told" -eq 0 ]; then
                echo "apt is busy (another apt or dpkg holds its lock); waiting up to" \
                    "$APT_WAIT_SECONDS s"
                told=1
            fi
            sleep 5
            continue
        fi
        cat "$errors" >&2
        rm -f "$errors"
        return "$status"
    done
}

# why_not_as_root: prints why this user cannot install packages, and fails when it can: as root,
# or with a sudo that lets it (without a password, or with one typed at the terminal now).
# Without a terminal nobody can type sudo's password.
why_not_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        return 1
    fi
    if ! command -v sudo >/dev/null; then
        echo "sudo is not installed"
    elif ! sudo -n true 2>/dev/null && { [ ! -t 0 ] || ! sudo -v; }; then
        echo "sudo does not let $(id -un) run apt-get"
    else
        return 1
    fi
}

# install_missing PACKAGE...: installs those of the packages that are not installed yet.
install_missing() {
    local missing why
    mapfile -t missing < <(missing_packages "$@")
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    if why=$(why_not_as_root); then
        echo "These packages are missing: ${missing[*]}" >&2
        echo "They need root, and $why; as root (su -, for example) install them with:" >&2
        echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTIONS...]
build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --parallel "$(nproc)"
}

# check_format: every C++ file git tracks is as clang-format (.clang-format) would write it.
check_format() {
    local files
    if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        note_skip "formatting" "clang-format (not a git checkout: it checks what git tracks)"
        return 0
    fi
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
    [ ${#files[@]} -gt 0 ] || { echo "git lists no C++ files to check" >&2; return 1; }
    clang-format --dry-run -Werror "${files[@]}"
    echo "ok: clang-format finds all ${#files[@]} C++ files git tracks formatted"
}

# The stages of `test` as they went, for the summary at the end.
stage_results=()
stage_failed=0
stage_passed=0  # whether the last stage passed

# stage NAME COMMAND...: runs one stage of the tests; when it fails, the stages after it still
# run. Never called as a condition: bash would then ignore `set -e` inside the stage.
stage() {
    local name=$1 status started=$SECONDS
    shift
    echo "== $name"
    set +e
    (
        set -e
        "$@"
    )
    status=$?
    set -e
    if [ "$status" -eq 0 ]; then
        stage_results+=("ok       $name ($((SECONDS - started)) s)")
        stage_passed=1
    else
        stage_results+=("FAILED   $name (exit $status, $((SECONDS - started)) s)")
        stage_failed=1
        stage_passed=0
    fi
}

# not_run NAME WHY: a stage that cannot run, named in the summary.
not_run() {
    stage_results+=("skipped  $1: $2")
    stage_failed=1
}

# summary: every stage and every part of one that was skipped; fails when a stage did not pass.
summary() {
    local skipped=0
    echo
    echo "== Summary"
    printf '%s\n' "${stage_results[@]}"
    if [ -s "${RAADSLOEP_SKIPPED:-}" ]; then
        echo "Skipped inside the stages:"
        sed 's/^/  /' "$RAADSLOEP_SKIPPED"
        skipped=$(wc -l <"$RAADSLOEP_SKIPPED")
    fi
    if [ "$stage_failed" -ne 0 ]; then
        echo "Not every stage passed (above)."
        return 1
    fi
    if [ "$skipped" -gt 0 ]; then
        echo "All stages passed; skipped inside them: $skipped (named above)."
    else
        echo "All stages passed, and nothing was skipped."
    fi
}

run_tests() {
    install_missing "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    RAADSLOEP_SKIPPED=$(mktemp)
    export RAADSLOEP_SKIPPED
    trap 'rm -f "$RAADSLOEP_SKIPPED"' EXIT
    # A failing stage does not hide the ones after it; what needs the build waits for it.
    stage "formatting (clang-format)" check_format
    stage "licences (reuse, debian/copyright)" tests/licence/check_licences.py
    stage "build in $BUILD_DIR" build "$BUILD_DIR"
    if [ "$stage_passed" -eq 1 ]; then
        # Twice as many tests as cores at once: the long ones mostly wait (for a frown, the
        # splash, a window manager, Orca), a tenth of their time on a core.
        stage "ctest in $BUILD_DIR" ctest_noting_skips "ctest in $BUILD_DIR" "$BUILD_DIR" \
            --output-on-failure --parallel $((2 * $(nproc))) --timeout "$RAADSLOEP_CTEST_TIMEOUT"
        # Installing and packaging, then sanitizers and fuzzing: each a script of its own.
        stage "install and package checks" tests/install/run_install_checks.sh "$BUILD_DIR"
    else
        not_run "ctest in $BUILD_DIR" "the build failed"
        not_run "install and package checks" "the build failed"
    fi
    stage "machine checks (a clone in a 700 folder, an untracked file, apt busy, no sudo, X)" \
        tests/install/run_machine_checks.sh
    stage "sanitizers and fuzzing" tests/hardening/run_hardening.sh "$BUILD_DIR"
    summary
}

main() {
    cd "$(dirname "${BASH_SOURCE[0]}")"
    local command=${1:-}
    case "$command" in
        play)
            # A build folder of its own without tests and benchmarks: quick, and apart from the
            # test build.
            install_missing "${PLAY_PACKAGES[@]}"
            build "$BUILD_DIR-play" -DRAADSLOEP_TESTS=OFF -DRAADSLOEP_BENCHMARKS=OFF
            exec "$BUILD_DIR-play/raadsloep"
            ;;
        test)
            run_tests
            ;;
        bench)
            install_missing "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
            build "$BUILD_DIR-bench" -DCMAKE_BUILD_TYPE=Release -DRAADSLOEP_TESTS=OFF
            "$BUILD_DIR-bench/wordstore_bench"
            "$BUILD_DIR-bench/game_logic_bench"
            "$BUILD_DIR-bench/picture_bench"
            "$BUILD_DIR-bench/word_list_bench"
            QT_QPA_PLATFORM=offscreen "$BUILD_DIR-bench/editor_bench"
            # The editor's real window under Xvfb, driven by real key events.
            bench/editor_keys.sh "$BUILD_DIR-bench"
            ;;
        *)
            echo "usage: $0 play|test|bench" >&2
            exit 2
            ;;
    esac
}

# Sourced (by the checks of this script), it only defines its functions.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    main "$@"
fi
