#!/usr/bin/env bash
# tamatsuki-table's command line: help and tables in both languages, the
# teacher's bounce points, the lesson pack's files, refusals, and failures
# to write that must not pass for success.
set -u
table="$1"
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$table" --help | grep -q "最大公約数" || fail "--help is Japanese by default"
"$table" --help --lang en | grep -q "greatest common divisor" || fail "--help --lang en is English"
[ "$("$table" | wc -l)" -eq 83 ] || fail "the Markdown table should have a header, a rule and 81 rows"
"$table" | head -1 | grep -q "| 横 | 縦 | 最大公約数 |" || fail "Japanese headings by default"
"$table" --lang en | head -1 | grep -q "| width | height | gcd |" || fail "English headings with --lang en"
[ "$("$table" --csv | wc -l)" -eq 82 ] || fail "the CSV should have a header and 81 rows"
"$table" --size 3x2 --csv | grep -qx "3,2,59,top left,1,1,1,0,4,6,1,6,3" || fail "--size 3x2 --csv"
out=$("$table" --size 3x2)
for point in "| 1 | (2, 2) | 上の壁 |" "| 2 | (3, 1) | 右の壁 |" "| 3 | (2, 0) | 下の壁 |"; do
  grep -qF "$point" <<<"$out" || fail "--size 3x2 lacks '$point'"
done
"$table" --size 3x2 --lang en | grep -qF "| 2 | (3, 1) | right wall |" || fail "--size 3x2 --lang en"
"$table" --size 12x8 --size 20x20 | grep -qF "| 12 | 8 | 4 | 24 | 左上 | 3 |" || fail "--size 12x8 from the model"

"$table" --pdf "$scratch/pack.pdf" --size 3x2 --size 12x8 || fail "--pdf failed"
pdfinfo "$scratch/pack.pdf" | grep -q "Pages: *4" || fail "a pack of 3x2 and 12x8 should have four pages"
pdffonts "$scratch/pack.pdf" | grep -q "IPAex" || fail "the Japanese font is embedded"
"$table" --svg "$scratch/slides" --size 3x2 || fail "--svg failed"
[ -s "$scratch/slides/tamatsuki-3x2.svg" ] || fail "--svg wrote no picture"

for bad in "--size 0x2" "--size 21x1" "--size 4294967299x1" "--size -3x2" "--size 3" "--size 3x2x" \
           "--size x2" "--lang fr" "--frobnicate"; do
  "$table" $bad >/dev/null 2>&1; [ $? -eq 2 ] || fail "'$bad' should be refused with status 2"
done

# A full disk, a closed output, a reader gone with SIGPIPE ignored: one sentence and status 1.
"$table" >/dev/full 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail ">/dev/full gave status $status: $(cat "$scratch/err")"
"$table" >&- 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] || fail ">&- gave status $status"
( trap '' PIPE; "$table" 2>"$scratch/err"; echo $? >"$scratch/status" ) | true
[ "$(cat "$scratch/status")" -eq 1 ] || fail "a reader gone, SIGPIPE ignored, gave status $(cat "$scratch/status")"
"$table" --pdf /dev/full 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] || fail "--pdf /dev/full gave status $status"
"$table" --pdf "$scratch/none/such/pack.pdf" 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] || fail "--pdf into a missing folder gave status $status"
echo "table command line test passed"
