#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a real Wayland compositor: an Xvfb of its own, weston's X11 backend on it, then the
# game on Qt's Wayland platform, chosen by the desktop and by Qt itself. A preloaded helper
# answers the name prompt once it is on the screen, checks the window and its first word, and
# stops the game. (weston's headless backend has no seat, and Qt's input dialogs crash there.)
#   run_wayland_start.sh GAME HELPER      exit 77 when weston is not installed
set -euo pipefail
. "$(dirname "$0")/../support/x_server.sh"

game=$1
helper=$2

if ! command -v weston >/dev/null; then
    echo "SKIPPED: the Wayland start needs weston (./run.sh installs it)"
    exit 77
fi
for program in Xvfb xdpyinfo weston-info; do
    command -v "$program" >/dev/null || { echo "$program is missing (./run.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
weston=""
cleanup() {
    if [ -n "$weston" ]; then
        kill "$weston" 2>/dev/null || true
        wait "$weston" 2>/dev/null || true
    fi
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

# fail WHY [LOG...]: says why, shows the logs, ends with 1.
fail() {
    echo "$1" >&2
    shift
    for log in "$@"; do
        echo "--- $log" >&2
        cat "$work/$log" >&2 || true
    done
    exit 1
}

mkdir -p "$work/home" "$work/data" "$work/run"
chmod 700 "$work/run"
# No word files of the user's or the system's in the game's way; its own db/ is beside it.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE

# An X server of its own, answering before weston starts on it.
start_x_server "$work" || fail "no X server for weston"
display=$DISPLAY

# weston in a window of that X server, on a socket of its own.
socket=raadsloep-test-$$
DISPLAY=$display weston --backend=x11-backend.so --socket="$socket" --no-config \
    --width=1280 --height=1024 --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
weston_answers() { WAYLAND_DISPLAY=$socket weston-info >/dev/null 2>&1; }
if ! wait_until --while "$weston" "$X_SERVER_WAIT_SECONDS" weston_answers; then
    kill -0 "$weston" 2>/dev/null || fail "weston ended at its start" weston.log
    fail "weston does not answer within $X_SERVER_WAIT_SECONDS s" weston.log
fi

# start_on CASE ENVIRONMENT...: the game on the compositor, without an X display to fall back on.
status=0
start_on() {
    local case=$1
    shift
    local log=game-$case.log
    local code=0
    # In a sanitizer build: its runtime would otherwise refuse the preloaded helper, and what the
    # Wayland and EGL client libraries keep until exit is not the game's to answer for (the rest
    # of the suite checks the game's own leaks on the offscreen platform).
    env -u DISPLAY WAYLAND_DISPLAY="$socket" "$@" LD_PRELOAD="$helper" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0" \
        timeout 120 "$game" \
        >"$work/$log" 2>&1 || code=$?
    if [ "$code" -ne 0 ]; then
        echo "$case: the game ended with $code" >&2
    elif ! grep -q '^name prompt on the screen (wayland)$' "$work/$log"; then
        echo "$case: the name prompt did not come up on Wayland" >&2
    elif ! grep -q '^first word laid out: .* cells, 26 letters to pick, groep 3$' "$work/$log"; then
        echo "$case: the window with the first word did not come up" >&2
    else
        echo "ok $case: $(grep -c . "$work/$log") lines; $(grep '^first word' "$work/$log")"
        return
    fi
    status=1
    cat "$work/$log" >&2
}

start_on "QT_QPA_PLATFORM=wayland" QT_QPA_PLATFORM=wayland
start_on "a Wayland session, Qt's own choice" XDG_SESSION_TYPE=wayland
[ "$status" -eq 0 ] || fail "the game did not start on weston" weston.log
