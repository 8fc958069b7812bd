#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the boxes of the real game stand under a real window manager: on an Xvfb of its own with
# openbox, the game is driven through the accessibility bus by boxes_placed.py, which opens every
# kind of box several times and finds each centred over the game's window and wholly on the
# screen. Once on a full-HD screen and once on a 4K one.
#   run_boxes_placed.sh GAME WORD_TOOL      exit 77: a package is missing
# KEEP_WORK=DIR keeps a copy of the test's folder there, with the logs of the game and openbox.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/desktop_session.sh
. "$here/../support/desktop_session.sh"

if [ "${1:-}" = --inside-session ]; then
    # Inside dbus-run-session: the accessibility bus, the game, the script.
    work=$2
    start_accessibility_bus "$work"
    XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/raadsloep" >"$work/game.log" 2>&1 &
    game=$!
    status=0
    /usr/bin/python3 "$here/boxes_placed.py" || status=$?
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    kill "$BUS_PID" 2>/dev/null || true
    [ "$status" = 0 ] || { echo "--- game.log" >&2; cat "$work/game.log" >&2; }
    exit "$status"
fi

game=$1
tool=$2

need_for_desktop "the box placement test" openbox openbox py:Xlib python3-xlib

# shellcheck source=../support/x_server.sh
. "$here/../support/x_server.sh"
make_work_folder
work=$WORK
openbox=""
stop_desktop() {
    if [ -n "$openbox" ]; then
        kill "$openbox" 2>/dev/null || true
        wait "$openbox" 2>/dev/null || true
        openbox=""
    fi
    stop_x_server
}
cleanup() {
    stop_desktop
    remove_work_folder
}
trap cleanup EXIT

# The game reads db/ beside its program: group 3 plays one known word per level, group 4 has no
# word file and group 5's is damaged, so that choosing either brings up a word-file box.
cp "$game" "$work/raadsloep"
write_word_files "$tool" "$work" '[nivo 1]\nkat\n[nivo 2]\nvis\n[nivo 3]\nboot\n[nivo 4]\nhaai\n[nivo 5]\nzand\n' \
    3 6 7 8
printf 'Dit is geen woordbestand.\r\n' >"$work/db/5.kwl"
make_private_home "$work"

window_manager_named() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

status=0
for screen in 1920x1080 3840x2160; do
    start_x_server "$work" "${screen}x24"
    openbox --sm-disable >"$work/openbox-$screen.log" 2>&1 &
    openbox=$!
    # openbox has taken the screen once it names itself on the root window.
    if ! wait_until --while "$openbox" "$X_SERVER_WAIT_SECONDS" window_manager_named; then
        echo "openbox did not start on $screen:" >&2
        cat "$work/openbox-$screen.log" >&2
        exit 1
    fi
    echo "on $screen:"
    dbus-run-session -- "$0" --inside-session "$work" 2> >(grep -v 'fd limit' >&2) || status=1
    stop_desktop
done
exit "$status"
