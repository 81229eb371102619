#!/usr/bin/env bash
# Builds build-windows/tamatsuki.msi from the stripped tamatsuki.exe and the
# icon with wixl (Debian's msitools), then gives the database code page 932
# and the Japanese names and words: the product's, the publisher's, the
# Start-menu shortcut's and the refusals', which wixl cannot store; and the summary the
# same language, code page and publisher. The same source makes the same
# bytes: the product code comes from the version, the package code from the
# version and the files, and every date is SOURCE_DATE_EPOCH. The MSI is
# signed last where a certificate is given (windows_sign.sh).
# usage: windows_msi.sh WINDOWS_BUILD_FOLDER VERSION
set -euo pipefail
folder="$(cd "$1" && pwd)"
version="$2"
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/tools/source_date.sh"
stage="$folder/msi"
rm -rf "$stage" "$folder/tamatsuki.msi"
mkdir -p "$stage"
cp "$folder/tamatsuki.exe" "$folder/app/tamatsuki.ico" "$stage/"
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
name="玉突きシミュレーション"
publisher="玉突きプロジェクト"
upgrade_code=$(grep -o 'UpgradeCode="[^"]*"' "$top/tools/tamatsuki.wxs" | cut -d'"' -f2)
# Name-based codes (RFC 4122, version 5) within the upgrade code.
code() { python3 -c 'import sys, uuid; print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$upgrade_code" "$1"; }
product_code=$(code "product $version")
package_code=$(code "package $version $(cat "$stage"/* "$top/tools/tamatsuki.wxs" "$0" | sha256sum | cut -c1-64)")
(cd "$stage" && wixl -a x64 -D Version="$version" -D ProductCode="$product_code" -o tamatsuki.msi "$top/tools/tamatsuki.wxs")
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$stage/_ForceCodepage.idt"
(cd "$stage" && msibuild tamatsuki.msi -i _ForceCodepage.idt)
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`Property\` SET \`Value\` = '$name' WHERE \`Property\` = 'ProductName'"
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`Property\` SET \`Value\` = '$publisher' WHERE \`Property\` = 'Manufacturer'"
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`LaunchCondition\` SET \`Description\` = '${name}の新しいバージョンがすでにインストールされているので、このバージョンはインストールしません。 (A newer version of $name is already installed: this one is not installed.)' WHERE \`Condition\` = 'NOT WIX_DOWNGRADE_DETECTED'"
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`Shortcut\` SET \`Name\` = 'TAMATS~1|$name', \`Description\` = '最大公約数と最小公倍数を学ぶ玉突きのシミュレーション' WHERE \`Shortcut\` = 'StartMenuShortcut'"
# The File table carries the exe's own four-part version, as Windows Installer
# compares files by it. The upgrade row takes its highest version too
# (VersionMaxInclusive): a build of this version under another product code,
# as builds made before the codes came from the version, is replaced in
# place, one entry in Apps & features. The install location is set while
# installing.
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`File\` SET \`Version\` = '$version.0' WHERE \`File\` = 'tamatsuki.exe'"
# (Attributes is part of the upgrade row's key: the row is made anew.)
msibuild "$stage/tamatsuki.msi" -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`) VALUES ('{$upgrade_code}', '$version', 513, 'WIX_UPGRADE_DETECTED')"
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`CustomAction\` SET \`Type\` = 51 WHERE \`Action\` = 'SetInstallLocation'"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`InstallExecuteSequence\` (\`Action\`, \`Sequence\`) VALUES ('SetInstallLocation', 1001)"
# The remembered folder is the install folder unless INSTALLDIR is given: a
# folder given on an upgrade moves the program there. The version installed
# stays where it is: another folder given to it is refused (1603), not
# silently passed over. The same folder is no other, however it is written:
# the two are compared without regard to case (~<>) once CostFinalize has
# resolved INSTALLDIR and given it its closing backslash, as the remembered
# one has; and a folder given that holds the program already (its 8.3 name,
# a path through ..) is the installed one too, as AppSearch finds there. So
# pushing the same command again is no failure.
msibuild "$stage/tamatsuki.msi" -q "UPDATE \`CustomAction\` SET \`Type\` = 51 WHERE \`Action\` = 'UseRememberedFolder'"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`CustomAction\` (\`Action\`, \`Type\`, \`Source\`, \`Target\`) VALUES ('RefuseAnotherFolder', 19, '', 'このバージョンは [REMEMBEREDFOLDER] にインストールされています。別のフォルダーに移すには、いったんアンインストールしてからインストールしてください。 (This version is installed in [REMEMBEREDFOLDER]: to move it, uninstall it first, then install it into the other folder.)')"
msibuild "$stage/tamatsuki.msi" -q "CREATE TABLE \`DrLocator\` (\`Signature_\` CHAR(72) NOT NULL, \`Parent\` CHAR(72), \`Path\` CHAR(255), \`Depth\` SHORT PRIMARY KEY \`Signature_\`, \`Parent\`, \`Path\`)"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`DrLocator\` (\`Signature_\`, \`Path\`, \`Depth\`) VALUES ('ProgramInGivenFolder', '[INSTALLDIR]', 0)"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`Signature\` (\`Signature\`, \`FileName\`) VALUES ('ProgramInGivenFolder', 'tamatsuki.exe')"
msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`AppSearch\` (\`Property\`, \`Signature_\`) VALUES ('PROGRAMINGIVENFOLDER', 'ProgramInGivenFolder')"
for sequence in InstallExecuteSequence InstallUISequence; do
  msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`$sequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('UseRememberedFolder', 'REMEMBEREDFOLDER AND NOT INSTALLDIR', 990)"
  msibuild "$stage/tamatsuki.msi" -q "INSERT INTO \`$sequence\` (\`Action\`, \`Condition\`, \`Sequence\`) VALUES ('RefuseAnotherFolder', 'Installed AND REMEMBEREDFOLDER AND INSTALLDIR ~<> REMEMBEREDFOLDER AND NOT PROGRAMINGIVENFOLDER AND NOT REMOVE', 1002)"
done
# The shortcut's AppUserModelID, the one the program takes (app/win_main.cpp).
printf 'MsiShortcutProperty\tShortcut_\tPropertyKey\tPropVariantValue\r\ns72\ts72\ts255\ts255\r\nMsiShortcutProperty\tMsiShortcutProperty\r\nAppUserModelID\tStartMenuShortcut\t{9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3} 5\tTamatsuki.Simulation\r\n' \
  >"$stage/MsiShortcutProperty.idt"
(cd "$stage" && msibuild tamatsuki.msi -i MsiShortcutProperty.idt && rm MsiShortcutProperty.idt)
# The summary in the database's language and code page, by the one publisher.
to932() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }
msibuild "$stage/tamatsuki.msi" -s "$(to932 "$name")" "$(to932 "$publisher")" "x64;1041" "{$package_code}"
/usr/bin/python3 "$top/tools/msi_summary.py" "$stage/tamatsuki.msi" "$SOURCE_DATE_EPOCH"
"$top/tools/windows_sign.sh" "$stage/tamatsuki.msi" "$name"
mv "$stage/tamatsuki.msi" "$folder/tamatsuki.msi"
rm -rf "$stage"
echo "The Windows installer is $folder/tamatsuki.msi ($(wc -c <"$folder/tamatsuki.msi") bytes)."
