#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# The game installed like a desktop program, from an already built BUILD_DIR: the install tree
# under DESTDIR and under another prefix, the installed game started through its link, the
# desktop file, the AppStream metainfo, the manual pages, the Debian package built from debian/
# (blhc on its build log, its fields and files, lintian), and, as root, its autopkgtest on this
# machine, which installs it, and purging it again. Exits non-zero on any failure.
#   tests/install/run_install_checks.sh BUILD_DIR
set -euo pipefail
# shellcheck source=../support/skipped.sh
. "$(dirname "$0")/../support/skipped.sh"

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
    echo "usage: $0 BUILD_DIR (a configured and built build folder)" >&2
    exit 2
fi
build=$(realpath "$1")
helper=$build/tests/install/libraadsloep_answer_prompt.so
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
readonly app_id=nl.raadsloep.Raadsloep
readonly editor_id=nl.raadsloep.Woordenlijsten
readonly icon_sides=(16 32 48 64 128 256)

work=$(mktemp -d /tmp/raadsloep-install.XXXXXX)
package_installed=0
cleanup() {
    if [ "$package_installed" -eq 1 ]; then
        dpkg --purge raadsloep >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ok() { echo "ok: $*"; }

[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
[ -f "$helper" ] || fail "$helper is not built (the tests are off in this build?)"

# The files and links an install gives, relative to its prefix.
expected_tree() {
    cat <<EOF
bin/raadsloep
bin/raadsloep-woorden
bin/raadsloep-woordenlijsten
libexec/raadsloep/raadsloep
libexec/raadsloep/raadsloep-woordenlijsten
share/applications/$app_id.desktop
share/applications/$editor_id.desktop
share/icons/hicolor/scalable/apps/$app_id.svg
share/icons/hicolor/scalable/apps/$editor_id.svg
share/man/man1/raadsloep-woorden.1.gz
share/man/man1/raadsloep-woordenlijsten.1.gz
share/man/man6/raadsloep.6.gz
share/metainfo/$app_id.metainfo.xml
EOF
    for group in 3 4 5 6 7 8; do
        echo "libexec/raadsloep/db/$group.kwl"
    done
    for side in "${icon_sides[@]}"; do
        echo "share/icons/hicolor/${side}x$side/apps/$app_id.png"
    done
}

# check_tree ROOT: ROOT holds exactly the expected tree, and what is in it is what was built.
check_tree() {
    local root=$1
    diff -u <(expected_tree | sort) \
        <(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | sort) ||
        fail "the install tree under $root differs from the expected one (- expected, + found)"
    [ -z "$(find "$root" -type d -empty)" ] || fail "empty folders under $root"
    local link=$root/bin/raadsloep
    [ -L "$link" ] || fail "$link is not a link"
    [[ $(readlink "$link") != /* ]] || fail "$link is an absolute link: $(readlink "$link")"
    [ "$(readlink -f "$link")" = "$(readlink -f "$root/libexec/raadsloep/raadsloep")" ] ||
        fail "$link does not lead to the game"
    [ "$(readlink -f "$root/bin/raadsloep-woordenlijsten")" = \
        "$(readlink -f "$root/libexec/raadsloep/raadsloep-woordenlijsten")" ] ||
        fail "bin/raadsloep-woordenlijsten does not lead to the editor beside the game"
    for program in libexec/raadsloep/raadsloep libexec/raadsloep/raadsloep-woordenlijsten \
        bin/raadsloep-woorden; do
        [ -x "$root/$program" ] || fail "$root/$program is not executable"
    done
    for group in 3 4 5 6 7 8; do
        cmp -s "$build/db/$group.kwl" "$root/libexec/raadsloep/db/$group.kwl" ||
            fail "the installed db/$group.kwl is not the built one"
    done
    local png kind
    for side in "${icon_sides[@]}"; do
        png=$root/share/icons/hicolor/${side}x$side/apps/$app_id.png
        kind=$(file -b "$png")
        [[ $kind == "PNG image data, $side x $side, 8-bit/color RGBA"* ]] ||
            fail "$png is not a ${side}x$side PNG with transparency: $kind"
    done
}

# run_game PROGRAM OUTPUT: starts the game on the offscreen platform with the helper playing
# its start-up; returns the game's exit code, its output in OUTPUT. In a sanitizer build the
# preloaded helper comes before the ASan runtime, and LeakSanitizer at the game's _Exit would
# replace the exit code the helper chose; neither says anything about installing.
run_game() {
    local status=0
    # Data folders of its own, so that no word file of this machine's user or school is read.
    (cd / && env XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data-home" \
        XDG_DATA_DIRS="$work/data-dirs" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$helper" \
        ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
        timeout 120 "$1") >"$2" 2>&1 || status=$?
    return "$status"
}

mkdir -m 700 "$work/runtime"

# --- The install tree, as a packager makes it (DESTDIR) and as a user does (another prefix).
destdir=$work/destdir
DESTDIR=$destdir cmake --install "$build" --prefix /usr >"$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install into DESTDIR"; }
check_tree "$destdir/usr"
ok "DESTDIR install with prefix /usr gives exactly the expected tree"
prefix="$work/eigen map/raadsloep"
cmake --install "$build" --prefix "$prefix" >"$work/install-prefix.log" ||
    { cat "$work/install-prefix.log"; fail "cmake --install --prefix"; }
check_tree "$prefix"
ok "install under the prefix \"$prefix\" gives the same tree"

# --- The installed game finds its word files through the real path of the link. The helper
# answers the name prompt and fails on any message box, so a clean run proves the first word was
# read and laid out (seeing the file opened, with strace, would not: a refused file is opened
# too); a teacher's file proves it is the installed db/3.kwl that is read, and the run without
# that file proves the check sees a missing one.
usr=$destdir/usr
db=$usr/libexec/raadsloep/db
run_game "$usr/bin/raadsloep" "$work/game.log" || {
    cat "$work/game.log"
    fail "the installed game did not start and quit cleanly through bin/raadsloep"
}
grep -q '^first word laid out: .* cells, 26 letters to pick, groep 3$' "$work/game.log" ||
    { cat "$work/game.log"; fail "the installed game laid out no first word"; }
ok "the game started through bin/raadsloep: $(grep '^first word' "$work/game.log"); it quit cleanly"

# A teacher's own list for group 3, written with the installed tool into the installed db.
printf '[nivo %d]\n%s\n' 1 schatkist 2 vuurtoren 3 zeehonden 4 kokosnoot 5 strandbal \
    >"$work/eigen.txt"
cp "$db/3.kwl" "$work/3.kwl.shipped"
"$usr/bin/raadsloep-woorden" schrijf "$work/eigen.txt" "$db/3.kwl" >/dev/null ||
    fail "the installed raadsloep-woorden did not write a word file"
run_game "$usr/bin/raadsloep" "$work/game-own.log" &&
    grep -q '^first word laid out: 9 cells,' "$work/game-own.log" || {
    cat "$work/game-own.log"
    fail "the game did not lay out the teacher's word of level 1 (schatkist, 9 cells)"
}
ok "a word file written by the installed tool into the installed db is the one the game plays"

rm "$db/3.kwl"
status=0
run_game "$usr/bin/raadsloep" "$work/game-missing.log" || status=$?
[ "$status" -eq 3 ] &&
    grep -qF "Het woordbestand $db/3.kwl ontbreekt." "$work/game-missing.log" || {
    cat "$work/game-missing.log"
    fail "without db/3.kwl the game did not say the file is missing (exit $status)"
}
cp "$work/3.kwl.shipped" "$db/3.kwl"
ok "without db/3.kwl the game names that very file as missing"

"$usr/bin/raadsloep-woorden" lees "$db/8.kwl" >"$work/lees.txt" ||
    fail "the installed raadsloep-woorden cannot read the installed db/8.kwl"
[ "$(grep -c '^\[nivo [1-5]\]$' "$work/lees.txt")" -eq 5 ] ||
    fail "the installed db/8.kwl did not read back as a list of five levels"
ok "the installed tool reads the installed word files"

# --- Desktop integration: the validators, and the names that must agree across the files.
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
editor_desktop=$usr/share/applications/$editor_id.desktop
desktop-file-validate "$editor_desktop" || fail "desktop-file-validate $editor_desktop"
grep -qx "Exec=raadsloep-woordenlijsten" "$editor_desktop" &&
    grep -qx "Icon=$editor_id" "$editor_desktop" && grep -q "^Categories=Education;" "$editor_desktop" ||
    fail "the editor's desktop file does not start bin/raadsloep-woordenlijsten under Education"
ok "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net $metainfo"
ok "appstreamcli validate --no-net"
grep -qx "Exec=raadsloep" "$desktop" && grep -qx "Icon=$app_id" "$desktop" ||
    fail "the desktop file does not start bin/raadsloep with the icon $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" ||
    fail "the metainfo has no release $version, the project's version"
for manual in "$usr"/share/man/man*/*.gz; do
    name=$(basename "$manual" .gz)
    name=${name%.*}
    zcat "$manual" >"$work/manual"
    grep -q "^\.TH .* \"Raadsloep $version\"" "$work/manual" ||
        fail "the manual page $manual is not of version $version"
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
    [ -z "$man_warnings" ] || fail "man warns about $manual: $man_warnings"
    whatis=$(lexgrog "$manual") || fail "lexgrog finds no NAAM line in $manual"
    [[ $whatis == *"\"$name - "* ]] || fail "the whatis line of $manual: $whatis"
done
ok "desktop file, metainfo and manual pages agree on the id, the icon and version $version"
ok "the manual pages render without warnings and have a whatis line"

# --- The Debian package, built as Debian builds it (debian/), from a copy of the source tree so
# that the tree itself stays clean: dpkg-buildpackage writes into the tree and beside it.
source_root=$(cd "$(dirname "$0")/../.." && pwd)
git -C "$source_root" rev-parse --git-dir >/dev/null 2>&1 ||
    fail "$source_root is not a git checkout: the package is built from its files"
package_version=$(dpkg-parsechangelog -l "$source_root/debian/changelog" -S Version)
[ "${package_version%-*}" = "$version" ] ||
    fail "debian/changelog is at $package_version, the project at $version"
source_copy=$work/package/raadsloep-$version
mkdir -p "$source_copy"
(cd "$source_root" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do if [ -e "$f" ]; then printf "%s\0" "$f"; fi; done' sh |
    tar --null -T - -cf -) | tar -xf - -C "$source_copy"
(cd "$source_copy" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >"$work/package/build.log" 2>&1 ||
    { tail -50 "$work/package/build.log"; fail "dpkg-buildpackage -us -uc -b"; }
deb=$work/package/raadsloep_${package_version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "dpkg-buildpackage made no $deb"
ok "dpkg-buildpackage -us -uc -b made $(basename "$deb")"

# Every compile and link line carries Debian's hardening flags, bindnow and PIE included.
blhc --all "$work/package/build.log" || fail "blhc finds build flags missing (above)"
ok "blhc --all finds nothing in the build log"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = raadsloep ] && [ "$(field Version)" = "$package_version" ] &&
    [ "$(field Section)" = education ] && [ "$(field Priority)" = optional ] &&
    [ "$(field Maintainer)" = "De makers van Raadsloep <ontwikkelaars@raadsloep.nl>" ] ||
    { dpkg-deb -I "$deb"; fail "the .deb's control fields"; }
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    [[ ", $depends," == *", $library ("* ]] || fail "the .deb does not depend on $library: $depends"
done
# What the game needs beyond its libraries: the display plugins, Qt's Dutch texts, the fonts.
for package in qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2; do
    [[ ", $depends," == *", $package,"* ]] || fail "the .deb does not depend on $package: $depends"
done
recommends=$(field Recommends)
# The colour emoji font draws the emoji in a pupil's name, which DejaVu Sans leaves as boxes.
for package in fonts-noto-color-emoji hunspell-nl qt6-wayland; do
    [[ ", $recommends," == *", $package,"* ]] ||
        fail "the .deb does not recommend $package: $recommends"
done
ok "the .deb's control fields; Depends: $depends; Recommends: $recommends"

# The package holds what the CMake install gives, and Debian's copyright and changelog besides.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./||p' | grep -v -e '/$' -e '^$' | sort \
    >"$work/package/contents.txt"
{
    (cd "$destdir" && find . \( -type f -o -type l \) -printf '%P\n')
    printf '%s\n' usr/share/doc/raadsloep/copyright usr/share/doc/raadsloep/changelog.Debian.gz
} | sort >"$work/package/expected.txt"
diff -u "$work/package/expected.txt" "$work/package/contents.txt" ||
    fail "the .deb's files are not those of the install (- install, + .deb)"
dpkg-deb -c "$deb" | awk '$1 ~ /x/ && $1 !~ /^[dl]/ {print $6}' | sed 's|^\./||' | sort \
    >"$work/package/executables.txt"
(cd "$destdir" && find . -type f -perm -u+x -printf '%P\n' | sort) |
    diff -u - "$work/package/executables.txt" ||
    fail "the .deb's executable files are not the installed programs (- install, + .deb)"
[ "$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/raadsloep/copyright)" = \
    "$(cat "$source_root/debian/copyright")" ] || fail "the .deb's copyright is not debian/copyright"
ok "the .deb holds the install's files, Debian's copyright and changelog; only its programs run"

# The .changes: the package, its debug symbols and the build's record.
changes=${deb%.deb}.changes
lintian_status=0
lintian --pedantic --info --fail-on error,warning "$changes" >"$work/lintian.txt" 2>&1 ||
    lintian_status=$?
echo "lintian --pedantic --info $(basename "$changes"):"
grep -v 'running with root privileges' "$work/lintian.txt" || echo "  (no tags)"
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings on $changes"
ok "lintian --pedantic: no errors, no warnings"

# --- The package on this machine (CI's machine is a throwaway; needs root): autopkgtest runs
# debian/tests on this host (the null testbed), which installs the .deb with apt together with
# what it and the tests depend on; the package is purged again at the end (the packages it
# pulled in stay).
if [ "$(id -u)" -ne 0 ]; then
    note_skip "install and package checks" \
        "installing the .deb and its autopkgtest (they need root; run as root to check them)"
    exit 0
fi
# One run at a time on a machine shared by several checkouts.
exec 9>/tmp/raadsloep-dpkg-check.lock
flock -w 600 9 || fail "another run of these checks holds /tmp/raadsloep-dpkg-check.lock"
package_status() { dpkg-query -W -f='${db:Status-Status}' raadsloep 2>/dev/null || true; }
if [ -n "$(package_status)" ] && [ "$(package_status)" != not-installed ] &&
    [ "$(package_status)" != config-files ]; then
    note_skip "install and package checks" \
        "installing the .deb and its autopkgtest (raadsloep is installed here; it would be replaced)"
    exit 0
fi
package_installed=1
autopkgtest_status=0
autopkgtest --output-dir "$work/autopkgtest" "$deb" "$source_copy" -- null \
    >"$work/autopkgtest.log" 2>&1 || autopkgtest_status=$?
cat "$work/autopkgtest/summary" 2>/dev/null || true
grep '^ok: ' "$work/autopkgtest.log" | sed 's/^/  /' || true
[ "$autopkgtest_status" -eq 0 ] ||
    { cat "$work/autopkgtest.log"; fail "autopkgtest (exit $autopkgtest_status)"; }
ok "autopkgtest: the installed game lays out its first word, the installed tool round-trips, a" \
    "teacher in the group raadsloep saves words that a second account's game plays"

[ "$(package_status)" = installed ] || fail "autopkgtest left raadsloep not installed"
[ "$(stat -c '%U:%G %a' /var/lib/raadsloep/db)" = "root:raadsloep 2775" ] ||
    fail "/var/lib/raadsloep/db is $(stat -c '%U:%G %a' /var/lib/raadsloep/db), not root:raadsloep 2775"
[ -z "$(ls -A /var/lib/raadsloep/db)" ] || fail "autopkgtest left words in /var/lib/raadsloep/db"
/usr/bin/raadsloep-woorden --help >"$work/help.txt" || fail "/usr/bin/raadsloep-woorden --help"
[ "$(head -1 "$work/help.txt")" = 'Gebruik:' ] ||
    fail "/usr/bin/raadsloep-woorden --help printed no usage"
[ "$(readlink -f /usr/bin/raadsloep)" = /usr/libexec/raadsloep/raadsloep ] ||
    fail "/usr/bin/raadsloep does not lead to /usr/libexec/raadsloep/raadsloep"
run_game /usr/bin/raadsloep "$work/game-deb.log" ||
    { cat "$work/game-deb.log"; fail "the packaged game did not start and quit cleanly"; }
grep -q '^first word laid out: ' "$work/game-deb.log" ||
    fail "the packaged game laid out no first word"
ok "the packaged /usr/bin/raadsloep laid out its first word offscreen too; raadsloep-woorden --help"
dpkg --purge raadsloep >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge raadsloep"; }
package_installed=0
for gone in /usr/bin/raadsloep-woorden /usr/bin/raadsloep /usr/libexec/raadsloep \
    /usr/share/doc/raadsloep /var/lib/raadsloep; do
    [ ! -e "$gone" ] && [ ! -L "$gone" ] || fail "$gone is still there after dpkg --purge"
done
[ -z "$(package_status)" ] || [ "$(package_status)" = not-installed ] ||
    fail "dpkg still lists raadsloep after dpkg --purge: $(package_status)"
! dpkg-statoverride --list /var/lib/raadsloep/db >/dev/null ||
    fail "dpkg --purge left the statoverride of /var/lib/raadsloep/db"
ok "dpkg --purge removed the package, its files and the folder of the words for every pupil"
