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
# The File table carries the exe's own four-part version, as Windows Installer
# compares files by it; a rebuild of the same version upgrades in place
# (the upgrade row takes its highest version too: VersionMaxInclusive), one
# entry in Apps & features; the install location is set while installing.
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`File\` SET \`Version\` = '$version.0' WHERE \`File\` = 'tamatsuki.exe'"
# (Attributes is part of the upgrade row's key: the row is made anew.)
upgrade_code=$(grep -o 'UpgradeCode="[^"]*"' "$top/tools/tamatsuki.wxs" | cut -d'"' -f2)
msibuild "$stage/tamatsuki.msi" -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('{$upgrade_code}', '$version', 513, 'WIX_UPGRADE_DETECTED')"
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`CustomAction\` SET \`Type\` = 51 WHERE \`Action\` = 'SetInstallLocation'"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('SetInstallLocation', 1001)"
mv "$stage/tamatsuki.msi" "$folder/tamatsuki.msi"
rm -rf "$stage"
echo "The Windows installer is $folder/tamatsuki.msi ($(wc -c <"$folder/tamatsuki.msi") bytes)."
