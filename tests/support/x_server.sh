# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of a script's own, for sh and bash alike:
#   . tests/support/x_server.sh
#   start_x_server WORK_DIR [SCREEN]   exports DISPLAY and sets X_SERVER_PID, or fails saying why
#   stop_x_server
# Xvfb picks a free display number itself (-displayfd), so that servers of other runs on the same
# machine are never in the way. It never resets (-noreset): an X server resets when its last
# client leaves, and a client that connects just then is dropped with "could not connect to
# display"; at-spi-bus-launcher, and the probe below, connect and leave again right at the start.
# Nothing is started on the display before the server has answered a client there.

# x_server_answers DISPLAY: a client gets the server's answer there within ten seconds, while
# the server is still running.
x_server_answers() {
    for _ in $(seq 200); do
        if xdpyinfo -display "$1" >/dev/null 2>&1; then
            return 0
        fi
        kill -0 "$X_SERVER_PID" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

start_x_server() {
    x_work=$1
    x_screen=${2:-1280x1024x24}
    for x_attempt in 1 2 3; do
        : >"$x_work/x-display"
        Xvfb -displayfd 3 -screen 0 "$x_screen" -nolisten tcp -noreset \
            3>"$x_work/x-display" 2>"$x_work/x-server.log" &
        X_SERVER_PID=$!
        # The number comes with its newline once the server listens.
        for _ in $(seq 200); do
            [ "$(wc -l <"$x_work/x-display")" -ge 1 ] && break
            kill -0 "$X_SERVER_PID" 2>/dev/null || break
            sleep 0.05
        done
        x_number=$(head -n 1 "$x_work/x-display")
        if [ -n "$x_number" ] && x_server_answers ":$x_number"; then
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
