#!/usr/bin/env bash
# tamatsuki-table's command line: help, the two forms, and refusals.
set -u
table="$1"
fail() { echo "FAIL: $*"; exit 1; }
"$table" --help | grep -q "greatest common divisor" || fail "--help lacks the English explanation"
"$table" --help | grep -q "最大公約数" || fail "--help lacks the Japanese explanation"
[ "$("$table" | wc -l)" -eq 83 ] || fail "the Markdown table should have a header, a rule and 81 rows"
[ "$("$table" --csv | wc -l)" -eq 82 ] || fail "the CSV should have a header and 81 rows"
"$table" --size 3x2 --csv | grep -qx "3,2,59,top left,1,1,1,0,4,6" || fail "--size 3x2 --csv"
for bad in "--size 0x2" "--size 10x1" "--size 3" "--size 3x2x" "--frobnicate"; do
  "$table" $bad >/dev/null 2>&1; [ $? -eq 2 ] || fail "'$bad' should be refused with status 2"
done
echo "table command line test passed"
