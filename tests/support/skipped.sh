# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks leave out, so that the summary at the end of `./run.sh test` names it: each
# skipped part is a line "STAGE: WHAT" in the file RAADSLOEP_SKIPPED (when set).
#   . tests/support/skipped.sh

# note_skip STAGE WHAT: says it here and in the file.
note_skip() {
    echo "skipped: $1: $2"
    if [ -n "${RAADSLOEP_SKIPPED:-}" ]; then
        printf '%s: %s\n' "$1" "$2" >>"$RAADSLOEP_SKIPPED"
    fi
}

# ctest_noting_skips STAGE BUILD_DIR [CTEST OPTIONS...]: runs the suite in BUILD_DIR and notes
# every test ctest skipped and every test function a Qt test skipped inside its program.
ctest_noting_skips() {
    local stage=$1 build=$2 output status=0 name
    shift 2
    output=$(mktemp)
    ctest --test-dir "$build" "$@" | tee "$output" || status=$?
    while read -r name; do
        note_skip "$stage" "test $name (its output is in $build/Testing/Temporary/LastTest.log)"
    done < <(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$output")
    if [ -f "$build/Testing/Temporary/LastTest.log" ]; then
        while read -r name; do
            note_skip "$stage" "$name"
        done < <(sed -n 's/^SKIP *: *//p' "$build/Testing/Temporary/LastTest.log")
    fi
    rm -f "$output"
    return "$status"
}
