#!/usr/bin/env bash
# Completes the page's folder after the web build: the manifest and its icons
# (drawn by the program's own icon drawer), the service worker with a cache
# named after a hash of this build, and a gzip copy of every text and wasm
# file for servers that send precompressed files.
#
# usage: finish_site.sh SITE_FOLDER ICON_TOOL
set -euo pipefail
site="$1"
icon_tool="$2"
here="$(cd "$(dirname "$0")" && pwd)"

cp "$here/manifest.webmanifest" "$site/"
"$icon_tool" 64 "$site/favicon.png"
"$icon_tool" 192 "$site/icon-192.png"
"$icon_tool" 512 "$site/icon-512.png"

hash=$(cd "$site" && cat index.html tamatsuki.js tamatsuki.wasm manifest.webmanifest \
         favicon.png icon-192.png icon-512.png | sha256sum | cut -c1-16)
sed "s/@BUILD_HASH@/$hash/" "$here/sw.js.in" >"$site/sw.js"

for file in index.html tamatsuki.js tamatsuki.wasm manifest.webmanifest sw.js; do
  gzip -9 -n -k -f "$site/$file"
done
echo "The page is in $site (build $hash)."
