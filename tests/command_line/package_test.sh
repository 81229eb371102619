#!/usr/bin/env bash
# The Debian package as a distribution would take it: lintian finds no error
# or warning, the AppStream metainfo and the desktop entry validate, both
# programs are hardened and have manual pages that render cleanly; unpacked
# into a scratch root, its files stand where the desktop looks for them and
# it depends on run-time libraries only.
set -u
build="$1"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package was made"

lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$deb" \
  >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
echo "lintian: $(grep -c '^[EWIP]:' "$work/lintian.log") tags"; grep '^[EWIP]:' "$work/lintian.log"

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
id=$(basename "$work"/root/usr/share/metainfo/*.metainfo.xml .metainfo.xml)
for f in usr/bin/tamatsuki usr/bin/tamatsuki-table "usr/share/applications/$id.desktop" \
         "usr/share/metainfo/$id.metainfo.xml" usr/share/man/man6/tamatsuki.6.gz \
         usr/share/man/man1/tamatsuki-table.1.gz usr/share/doc/tamatsuki/copyright \
         usr/share/doc/tamatsuki/changelog.gz \
         usr/share/icons/hicolor/64x64/apps/tamatsuki.png usr/share/icons/hicolor/256x256/apps/tamatsuki.png; do
  [ -s "$work/root/$f" ] || fail "missing $f"
done
[ -x "$work/root/usr/bin/tamatsuki" ] || fail "tamatsuki is not executable"

appstreamcli validate --pedantic --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 \
  || { cat "$work/as.log"; fail "appstreamcli validate"; }
grep -q '^[EWP]:' "$work/as.log" && { cat "$work/as.log"; fail "appstreamcli validate --pedantic reports issues"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$work/root/usr/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not launch the desktop entry"
desktop="$work/root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=tamatsuki' "$desktop" || fail "desktop entry does not start tamatsuki"
grep -qx 'Icon=tamatsuki' "$desktop" || fail "desktop entry names no icon"
grep -q '^Categories=.*Education' "$desktop" || fail "desktop entry is not in Education"
grep -q '^Name\[ja\]=' "$desktop" || fail "desktop entry has no Japanese name"

# Control-flow protection is left out: Debian 12's own C start files carry no
# CET marks, so no program linked on it can have them.
hardening-check --nocfprotection "$work/root/usr/bin/tamatsuki" "$work/root/usr/bin/tamatsuki-table" \
  || fail "hardening-check"

for page in usr/share/man/man6/tamatsuki.6.gz usr/share/man/man1/tamatsuki-table.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/root/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libsdl2-2.0-0' || fail "no dependency on SDL2: $depends"
echo "$depends" | grep -q 'fonts-ipaexfont-gothic' || fail "no dependency on the lesson pack's font: $depends"
echo "$depends" | grep -q -- '-dev' && fail "a development package among the dependencies: $depends"
echo "$depends" | grep -q 'libpng' && fail "libpng is not needed at run time: $depends"
echo "$depends" | grep -q 'libspeechd2' || fail "no dependency on the screen reader's speech library: $depends"
# Nothing that only the tests and the benchmarks watch through ships: the
# programs as built, before the package strips their names.
probes=$(nm -C --defined-only "$build/app/tamatsuki" "$build/app/tamatsuki-table" |
  grep -E 'Probe|OperationWatch|ForTest|WindowPixel|WindowGeometry|RequestClose|SetOperation')
[ -z "$probes" ] || fail "a test's probe in the programs: $probes"
description=$(dpkg-deb -f "$deb" Description)
echo "$description" | sed -n '2,$p' | grep -q '^  ' && fail "a description line starts with two spaces: $description"
[ "$(head -c 4 "$work/root/usr/share/icons/hicolor/64x64/apps/tamatsuki.png" | tail -c 3)" = PNG ] || fail "the icon is no PNG"
echo "package test passed: $depends"
