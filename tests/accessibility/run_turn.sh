#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one turn of the real game through the accessibility bus: Xvfb, a D-Bus session of its
# own and at-spi2-core, then a script plays: by the game's tree (play_turn.py), by real key
# presses with a listener on the bus (--by-keys, play_by_keys.py), or by key presses with Orca
# running (--with-orca), whose log of what it would have said is then checked (heard_turn.py).
#   run_turn.sh [--by-keys | --with-orca] GAME WORD_TOOL [OUT_FILE]
# OUT_FILE gets the tree seen, the sentences told or Orca's speech. Exit 77: a package is missing.
# KEEP_WORK=DIR keeps a copy of the test's folder there, with the logs of the game and Orca.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/x_server.sh
. "$here/../support/x_server.sh"
# shellcheck source=../support/desktop_session.sh
. "$here/../support/desktop_session.sh"

if [ "${1:-}" = --inside-session ]; then
    # Inside dbus-run-session: the accessibility bus, Orca, the game, the script.
    mode=$2
    work=$3
    out=$4
    # shellcheck source=orca_session.sh
    . "$here/orca_session.sh"
    start_accessibility_bus "$work"
    if [ "$mode" = --with-orca ]; then
        if ! start_orca "$work"; then
            kill "$BUS_PID" 2>/dev/null || true
            exit 1
        fi
    fi
    # The script first, and the game once the script listens on the bus: a listener that comes
    # while the game starts may be missed by it, and its events never sent.
    status=0
    case $mode in
        --by-actions) script=(play_turn.py "$out") ;;
        --by-keys) script=(play_by_keys.py "$out") ;;
        --with-orca) script=(play_by_keys.py --orca-log "$work/orca-debug.txt") ;;
    esac
    RAADSLOEP_LISTENING=$work/listening /usr/bin/python3 "$here/${script[0]}" "${script[@]:1}" &
    player=$!
    wait_until --while "$player" "$X_SERVER_WAIT_SECONDS" test -e "$work/listening" || true
    # No data folder of the user's or the system's in the game's way.
    XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/raadsloep" >"$work/game.log" 2>&1 &
    game=$!
    wait "$player" || status=$?
    # The script ends the game with its own "Stoppen"; it must be gone with exit code 0. After a
    # failed script it may still be up, and is not waited for.
    if [ "$status" = 0 ]; then
        ended_well "$game" game "after Stoppen and Ja" "$work/game.log" || status=1
    else
        kill "$game" 2>/dev/null || true
    fi
    if [ "$mode" = --with-orca ]; then
        stop_orca
        if [ "$status" = 0 ]; then
            /usr/bin/python3 "$here/heard_turn.py" "$work/orca-debug.txt" "$out" || status=$?
        fi
    fi
    kill "$BUS_PID" 2>/dev/null || true
    exit "$status"
fi

mode=--by-actions
case ${1:-} in --by-keys | --with-orca) mode=$1; shift ;; esac
game=$1
tool=$2
out=${3:--}  # -: print it

extra=()
[ "$mode" = --by-actions ] || extra+=(py:Xlib.ext.xtest python3-xlib)
[ "$mode" != --with-orca ] || extra+=(py:orca.orca_platform orca)
need_for_desktop "the accessibility test" "${extra[@]}"

make_work_folder
work=$WORK
trap remove_work_folder EXIT

# The game reads db/ beside its program: a copy of it with word files of known words.
cp "$game" "$work/raadsloep"
write_word_files "$tool" "$work" '[nivo 1]\nkat\n[nivo 2]\nvis\n[nivo 3]\nboot\n[nivo 4]\nhaai\n[nivo 5]\nzand\n' \
    3 4 5 6 7 8
make_private_home "$work"

# A display of its own, answering before the bus and the game start on it.
start_x_server "$work" 1280x1024x24

dbus-run-session -- "$0" --inside-session "$mode" "$work" "$out" 2> >(grep -v 'fd limit' >&2)
