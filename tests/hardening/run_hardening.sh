#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# After the ordinary tests: the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (g++), then each libFuzzer target (clang) for a minute.
#   tests/hardening/run_hardening.sh BUILD_DIR
# It builds in BUILD_DIR-asan and BUILD_DIR-fuzz (RAADSLOEP_ASAN_DIR and RAADSLOEP_FUZZ_DIR
# choose others); RAADSLOEP_FUZZ_SECONDS shortens the fuzzing for a quick run by hand.
set -euo pipefail

started=$SECONDS
build_dir=$(realpath -m "${1:?usage: $0 BUILD_DIR}")
asan_dir=$(realpath -m "${RAADSLOEP_ASAN_DIR:-$build_dir-asan}")
fuzz_dir=$(realpath -m "${RAADSLOEP_FUZZ_DIR:-$build_dir-fuzz}")
fuzz_seconds=${RAADSLOEP_FUZZ_SECONDS:-60}
cd "$(dirname "$0")/../.."
source_dir=$PWD
# shellcheck source=../support/skipped.sh
. tests/support/skipped.sh
jobs=$(nproc)

# Any report ends the program with an error, a leak included.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$source_dir/tests/hardening/lsan.supp:print_suppressions=0

echo "== The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in $asan_dir"
cmake -S . -B "$asan_dir" -G Ninja -DRAADSLOEP_SANITIZE=ON -DRAADSLOEP_BENCHMARKS=OFF
cmake --build "$asan_dir" --parallel "$jobs"
# Twice as many tests as cores at once, as run.sh does: the long ones mostly wait.
ctest_noting_skips "ctest under the sanitizers in $asan_dir" "$asan_dir" --output-on-failure \
    --parallel $((2 * jobs)) --timeout "${RAADSLOEP_CTEST_TIMEOUT:-300}"
asan_done=$SECONDS

echo "== libFuzzer, ${fuzz_seconds} s a target, in $fuzz_dir"
targets=(fuzz_pick_word fuzz_word_list fuzz_lees)
cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DRAADSLOEP_SANITIZE=ON -DRAADSLOEP_FUZZ=ON -DRAADSLOEP_BENCHMARKS=OFF
cmake --build "$fuzz_dir" --parallel "$jobs" --target "${targets[@]}"

# The targets write a small file every run: in memory where the machine has a place for it.
scratch_parent=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch_parent=/dev/shm
fi
scratch=$(mktemp -d "$scratch_parent/raadsloep-fuzz-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# fuzz TARGET: runs it on its seeds (those kept in the repository and those the build wrote)
# plus what earlier runs found; new inputs go to the build folder, never into the repository.
# Every crash, leak, run over the timeout or memory over the limit stops it with an error and
# leaves the input in artifacts/. The largest inputs, 400 KB, take about half a second of CPU
# under the sanitizers here, a second on a slower machine, and a few times that beside other
# work: 20 s is room for them on a loaded machine, and an input that hangs still stops the run.
# The list targets take their dictionary and inputs up to the size of a full list at once
# (-len_control=0), so that the 4 KB line and the 32,765-word limits are reached, not only
# the few hundred bytes the slow growth of input sizes gets to in minutes.
fuzz() {
    local target=$1
    local seeds=$fuzz_dir/fuzz-seeds
    local sizes=() corpora=("tests/fuzz/corpus/$target")
    if [ -f "$seeds/dict/$target.dict" ]; then
        sizes=(-dict="$seeds/dict/$target.dict" -max_len=400000 -len_control=0)
        corpora+=("$seeds/corpus/$target")
    fi
    mkdir -p "$fuzz_dir/found/$target" "$fuzz_dir/artifacts"
    TMPDIR=$scratch "$fuzz_dir/$target" -max_total_time="$fuzz_seconds" -timeout=20 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fuzz_dir/artifacts/$target-" \
        "${sizes[@]}" "$fuzz_dir/found/$target" "${corpora[@]}" \
        >"$fuzz_dir/$target.log" 2>&1
}

# fuzz_noting TARGET: fuzz, with its exit status left in the scratch folder.
fuzz_noting() {
    local status=0
    fuzz "$1" || status=$?
    echo "$status" >"$scratch/$1.status"
}

# Each target is one process on one core: as many side by side as there are cores, each for its
# full time.
running=0
for target in "${targets[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
    fuzz_noting "$target" &
    running=$((running + 1))
done
wait
declare -A status
for target in "${targets[@]}"; do
    status[$target]=$(cat "$scratch/$target.status")
done

failed=0
for target in "${targets[@]}"; do
    log=$fuzz_dir/$target.log
    counters=$(sed -n 's/^INFO: Loaded 1 modules *(\([0-9]*\) inline 8-bit counters.*/\1/p' "$log")
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corpus=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    slowest=$(sed -n 's/^stat::slowest_unit_time_sec: *//p' "$log")
    largest=$(find "$fuzz_dir/found/$target" -type f -printf '%s\n' | sort -n | tail -n 1)
    echo "$target: ${runs:-?} runs, ${speed:-?} exec/s, coverage ${cov:-?} of ${counters:-?}" \
        "edges (${features:-?} features), corpus ${corpus:-?} inputs, slowest run" \
        "${slowest:-?} s, peak ${peak:-?} MB, largest input found ${largest:-0} bytes"
    if [ "${status[$target]}" -ne 0 ]; then
        failed=1
        echo "$target FAILED (exit ${status[$target]}); the end of $log:"
        tail -n 60 "$log"
        ls -l "$fuzz_dir/artifacts" | grep -F "$target-" || true
    fi
done

echo "hardening: sanitizer build and suite $((asan_done - started)) s," \
    "fuzzing $((SECONDS - asan_done)) s, $((SECONDS - started)) s in all"
exit "$failed"
