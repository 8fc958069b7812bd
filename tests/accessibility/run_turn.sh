#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one turn of the real game through the accessibility bus: Xvfb, a D-Bus session of its
# own and at-spi2-core, then play_turn.py walks the game's tree and plays by it.
#   run_turn.sh GAME WORD_TOOL [TREE_FILE]     exit 77 when a package it needs is missing
set -euo pipefail

if [ "${1:-}" = --inside-session ]; then
    # Inside dbus-run-session: the accessibility bus, the game, the script.
    shift
    work=$1
    tree=$2
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    bus=$!
    # No data folder of the user's or the system's in the game's way.
    XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/raadsloep" >"$work/game.log" 2>&1 &
    game=$!
    status=0
    /usr/bin/python3 "$(dirname "$0")/play_turn.py" "$tree" || status=$?
    # The script ends the game with its own "Stoppen"; it must be gone with exit code 0.
    for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$game" 2>/dev/null; then
        echo "the game did not end after Stoppen and Ja" >&2
        kill "$game"
        status=1
    elif ! wait "$game"; then
        echo "the game ended with an error:" >&2
        cat "$work/game.log" >&2
        status=1
    fi
    kill "$bus" 2>/dev/null || true
    exit "$status"
fi

game=$1
tool=$2
tree=${3:--}  # -: print the tree

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdpyinfo >/dev/null || missing+=(x11-utils)
command -v dbus-run-session >/dev/null || missing+=(dbus)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: the accessibility test needs ${missing[*]} (./run.sh installs them)"
    exit 77
fi

# shellcheck source=../support/x_server.sh
. "$(dirname "$0")/../support/x_server.sh"
work=$(mktemp -d)
cleanup() {
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

# The game reads db/ beside its program: a copy of it with word files of known words.
cp "$game" "$work/raadsloep"
mkdir -p "$work/db" "$work/data" "$work/home" "$work/run"
chmod 700 "$work/run"
printf '[nivo 1]\nkat\n[nivo 2]\nvis\n[nivo 3]\nboot\n[nivo 4]\nhaai\n[nivo 5]\nzand\n' >"$work/words.txt"
for group in 3 4 5 6 7 8; do
    "$tool" schrijf "$work/words.txt" "$work/db/$group.kwl" >/dev/null
done
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
unset QT_QPA_PLATFORM

# A display of its own, answering before the bus and the game start on it.
start_x_server "$work" 1280x1024x24

dbus-run-session -- "$0" --inside-session "$work" "$tree" 2> >(grep -v 'fd limit' >&2)
