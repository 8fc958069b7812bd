# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests that drive the real game or editor on an X display of their own share, for bash:
#   . tests/support/desktop_session.sh
#   need_for_desktop WHAT [CHECK PACKAGE]...   exits 77 naming what is missing for the test WHAT:
#                      Xvfb, a D-Bus session and the accessibility bus always, and each extra
#                      CHECK (a command name, or a Python module as py:MODULE) with its package
#   make_work_folder            sets WORK, a new temporary folder; remove_work_folder, for the
#                      script's trap on exit, stops its X server and removes it (a copy is left
#                      in KEEP_WORK when that is set, with the logs)
#   make_private_home WORK      HOME and the XDG folders inside WORK, exported
#   write_word_files TOOL WORK WORDS GROUP...   WORK/db/GROUP.kwl of the word list WORDS
#   start_accessibility_bus WORK   the bus of the D-Bus session the script runs in; sets BUS_PID
# shellcheck shell=bash

# present CHECK: the command, or with py: the module of the system's Python, is there.
present() {
    case $1 in
        py:*) /usr/bin/python3 -c "import ${1#py:}" 2>/dev/null ;;
        *) command -v "$1" >/dev/null ;;
    esac
}

need_for_desktop() {
    local what=$1 missing=()
    shift
    present Xvfb || missing+=(xvfb)
    present xdpyinfo || missing+=(x11-utils)
    present dbus-run-session || missing+=(dbus)
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
    present py:pyatspi || missing+=(python3-pyatspi)
    while [ $# -ge 2 ]; do
        present "$1" || missing+=("$2")
        shift 2
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "SKIPPED: $what needs ${missing[*]} (./run.sh installs them)"
        exit 77
    fi
}

make_work_folder() {
    WORK=$(mktemp -d)
}

remove_work_folder() {
    stop_x_server
    [ -z "${KEEP_WORK:-}" ] || cp -r "$WORK" "$KEEP_WORK"
    rm -rf "$WORK"
}

make_private_home() {
    mkdir -p "$1/data" "$1/home" "$1/config" "$1/cache" "$1/run"
    chmod 700 "$1/run"
    export HOME=$1/home XDG_RUNTIME_DIR=$1/run XDG_CONFIG_HOME=$1/config
    export XDG_CACHE_HOME=$1/cache XDG_DATA_HOME=$1/data
    # The programs go to the display the test starts, not to an offscreen platform.
    unset QT_QPA_PLATFORM SESSION_MANAGER
}

write_word_files() {
    local tool=$1 work=$2 words=$3 group
    shift 3
    mkdir -p "$work/db"
    printf '%b' "$words" >"$work/words.txt"
    for group in "$@"; do
        "$tool" schrijf "$work/words.txt" "$work/db/$group.kwl" >/dev/null
    done
}

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/bus.log" 2>&1 &
    # shellcheck disable=SC2034  # for the script that sources this
    BUS_PID=$!
}
