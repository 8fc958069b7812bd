# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of a script's own, and waiting for an event, for sh and bash alike:
#   . tests/support/x_server.sh
#   start_x_server WORK_DIR [SCREEN]   exports DISPLAY and sets X_SERVER_PID, or fails saying why
#   stop_x_server
#   wait_until [--while PID] SECONDS COMMAND...
# Xvfb picks a free display number itself (-displayfd), so that servers of other runs on the same
# machine are never in the way. It never resets (-noreset): an X server resets when its last
# client leaves, and a client that connects just then is dropped with "could not connect to
# display"; at-spi-bus-launcher, and the probe below, connect and leave again right at the start.
# Nothing is started on the display before the server has answered a client there.

# How long a script waits for a server, a window manager or a program to be ready, in seconds:
# a start takes a second or two, but many times that on a busy machine, and the wait ends as
# soon as the event comes.
X_SERVER_WAIT_SECONDS=${X_SERVER_WAIT_SECONDS:-60}

# wait_until [--while PID] SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds, and
# fails once SECONDS have passed, or as soon as the process PID has ended. The event, not a
# fixed time: a deadline that is generous costs nothing when all goes well.
wait_until() {
    wait_pid=""
    if [ "$1" = --while ]; then
        wait_pid=$2
        shift 2
    fi
    wait_end=$(($(date +%s) + $1))
    shift
    until "$@"; do
        if [ -n "$wait_pid" ] && ! kill -0 "$wait_pid" 2>/dev/null; then
            return 1
        fi
        [ "$(date +%s)" -lt "$wait_end" ] || return 1
        sleep 0.05
    done
}

# x_server_listens FILE: the server has written its display number, with its newline, to FILE.
x_server_listens() {
    [ "$(wc -l <"$1")" -ge 1 ]
}

start_x_server() {
    x_work=$1
    x_screen=${2:-1280x1024x24}
    for x_attempt in 1 2 3; do
        : >"$x_work/x-display"
        Xvfb -displayfd 3 -screen 0 "$x_screen" -nolisten tcp -noreset \
            3>"$x_work/x-display" 2>"$x_work/x-server.log" &
        X_SERVER_PID=$!
        wait_until --while "$X_SERVER_PID" "$X_SERVER_WAIT_SECONDS" \
            x_server_listens "$x_work/x-display" || true
        x_number=$(head -n 1 "$x_work/x-display")
        # A client gets the server's answer there, while the server is still running.
        if [ -n "$x_number" ] && wait_until --while "$X_SERVER_PID" "$X_SERVER_WAIT_SECONDS" \
            xdpyinfo -display ":$x_number" >/dev/null 2>&1; then
            DISPLAY=:$x_number
            export DISPLAY
            return 0
        fi
        echo "attempt $x_attempt: the X server did not answer" >&2
        stop_x_server
    done
    echo "no X server answered in three attempts; the last one logged:" >&2
    cat "$x_work/x-server.log" >&2
    return 1
}

stop_x_server() {
    if [ -n "${X_SERVER_PID:-}" ]; then
        kill "$X_SERVER_PID" 2>/dev/null || true
        wait "$X_SERVER_PID" 2>/dev/null || true
        X_SERVER_PID=""
    fi
}
