#!/usr/bin/env bash
# Measures the real game under Xvfb: time from start to its first window, CPU of the idle game
# with the fin swimming (at 1:1 and on a whole 1920 x 1080 screen), CPU of one frown, peak memory.
#   bench/measure_window.sh [BUILD_DIR]         the game (after ./run.sh test or play built it)
#   bench/measure_window.sh [BUILD_DIR] bare    a bare Qt window with a moving picture, the yardstick
set -euo pipefail
cd "$(dirname "$0")/.."
readonly BUILD_DIR=${1:-build}
readonly BARE=${2:-}
if [ -n "$BARE" ]; then readonly GAME="$BUILD_DIR/bare_window"; else readonly GAME="$BUILD_DIR/raadsloep"; fi
readonly IDLE_SECONDS=20
readonly DISPLAY_NUMBER=:93

for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "needs $tool (./run.sh installs it)" >&2; exit 2; }
done
[ -x "$GAME" ] || { echo "no $GAME: build first" >&2; exit 2; }

Xvfb "$DISPLAY_NUMBER" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
readonly XVFB=$!
export DISPLAY=$DISPLAY_NUMBER
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$XVFB" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# CPU seconds (user + system) the game has used so far.
cpu_seconds() {
    local ticks
    ticks=$(awk '{print $14 + $15}' "/proc/$game/stat")
    awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.3f", t / hz}'
}
percent_of_core() { awk -v a="$1" -v b="$2" -v s="$3" 'BEGIN {printf "%.2f", (b - a) / s * 100}'; }

start=$(now_ms)
"$GAME" >/dev/null 2>&1 &
game=$!
until xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; do sleep 0.005; done
first_window=$(( $(now_ms) - start ))

if [ -z "$BARE" ]; then
    # The splash goes after about three seconds; then the name prompt comes alone.
    sleep 3.5
    xdotool type --delay 40 "Meting"
    xdotool key Return
    sleep 1
fi
window=$(xdotool search --onlyvisible --name '^Raadsloep$' | head -1)
xdotool windowfocus --sync "$window"  # no window manager gives it the keyboard

measure_idle() {
    local before after
    sleep 2
    before=$(cpu_seconds)
    sleep "$IDLE_SECONDS"
    after=$(cpu_seconds)
    percent_of_core "$before" "$after" "$IDLE_SECONDS"
}

# 1:1 is the layout's own size (585 x 417) below the menu bar.
xdotool windowsize "$window" 585 439
idle_one=$(measure_idle)
xdotool windowmove "$window" 0 0 windowsize "$window" 1920 1080
xdotool windowfocus --sync "$window"
idle_full=$(measure_idle)

# One wrong letter: the pirate frowns for a second in a pause that must sleep, not spin.
before=$(cpu_seconds)
xdotool type q
sleep 1.5
after=$(cpu_seconds)
frown=$(awk -v a="$before" -v b="$after" -v idle="$idle_full" \
    'BEGIN {printf "%.3f", (b - a) - idle / 100 * 1.5}')
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")

echo "first window on screen:        ${first_window} ms after start"
echo "idle, fin swimming, 1:1:        ${idle_one} % of one core"
echo "idle, fin swimming, 1920x1080:  ${idle_full} % of one core"
echo "one frown ('q'), above idle:    ${frown} CPU seconds"
echo "peak memory (VmHWM):            $(( peak_kb / 1024 )) MB"
