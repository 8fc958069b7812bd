#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The word-list editor under Xvfb at the size it opens at on a 1920 x 1080 screen, driven by
# real key events (bench/editor_keys.py): typing ten words into level 2, then adding, deleting
# and undoing with every level full (32,765 words). Prints the editor's CPU per key.
#   bench/editor_keys.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
readonly BUILD_DIR=${1:-build}

for tool in Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "needs $tool (./run.sh installs it)" >&2; exit 2; }
done
/usr/bin/python3 -c 'import Xlib.ext.xtest, Xlib.ext.damage' 2>/dev/null ||
    { echo "needs python3-xlib (./run.sh installs it)" >&2; exit 2; }
for program in raadsloep-woordenlijsten raadsloep-woorden; do
    [ -x "$BUILD_DIR/$program" ] || { echo "no $BUILD_DIR/$program: build first" >&2; exit 2; }
done

# shellcheck source=../tests/support/x_server.sh
. tests/support/x_server.sh
work=$(mktemp -d)
editor=""
cleanup() {
    if [ -n "$editor" ]; then kill "$editor" 2>/dev/null || true; fi
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

# The editor beside a copy of the shipped words, opening at group 5.
mkdir -p "$work/program" "$work/home" "$work/config/raadsloep" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp "$BUILD_DIR/raadsloep-woordenlijsten" "$work/program/"
cp -r "$BUILD_DIR/db" "$work/program/db"
printf '[General]\ngroep=5\n' >"$work/config/raadsloep/woordenlijsten.ini"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_DATA_DIRS=$work/data XDG_RUNTIME_DIR=$work/runtime
unset QT_QPA_PLATFORM

# The largest list a word file holds: five levels of 6553 made-up words, one short in level 2
# for the word added.
largest() {
    /usr/bin/python3 - <<'PY'
def word(n):
    letters = ""
    while len(letters) < 4 or n > 0:
        letters += chr(ord("a") + n % 26)
        n //= 26
    return letters
n = 0
for level in range(1, 6):
    print("[nivo %d]" % level)
    for _ in range(6553 - (level == 2)):
        print(word(n))
        n += 1
PY
}

start_x_server "$work" 1920x1080x24

run() {
    "$work/program/raadsloep-woordenlijsten" >"$work/editor.log" 2>&1 &
    editor=$!
    /usr/bin/python3 bench/editor_keys.py "$editor" "Groep 5 – Raadsloep woordenlijsten" "$1"
    kill "$editor"
    wait "$editor" 2>/dev/null || true
    editor=""
}

echo "The editor under Xvfb at the size it opens at on a 1920 x 1080 screen; real key events"
echo "100 ms apart; CPU of the editor's threads from one key to the next."
run typing
mkdir -p "$work/data/raadsloep/db"
largest >"$work/largest.txt"
"$BUILD_DIR/raadsloep-woorden" schrijf "$work/largest.txt" "$work/data/raadsloep/db/5.kwl" >/dev/null
run large
