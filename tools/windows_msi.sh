#!/usr/bin/env bash
# Builds build-windows/tamatsuki.msi from the stripped tamatsuki.exe and the
# icon with wixl (Debian's msitools), then gives the database code page 932
# and the Japanese names: the product's, the publisher's and the Start-menu
# shortcut's, which wixl cannot store.
# usage: windows_msi.sh WINDOWS_BUILD_FOLDER VERSION
set -euo pipefail
folder="$(cd "$1" && pwd)"
version="$2"
top="$(cd "$(dirname "$0")/.." && pwd)"
stage="$folder/msi"
rm -rf "$stage" "$folder/tamatsuki.msi"
mkdir -p "$stage"
cp "$folder/tamatsuki.exe" "$folder/app/tamatsuki.ico" "$stage/"
(cd "$stage" && wixl -a x64 -D Version="$version" -o tamatsuki.msi "$top/tools/tamatsuki.wxs")
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
(cd "$stage" && msibuild tamatsuki.msi -i _ForceCodepage.idt)
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`Property\` SET \`Value\` = '玉突きシミュレーション' WHERE \`Property\` = 'ProductName'"
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`Property\` SET \`Value\` = '玉突きプロジェクト' WHERE \`Property\` = 'Manufacturer'"
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`Shortcut\` SET \`Name\` = 'TAMATS~1|玉突きシミュレーション' WHERE \`Shortcut\` = 'StartMenuShortcut'"
mv "$stage/tamatsuki.msi" "$folder/tamatsuki.msi"
rm -rf "$stage"
echo "The Windows installer is $folder/tamatsuki.msi ($(wc -c <"$folder/tamatsuki.msi") bytes)."
