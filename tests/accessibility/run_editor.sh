#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The word-list editor as a blind teacher uses it, with Orca running silent: Xvfb, a D-Bus
# session of its own and at-spi2-core, then real key presses (edit_by_keys.py) open group 5, add
# a word, delete it, open a word's menu and close it, and save; Orca's log of what it would have
# said is then checked (heard_edit.py).
#   run_editor.sh EDITOR WORD_TOOL [OUT_FILE]
# OUT_FILE gets Orca's speech. Exit 77: a package is missing. KEEP_WORK=DIR keeps a copy of the
# test's folder there, with the logs of the editor and Orca.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../support/desktop_session.sh
. "$here/../support/desktop_session.sh"

if [ "${1:-}" = --inside-session ]; then
    # Inside dbus-run-session: the accessibility bus, Orca, the editor, the keys.
    work=$2
    out=$3
    # shellcheck source=orca_session.sh
    . "$here/orca_session.sh"
    start_accessibility_bus "$work"
    start_orca "$work"
    # No data folder of the user's or the system's in the editor's way.
    XDG_DATA_DIRS=$work/system QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$work/raadsloep-woordenlijsten" >"$work/editor.log" 2>&1 &
    editor=$!
    status=0
    /usr/bin/python3 "$here/edit_by_keys.py" "$work/orca-debug.txt" \
        "$work/data/raadsloep/db/5.kwl" || status=$?
    # The script closes the editor's window; it must be gone with exit code 0.
    ended_well "$editor" editor "when its window was closed" "$work/editor.log" || status=1
    stop_orca
    if [ "$status" = 0 ]; then
        /usr/bin/python3 "$here/heard_edit.py" "$work/orca-debug.txt" "$out" || status=$?
    fi
    kill "$BUS_PID" 2>/dev/null || true
    exit "$status"
fi

editor=$1
tool=$2
out=${3:--}  # -: print it

need_for_desktop "the editor's screen reader test" py:Xlib.ext.xtest python3-xlib \
    py:orca.orca_platform orca

# shellcheck source=../support/x_server.sh
. "$here/../support/x_server.sh"
make_work_folder
work=$WORK
trap remove_work_folder EXIT

# The editor reads the shipped words from db/ beside its program: a copy of it with word files
# of known words, two a level.
cp "$editor" "$work/raadsloep-woordenlijsten"
mkdir -p "$work/system"
words='[nivo 1]\nkat\nvis\n[nivo 2]\nboot\nroos\n[nivo 3]\nhaai\nmeeuw\n[nivo 4]\nzand\nduin\n'
write_word_files "$tool" "$work" "${words}[nivo 5]\nschelp\nvuurtoren\n" 3 4 5 6 7 8
make_private_home "$work"

# A display of its own, answering before the bus and the editor start on it.
start_x_server "$work" 1280x1024x24

dbus-run-session -- "$0" --inside-session "$work" "$out" 2> >(grep -v 'fd limit' >&2)
