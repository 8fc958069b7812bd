#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command from any clone, on any machine: the ordinary situations that once stopped it,
# each tried once. A clone in a folder only its owner may enter (root's home is mode 700), with
# the tests that run the word tool as the user nobody; an untracked file in the clone, which the
# licence check leaves out; apt busy with another install; no root and no sudo; an X server whose
# first client leaves again at once. Exits non-zero on any failure.
#   tests/install/run_machine_checks.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source_root=$PWD
# shellcheck source=../support/skipped.sh
. tests/support/skipped.sh
# shellcheck source=../support/x_server.sh
. tests/support/x_server.sh
readonly stage="machine checks"

work=$(mktemp -d /tmp/raadsloep-machine.XXXXXX)
chmod 755 "$work"  # the check as nobody reads its copy of run.sh in here
holder=""
cleanup() {
    [ -z "$holder" ] || kill "$holder" 2>/dev/null || true
    stop_x_server
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ok() { echo "ok: $*"; }

# --- A clone in a folder of mode 700: the files git tracks, as they are in this tree, and a git
# repository of their own (a `git clone` would take the last commit instead).
clone=$work/home/raadsloep
mkdir -m 700 "$work/home"
mkdir "$clone"
git ls-files -z | xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf - | tar -xf - -C "$clone"
git -C "$clone" init -q
git -C "$clone" add -A

# The word tool's tests, run as nobody where root runs them, build and pass there.
cmake -S "$clone" -B "$clone/build" -G Ninja -DRAADSLOEP_BENCHMARKS=OFF >"$work/configure.log" ||
    { cat "$work/configure.log"; fail "cmake cannot configure the clone in a 700 folder"; }
cmake --build "$clone/build" --parallel "$(nproc)" --target woorden_tests raadsloep-woorden \
    >"$work/build.log" || { tail -30 "$work/build.log"; fail "the word tool's tests do not build"; }
"$clone/build/woorden_tests" --gtest_filter='*ReadOnlyFolder*' >"$work/woorden.log" 2>&1 &&
    grep -q '^\[  PASSED  \] 1 test\.$' "$work/woorden.log" ||
    { cat "$work/woorden.log"; fail "the word tool's test as nobody fails in a 700 folder"; }
if [ "$(id -u)" -eq 0 ]; then
    ok "in a clone under a folder of mode 700 the word tool runs as nobody and passes"
else
    note_skip "$stage" "the word tool's test as nobody in a 700 folder (it drops to nobody as root)"
fi

# --- An untracked file without a licence in the clone: not looked at. Tracked, it is, and the
# failure says that the check looks at what git tracks.
printf 'een log\n' >"$clone/test.log"
"$clone/tests/licence/check_licences.py" >"$work/licences.log" 2>&1 ||
    { cat "$work/licences.log"; fail "an untracked test.log fails the licence check"; }
git -C "$clone" add test.log
if "$clone/tests/licence/check_licences.py" >"$work/licences-tracked.log" 2>&1; then
    fail "a tracked test.log without a licence passes the licence check"
fi
grep -q '^FAIL: reuse lint on the [0-9]* files git tracks' "$work/licences-tracked.log" ||
    { cat "$work/licences-tracked.log"; fail "the licence check does not say what it looked at"; }
ok "an untracked file is left out of the licence check; tracked, it fails it, and the check says so"

# --- apt busy: while another process holds the lock of the package lists (here: lists of a
# folder of this check's own, so no other apt on the machine is kept waiting), run.sh's apt-get
# update waits for it instead of failing at once.
apt_root=$work/apt
mkdir -p "$apt_root/lists/partial" "$apt_root/parts" "$apt_root/cache"
: >"$apt_root/sources.list"
python3 -c 'import fcntl, os, sys, time
lock = open(sys.argv[1], "w")
fcntl.lockf(lock, fcntl.LOCK_EX)
print("held", flush=True)
while not os.path.exists(sys.argv[2]):
    time.sleep(0.05)' "$apt_root/lists/lock" "$work/release-lock" >"$work/lock.log" &
holder=$!
wait_until --while "$holder" "$X_SERVER_WAIT_SECONDS" test -s "$work/lock.log" ||
    fail "the process that holds apt's lock did not start"
(
    # shellcheck source=../../run.sh
    . ./run.sh
    apt_get -o Dir::State::Lists="$apt_root/lists" -o Dir::Etc::SourceList="$apt_root/sources.list" \
        -o Dir::Etc::SourceParts="$apt_root/parts" -o Dir::Cache="$apt_root/cache" -qq update
) >"$work/apt.log" 2>&1 &
updating=$!
# It says that it waits, and runs once the lock is given up; it is never given up before.
said_busy=1
wait_until --while "$updating" "$X_SERVER_WAIT_SECONDS" grep -q 'apt is busy' "$work/apt.log" ||
    said_busy=0
: >"$work/release-lock"
wait "$holder"
holder=""
updated=0
wait "$updating" || updated=$?
[ "$said_busy" -eq 1 ] ||
    { cat "$work/apt.log"; fail "apt-get update did not say it waits for the lock held by another"; }
[ "$updated" -eq 0 ] ||
    { cat "$work/apt.log"; fail "apt-get update did not run once the lock was given up"; }
ok "with the lock of apt held, run.sh's apt-get update said it waits, and ran once it was free"

# --- Neither root nor a sudo that lets the user: run.sh names the missing packages and the
# command that installs them as root, and stops. Its functions, run as nobody (or as this user):
# with no sudo on the PATH; and with a sudo that refuses, from a script and at a terminal, where
# it may ask for sudo's password first. That sudo is a stub in this check's folder: the machine's
# own sudo and its configuration are left alone.
tools=$work/tools
mkdir -m 755 "$tools" "$tools/bin" "$tools/refusing" "$tools/tests" "$tools/tests/support"
cp run.sh "$tools/"
cp tests/support/skipped.sh "$tools/tests/support/"
for program in bash dpkg-query grep id dirname mktemp rm cat; do
    ln -s "$(command -v "$program")" "$tools/bin/$program"
    ln -s "$(command -v "$program")" "$tools/refusing/$program"
done
cat >"$tools/refusing/sudo" <<'EOF'
#!/bin/sh
# A sudo that lets nobody do anything, as for a user who is not in the sudoers.
echo "$*" >>"$SUDO_ASKED"
echo "Sorry, user $(id -un) may not run sudo on this machine." >&2
exit 1
EOF
chmod 755 "$tools/refusing/sudo"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
readonly install_missing_one='. ./run.sh && install_missing bash raadsloep-ontbrekend-pakket'

# told_root_command LOG: the log names the missing package and the command for root, and run.sh
# stopped there.
told_root_command() {
    grep -qxF "These packages are missing: raadsloep-ontbrekend-pakket" "$1" &&
        grep -qxF "  apt-get install --no-install-recommends raadsloep-ontbrekend-pakket" "$1" &&
        ! grep -q "^Installing:" "$1"
}

for case in no-sudo sudo-refuses sudo-refuses-at-a-terminal; do
    bin=$tools/refusing
    command=(bash -c "$install_missing_one")
    expected_asked="-n true,"  # no terminal: nobody to type a password
    case $case in
        no-sudo)
            bin=$tools/bin
            expected_asked=""
            ;;
        sudo-refuses-at-a-terminal)
            # A terminal of its own (script(1)), where run.sh lets sudo ask for a password.
            command=(/usr/bin/script -qec "bash -c '$install_missing_one'" /dev/null)
            expected_asked="-n true,-v,"
            ;;
    esac
    status=0
    : >"$work/$case.asked"
    chmod 666 "$work/$case.asked"  # the stub writes what it was asked there, as nobody
    (cd "$tools" && "${as_user[@]}" env -i PATH="$bin" HOME="$tools" \
        SUDO_ASKED="$work/$case.asked" "${command[@]}") </dev/null >"$work/$case.log" 2>&1 ||
        status=$?
    sed -i 's/\r$//' "$work/$case.log"  # the terminal's line ends
    asked=$(tr '\n' ',' <"$work/$case.asked")
    [ "$status" -eq 1 ] && told_root_command "$work/$case.log" && [ "$asked" = "$expected_asked" ] ||
        {
            cat "$work/$case.log"
            fail "$case: run.sh did not name the missing package and the command for root" \
                "(exit $status, sudo asked: ${asked:-nothing}, expected: ${expected_asked:-nothing})"
        }
done
ok "without root, with no sudo or a sudo that refuses (in a script and at a terminal), run.sh" \
    "names the missing package and the apt-get command for root"

# --- An X server whose first client leaves at once (as at-spi-bus-launcher does) does not reset
# under the next one: what that client left on the root window is still there.
if ! command -v Xvfb >/dev/null || ! command -v xprop >/dev/null; then
    note_skip "$stage" "the X server check (it needs xvfb and x11-utils)"
    exit 0
fi
start_x_server "$work"
xprop -root -f RAADSLOEP_PROBE 8s -set RAADSLOEP_PROBE ja
xdpyinfo >/dev/null
xprop -root RAADSLOEP_PROBE | grep -qF '"ja"' ||
    fail "the X server reset when its clients had left: the root window lost its property"
ok "the tests' X server answers on its display and keeps its state when its clients leave"
