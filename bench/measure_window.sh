#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real game beside a bare Qt window of the same size under Xvfb, in one interleaved
# run: time to the first window on screen, CPU when idle, the repaint after a resize, resident
# memory at three sizes and back at 1:1, and the CPU of a frown. Prints the median and the range
# of every figure over RUNS runs of each program.
#   bench/measure_window.sh [BUILD_DIR]       (RUNS=5 IDLE_SECONDS=10 by default)
# CPU is the kernel's run time in nanoseconds over all threads (/proc/PID/task/*/schedstat);
# the first window and the repaint are timed by X events (bench/x_probe), not by polling.
set -euo pipefail
cd "$(dirname "$0")/.."
readonly BUILD_DIR=${1:-build}
readonly RUNS=${RUNS:-5}
readonly IDLE_SECONDS=${IDLE_SECONDS:-10}
readonly SETTLE=2  # seconds a size is left alone before it is measured

for tool in Xvfb xdotool xdpyinfo xwininfo; do
    command -v "$tool" >/dev/null || { echo "needs $tool (./run.sh installs it)" >&2; exit 2; }
done
for program in raadsloep bare_window x_probe raadsloep-woorden; do
    [ -x "$BUILD_DIR/$program" ] || { echo "no $BUILD_DIR/$program: build first" >&2; exit 2; }
done

# shellcheck source=../tests/support/x_server.sh
. tests/support/x_server.sh
work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

# The game in a folder of its own, beside word files with one known word a level: none holds a
# q or an x, so typing them makes the pirate frown.
mkdir -p "$work/game/db" "$work/home" "$work/runtime" "$work/results"
chmod 700 "$work/runtime"
cp "$BUILD_DIR/raadsloep" "$work/game/"
level=1
for word in kat vis boom huis pen; do printf '[nivo %d]\n%s\n' $((level++)) "$word"; done >"$work/words.txt"
for group in 3 4 5 6 7 8; do
    "$BUILD_DIR/raadsloep-woorden" schrijf "$work/words.txt" "$work/game/db/$group.kwl" >/dev/null
done
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/runtime

start_x_server "$work" 3840x2160x24

# 1:1 is the layout's own size, 585 x 417, below a menu bar like the game's.
readonly ONE_W=585
ONE_H=$((417 + $("$BUILD_DIR/bare_window" --menu-height)))
readonly ONE_H

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s}'; }
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
record() { echo "$3" >>"$work/results/$1.$2"; }  # program, figure, value

# Resizes and checks that the client area is exactly that size: there is no window manager.
resize_to() {
    local size
    "$BUILD_DIR/x_probe" resize "$window" "$1" "$2" "$pid"
    size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    [ "$size" = "$1x$2" ] || { echo "window is $size, not $1x$2" >&2; exit 1; }
}

# CPU of a pause of `seconds`, in ns, minus what `idle_ns_per_s` says idling costs meanwhile.
cpu_over() {
    local before after
    before=$(cpu_ns "$pid")
    sleep "$1"
    after=$(cpu_ns "$pid")
    awk -v a="$before" -v b="$after" -v idle="${2:-0}" -v s="$1" 'BEGIN {printf "%d", b - a - idle * s}'
}

measure() {
    local name=$1 binary=$2 map_ns map_cpu repaint_ns repaint_cpu idle_one idle_full
    read -r pid map_ns map_cpu < <("$BUILD_DIR/x_probe" start "$binary")
    [ -n "$map_cpu" ] || { echo "$name: no window appeared" >&2; exit 1; }
    record "$name" first_window_ms "$((map_ns / 1000000))"
    record "$name" first_window_cpu_ms "$((map_cpu / 1000000))"
    if [ "$name" = game ]; then
        sleep 3.5  # the splash goes after about three seconds; then the name prompt comes alone
        xdotool type --delay 40 "Meting"
        xdotool key Return
        sleep 1
    fi
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Raadsloep$' | head -1)
    xdotool windowmove "$window" 0 0
    resize_to "$ONE_W" "$ONE_H" >/dev/null
    xdotool windowfocus --sync "$window"  # no window manager gives it the keyboard
    sleep "$SETTLE"
    idle_one=$(($(cpu_over "$IDLE_SECONDS") / IDLE_SECONDS))
    record "$name" idle_one_percent "$(awk -v n="$idle_one" 'BEGIN {printf "%.2f", n / 1e7}')"
    record "$name" rss_one_mb "$(awk -v k="$(rss_kb "$pid")" 'BEGIN {printf "%.1f", k / 1024}')"

    read -r repaint_ns repaint_cpu < <(resize_to 1920 1080)
    [ -n "$repaint_cpu" ] || { echo "$name: the resize was not drawn" >&2; exit 1; }
    record "$name" repaint_ms "$(awk -v n="$repaint_ns" 'BEGIN {printf "%.1f", n / 1e6}')"
    record "$name" repaint_cpu_ms "$(awk -v n="$repaint_cpu" 'BEGIN {printf "%.1f", n / 1e6}')"
    record "$name" resize_settle_cpu_ms \
        "$(awk -v n="$(cpu_over "$SETTLE" "$idle_one")" 'BEGIN {printf "%.1f", n / 1e6}')"
    record "$name" rss_full_mb "$(awk -v k="$(rss_kb "$pid")" 'BEGIN {printf "%.1f", k / 1024}')"
    idle_full=$(($(cpu_over "$IDLE_SECONDS") / IDLE_SECONDS))
    record "$name" idle_full_percent "$(awk -v n="$idle_full" 'BEGIN {printf "%.2f", n / 1e7}')"

    if [ "$name" = game ]; then
        xdotool windowfocus --sync "$window"
        for letter in q x; do  # the first frown at this size, then a later one
            local cpu
            xdotool type "$letter"
            cpu=$(cpu_over 1.5 "$idle_full")
            record "$name" "frown_${letter}_cpu_ms" "$(awk -v n="$cpu" 'BEGIN {printf "%.1f", n / 1e6}')"
        done
    fi

    resize_to 3840 2160 >/dev/null
    sleep "$SETTLE"
    record "$name" rss_4k_mb "$(awk -v k="$(rss_kb "$pid")" 'BEGIN {printf "%.1f", k / 1024}')"
    resize_to "$ONE_W" "$ONE_H" >/dev/null
    sleep "$SETTLE"
    record "$name" rss_back_mb "$(awk -v k="$(rss_kb "$pid")" 'BEGIN {printf "%.1f", k / 1024}')"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

for run in $(seq "$RUNS"); do
    echo "run $run of $RUNS" >&2
    # Interleaved, and each program first in every other run, so that neither gets the warmer
    # caches of the machine throughout.
    if [ $((run % 2)) -eq 1 ]; then order="game bare"; else order="bare game"; fi
    for name in $order; do
        if [ "$name" = game ]; then measure game "$work/game/raadsloep"; else
            measure bare "$BUILD_DIR/bare_window"
        fi
    done
done

# "median (min–max)" of one figure of one program.
summary() {
    local file="$work/results/$1.$2"
    [ -s "$file" ] || { echo "—"; return; }
    sort -g "$file" | awk '{v[NR] = $1} END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%g (%g–%g)", m, v[1], v[NR]}'
}
row() { printf '| %s | %s | %s |\n' "$1" "$(summary game "$2")$3" "$(summary bare "$2")$3"; }

echo "Median (range) of $RUNS runs each, interleaved; client 1:1 = ${ONE_W}x${ONE_H} with the menu bar."
echo
echo "| figure | game | bare window |"
echo "|---|---|---|"
row "start → first window mapped, ms" first_window_ms ""
row "CPU until then, ms" first_window_cpu_ms ""
row "idle at 1:1, % of a core" idle_one_percent ""
row "idle at 1920×1080, % of a core" idle_full_percent ""
row "resident memory at 1:1, MB" rss_one_mb ""
row "resident memory at 1920×1080, MB" rss_full_mb ""
row "resident memory at 3840×2160, MB" rss_4k_mb ""
row "back at 1:1 after 3840×2160, MB" rss_back_mb ""
row "resize to 1920×1080 → whole window drawn, ms" repaint_ms ""
row "CPU until then, ms" repaint_cpu_ms ""
row "CPU in the ${SETTLE} s after that (re-rendering), above idle at 1:1, ms" resize_settle_cpu_ms ""
row "first frown after the resize, CPU above idle, ms" frown_q_cpu_ms ""
row "a later frown, CPU above idle, ms" frown_x_cpu_ms ""
