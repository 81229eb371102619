#!/usr/bin/env bash
# The Debian package: unpacked into a scratch root, its files stand where the
# desktop looks for them, and it depends on run-time libraries only.
set -u
build="$1"
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package was made"
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
for f in usr/bin/tamatsuki usr/bin/tamatsuki-table usr/share/applications/tamatsuki.desktop \
         usr/share/icons/hicolor/64x64/apps/tamatsuki.png usr/share/icons/hicolor/256x256/apps/tamatsuki.png; do
  [ -s "$work/root/$f" ] || fail "missing $f"
done
[ -x "$work/root/usr/bin/tamatsuki" ] || fail "tamatsuki is not executable"
desktop="$work/root/usr/share/applications/tamatsuki.desktop"
grep -qx 'Exec=tamatsuki' "$desktop" || fail "desktop entry does not start tamatsuki"
grep -qx 'Icon=tamatsuki' "$desktop" || fail "desktop entry names no icon"
grep -q '^Categories=.*Education' "$desktop" || fail "desktop entry is not in Education"
grep -q '^Name\[ja\]=' "$desktop" || fail "desktop entry has no Japanese name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libsdl2-2.0-0' || fail "no dependency on SDL2: $depends"
echo "$depends" | grep -q -- '-dev' && fail "a development package among the dependencies: $depends"
echo "$depends" | grep -q 'libpng' && fail "libpng is not needed at run time: $depends"
[ "$(head -c 4 "$work/root/usr/share/icons/hicolor/64x64/apps/tamatsuki.png" | tail -c 3)" = PNG ] || fail "the icon is no PNG"
echo "package test passed: $depends"
