# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen-reader tests do inside their D-Bus session, for bash:
#   . tests/accessibility/orca_session.sh
#   start_orca WORK_DIR   Orca running silent, its log in WORK_DIR/orca-debug.txt; sets ORCA_PID
#   stop_orca
#   ended_well PID NAME WHEN LOG   PID ended WHEN, with exit code 0; else it says so and fails
# shellcheck shell=bash
orca_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

start_orca() {
    # Its settings and its GSettings stay in the test's folder.
    GSETTINGS_BACKEND=memory /usr/bin/python3 "$orca_here/screen_reader.py" "$1/orca-debug.txt" \
        >"$1/orca.log" 2>&1 &
    ORCA_PID=$!
    for _ in $(seq 200); do
        grep -q "SPEECH OUTPUT: 'Screen reader on.'\|SPEECH OUTPUT: 'Schermlezer aan.'" \
            "$1/orca-debug.txt" 2>/dev/null && break
        sleep 0.05
    done
}

stop_orca() {
    # Orca may hang in its own shutdown; its log is written line by line, so nothing is lost.
    kill -TERM "$ORCA_PID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$ORCA_PID" 2>/dev/null || break; sleep 0.1; done
    { kill -KILL "$ORCA_PID" && wait "$ORCA_PID"; } 2>/dev/null || true
}

ended_well() {
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$1" 2>/dev/null; then
        echo "the $2 did not end $3" >&2
        kill "$1"
        return 1
    fi
    if ! wait "$1"; then
        echo "the $2 ended with an error:" >&2
        cat "$4" >&2
        return 1
    fi
}
