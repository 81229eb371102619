#!/usr/bin/env bash
# Puts the Windows program in build-windows/: tamatsuki.exe, stripped (and
# signed where a certificate is given: windows_sign.sh), and
# tamatsuki-windows.zip with it, a plain text for IT in Japanese
# (data/windows) and then in English (the README's Windows section, its
# Markdown marks taken out), CRLF as Notepad shows it, and the licence, each file dated
# SOURCE_DATE_EPOCH with a fixed mode, in a fixed order.
# usage: windows_zip.sh WINDOWS_BUILD_FOLDER
set -euo pipefail
folder="$1"
top="$(cd "$(dirname "$0")/.." && pwd)"
source "$top/tools/source_date.sh"
x86_64-w64-mingw32-strip -o "$folder/tamatsuki.exe" "$folder/app/tamatsuki.exe"
"$top/tools/windows_sign.sh" "$folder/tamatsuki.exe" "玉突きシミュレーション"
stage="$folder/zip"
rm -rf "$stage" "$folder/tamatsuki-windows.zip"
mkdir -p "$stage"
cp "$folder/tamatsuki.exe" "$stage/"
{
  cat "$top/data/windows/README-Windows-ja.txt"
  echo
  echo "------------------------------------------------------------------------"
  echo
  echo "Tamatsuki billiard simulation (玉突きシミュレーション) for Windows"
  echo
  sed -n '/<!-- windows -->/,/<!-- \/windows -->/p' "$top/README.md" | sed '1d;$d' | tr -d '`' |
    sed 's/\*\*//g; s/\*\([A-Za-z][^*]*\)\*/\1/g'
} | sed 's/$/\r/' >"$stage/README-Windows.txt"
sed 's/$/\r/' /usr/share/common-licenses/GPL-2 >"$stage/COPYING.txt"
chmod 644 "$stage"/*
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
(cd "$stage" && TZ=UTC zip -q -X -D "../tamatsuki-windows.zip" tamatsuki.exe README-Windows.txt COPYING.txt)
rm -rf "$stage"
echo "The Windows program is $folder/tamatsuki.exe ($(wc -c <"$folder/tamatsuki.exe") bytes), zipped in $folder/tamatsuki-windows.zip ($(wc -c <"$folder/tamatsuki-windows.zip") bytes)."
