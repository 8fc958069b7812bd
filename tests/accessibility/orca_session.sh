# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen-reader tests do inside their D-Bus session, for bash:
#   . tests/accessibility/orca_session.sh
#   start_orca WORK_DIR   Orca running silent, its log in WORK_DIR/orca-debug.txt; sets ORCA_PID;
#                         fails saying why when Orca has not started within the deadline
#   stop_orca
#   ended_well PID NAME WHEN LOG   PID ended WHEN, with exit code 0; else it says so and fails
# Each waits for the event with the deadline of x_server.sh, which ends as soon as it comes.
# shellcheck shell=bash
orca_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../support/x_server.sh
. "$orca_here/../support/x_server.sh"

# orca_gone PID: the process has ended.
orca_gone() { ! kill -0 "$1" 2>/dev/null; }

start_orca() {
    # Its settings and its GSettings stay in the test's folder.
    GSETTINGS_BACKEND=memory /usr/bin/python3 "$orca_here/screen_reader.py" "$1/orca-debug.txt" \
        >"$1/orca.log" 2>&1 &
    ORCA_PID=$!
    if ! wait_until --while "$ORCA_PID" "$X_SERVER_WAIT_SECONDS" grep -q \
        "SPEECH OUTPUT: 'Screen reader on.'\|SPEECH OUTPUT: 'Schermlezer aan.'" \
        "$1/orca-debug.txt" 2>/dev/null; then
        echo "Orca did not start within $X_SERVER_WAIT_SECONDS s:" >&2
        cat "$1/orca.log" >&2
        kill "$ORCA_PID" 2>/dev/null || true
        return 1
    fi
}

stop_orca() {
    # Orca may hang in its own shutdown; its log is written line by line, so nothing is lost.
    kill -TERM "$ORCA_PID" 2>/dev/null || true
    wait_until 5 orca_gone "$ORCA_PID" || true
    { kill -KILL "$ORCA_PID" && wait "$ORCA_PID"; } 2>/dev/null || true
}

ended_well() {
    wait_until "$X_SERVER_WAIT_SECONDS" orca_gone "$1" || true
    if ! orca_gone "$1"; then
        echo "the $2 did not end within $X_SERVER_WAIT_SECONDS s $3" >&2
        kill "$1"
        return 1
    fi
    if ! wait "$1"; then
        echo "the $2 ended with an error:" >&2
        cat "$4" >&2
        return 1
    fi
}
