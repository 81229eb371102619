#!/usr/bin/env bash
# Completes the page's folder after the web build: the page, the one-file
# page, the manifest and its icons (drawn by the program's own icon drawer),
# the service worker with a cache named after a hash of every file of the
# site, and a gzip copy of every text and wasm file for servers that send
# precompressed files. It runs on every make web, so a change to any file
# under web/ reaches the folder.
#
# usage: finish_site.sh SITE_FOLDER ICON_TOOL ONE_FILE_PROGRAM_JS TABLE_TOOL PAGE_CONSTANTS_TOOL
set -euo pipefail
site="$1"
icon_tool="$2"
one_file_program="$3"
table_tool="$4"
constants_tool="$5"
here="$(cd "$(dirname "$0")" && pwd)"

cp "$here/manifest.webmanifest" "$site/"
"$icon_tool" 64 "$site/favicon.png"
"$icon_tool" 192 "$site/icon-192.png"
"$icon_tool" 512 "$site/icon-512.png"
constants="$(mktemp)"
trap 'rm -f "$constants"' EXIT
"$constants_tool" >"$constants"
page=("$here/index.html" "$here/page.css" "$here/page.js" "$constants")
python3 "$here/build_page.py" "${page[@]}" "$site/index.html"
python3 "$here/build_page.py" "${page[@]}" "$site/tamatsuki.html" --one-file "$one_file_program" "$site/favicon.png"

# The teacher's section: the packs in both languages, and one of all 81 tables,
# dated as every packed file is (tools/source_date.sh), so that the same
# source makes the same files and a device keeps those it has.
source "$here/../tools/source_date.sh"
mkdir -p "$site/lesson"
cp "$here/lesson.html" "$site/lesson/index.html"
# The maker's own sentences, from the words tables, before its script.
{ "$constants_tool" maker; cat "$here/pack-maker-page.js"; } >"$site/lesson/pack-maker-page.js"
for language in ja en; do
  "$table_tool" --lang "$language" --pupil-pdf "$site/lesson/pupils-$language.pdf" \
    --pdf "$site/lesson/teacher-$language.pdf"
done
every=()
for width in 1 2 3 4 5 6 7 8 9; do
  for height in 1 2 3 4 5 6 7 8 9; do every+=(--size "${width}x$height"); done
done
"$table_tool" --pdf "$site/lesson/teacher-81-ja.pdf" "${every[@]}"
# Each link says how many pages it prints and how large it is.
for pack in pupils-ja teacher-ja teacher-81-ja pupils-en teacher-en; do
  pdf="$site/lesson/$pack.pdf"
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  kilobytes=$(( ($(wc -c <"$pdf") + 1023) / 1024 ))
  sed -i -e "s/{{pages:$pack}}/$pages/" -e "s/{{size:$pack}}/$kilobytes KB/" "$site/lesson/index.html"
done

# Minified after the one-file page is made from the page's readable form.
node "$here/minify.mjs" "$site/index.html" "$site/tamatsuki.html" "$site/tamatsuki.js" "$site/lesson/index.html" \
  "$site/lesson/pack-maker-page.js"
# Each page's policy, made from its final text.
python3 "$here/content_policy.py" "$site/index.html" "$site/tamatsuki.html" "$site/lesson/index.html"

# Every file of the site goes into the cache's name; the offline copy keeps
# the program's own files from the start, the teacher's section once opened.
program=(tamatsuki.js tamatsuki.wasm manifest.webmanifest favicon.png icon-192.png icon-512.png)
lesson=(lesson/pupils-ja.pdf lesson/teacher-ja.pdf lesson/teacher-81-ja.pdf lesson/pupils-en.pdf lesson/teacher-en.pdf
        lesson/pack-maker-page.js lesson/pack-maker.js)
files=(index.html tamatsuki.html lesson/index.html "${program[@]}" "${lesson[@]}")
hash=$( (cd "$site" && cat "${files[@]}"; cat "$here/sw.js.in") | sha256sum | cut -c1-16)
quoted() { local list; list=$(printf "'%s', " "$@"); echo "${list%, }"; }
sed -e "s/@BUILD_HASH@/$hash/" -e "s|@PROGRAM@|$(quoted "${program[@]}")|" \
    -e "s|@LESSON@|$(quoted "${lesson[@]}")|" "$here/sw.js.in" >"$site/sw.js"

for file in index.html tamatsuki.js tamatsuki.wasm tamatsuki.html manifest.webmanifest sw.js lesson/index.html \
            lesson/pack-maker-page.js lesson/pack-maker.js; do
  gzip -9 -n -k -f "$site/$file"
done
sent=$(cd "$site" && cat index.html.gz tamatsuki.js.gz tamatsuki.wasm.gz | wc -c)
one=$(wc -c <"$site/tamatsuki.html.gz")
echo "The page is in $site (build $hash): $sent bytes sent gzip for index.html, tamatsuki.js and tamatsuki.wasm; tamatsuki.html $one bytes gzip."
