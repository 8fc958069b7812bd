#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The word-list editor as a blind teacher uses it, with Orca running silent: Xvfb, a D-Bus
# session of its own and at-spi2-core, then real key presses (edit_by_keys.py) open group 5, add
# a word, delete it and save; Orca's log of what it would have said is then checked
# (heard_edit.py).
#   run_editor.sh EDITOR WORD_TOOL [OUT_FILE]
# OUT_FILE gets Orca's speech. Exit 77: a package is missing. KEEP_WORK=DIR keeps a copy of the
# test's folder there, with the logs of the editor and Orca.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside-session ]; then
    # Inside dbus-run-session: the accessibility bus, Orca, the editor, the keys.
    work=$2
    out=$3
    # shellcheck source=orca_session.sh
    . "$here/orca_session.sh"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    bus=$!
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
    kill "$bus" 2>/dev/null || true
    exit "$status"
fi

editor=$1
tool=$2
out=${3:--}  # -: print it

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdpyinfo >/dev/null || missing+=(x11-utils)
command -v dbus-run-session >/dev/null || missing+=(dbus)
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
/usr/bin/python3 -c 'import Xlib.ext.xtest' 2>/dev/null || missing+=(python3-xlib)
/usr/bin/python3 -c 'import orca.orca_platform' 2>/dev/null || missing+=(orca)
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIPPED: the editor's screen reader test needs ${missing[*]} (./run.sh installs them)"
    exit 77
fi

# shellcheck source=../support/x_server.sh
. "$(dirname "$0")/../support/x_server.sh"
work=$(mktemp -d)
cleanup() {
    stop_x_server
    [ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"
    rm -rf "$work"
}
trap cleanup EXIT

# The editor reads the shipped words from db/ beside its program: a copy of it with word files
# of known words, two a level.
cp "$editor" "$work/raadsloep-woordenlijsten"
mkdir -p "$work/db" "$work/data" "$work/system" "$work/home" "$work/config" "$work/cache" \
    "$work/run"
chmod 700 "$work/run"
printf '[nivo 1]\nkat\nvis\n[nivo 2]\nboot\nroos\n[nivo 3]\nhaai\nmeeuw\n[nivo 4]\nzand\nduin\n' \
    >"$work/words.txt"
printf '[nivo 5]\nschelp\nvuurtoren\n' >>"$work/words.txt"
for group in 3 4 5 6 7 8; do
    "$tool" schrijf "$work/words.txt" "$work/db/$group.kwl" >/dev/null
done
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
export XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
unset QT_QPA_PLATFORM

# A display of its own, answering before the bus and the editor start on it.
start_x_server "$work" 1280x1024x24

dbus-run-session -- "$0" --inside-session "$work" "$out" 2> >(grep -v 'fd limit' >&2)
