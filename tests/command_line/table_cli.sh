#!/usr/bin/env bash
# tamatsuki-table's command line: help and tables in both languages, the
# teacher's bounce points, the lesson pack's files, refusals, and failures
# to write that must not pass for success.
set -u
table="$(realpath "$1")"
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$table" --help | grep -q "最大公約数" || fail "--help is Japanese by default"
"$table" --help --lang en | grep -q "greatest common divisor" || fail "--help --lang en is English"
[ "$("$table" | wc -l)" -eq 83 ] || fail "the Markdown table should have a header, a rule and 81 rows"
"$table" | head -1 | grep -q "| 横 | たて | 最大公約数 |" || fail "Japanese headings by default"
"$table" --lang en | head -1 | grep -q "| width | height | gcd |" || fail "English headings with --lang en"
[ "$("$table" --csv | wc -l)" -eq 82 ] || fail "the CSV should have a header and 81 rows"
"$table" --size 3x2 --csv | grep -qx "3,2,59,top left,1,1,1,0,4,6,1,6,3" || fail "--size 3x2 --csv"
out=$("$table" --size 3x2)
for point in "| 1 | (2, 2) | 上のかべ |" "| 2 | (3, 1) | 右のかべ |" "| 3 | (2, 0) | 下のかべ |"; do
  grep -qF "$point" <<<"$out" || fail "--size 3x2 lacks '$point'"
done
"$table" --size 3x2 --lang en | grep -qF "| 2 | (3, 1) | right wall |" || fail "--size 3x2 --lang en"
"$table" --size 4x4 | grep -qF "| – | なし |" || fail "a table without bounces says なし"
"$table" --size 12x8 --size 20x20 | grep -qF "| 12 | 8 | 4 | 24 | 左上 | 3 |" || fail "--size 12x8 from the model"

"$table" --pdf "$scratch/pack.pdf" --pupil-pdf "$scratch/pupils.pdf" --size 3x2 --size 12x8 || fail "--pdf failed"
pdfinfo "$scratch/pupils.pdf" | grep -q "Pages: *7" || fail "the pupils' pack of 3x2 and 12x8: one worksheet and the record; the squares crossed; the map, the tables 3 × □, the sorting, the large tables"
pdfinfo "$scratch/pack.pdf" | grep -q "Pages: *21" || fail "the teacher's pack of 3x2 and 12x8: the plan's five, the preparation's three, the pupils' seven, one answer page, the map, two of results, the notes, going further"
pdffonts "$scratch/pack.pdf" | grep -q "IPAex" || fail "the Japanese font is embedded"
for column in width height steps corner top left beeps squares gcd lcm bounces; do
  "$table" --help --lang en | grep -qE "^ +([a-z]+, )*$column[ ,]" || fail "--help --lang en explains the CSV column $column"
  "$table" --help | grep -qE "^ +([a-z]+, )*$column[ ,]" || fail "--help explains the CSV column $column"
done
# The font is found under any locale, whichever of its family names comes first.
while read -r setting; do
  env $setting "$table" --pupil-pdf "$scratch/locale.pdf" --size 3x2 2>"$scratch/err" ||
    fail "under $setting the pack was not made: $(cat "$scratch/err")"
done <<'CASES'
LANG=ja_JP.UTF-8
LC_ALL=ja_JP.UTF-8
FC_LANG=ja
LANG=zh_CN.UTF-8
LANG=C
CASES
mkdir "$scratch/slides"
"$table" --svg "$scratch/slides" --size 3x2 || fail "--svg failed"
[ -s "$scratch/slides/tamatsuki-3x2.svg" ] || fail "--svg wrote no picture"

for bad in "--size 0x2" "--size 21x1" "--size 4294967299x1" "--size -3x2" "--size 3" "--size 3x2x" \
           "--size x2" "--lang fr" "--frobnicate" "--size" "--pdf" "--pupil-pdf" "--svg" "--lang"; do
  "$table" $bad >/dev/null 2>&1; [ $? -eq 2 ] || fail "'$bad' should be refused with status 2"
done
# --size is read as the page's pack maker reads its field (the unit tests hold
# its cases): the ways a keyboard writes a size, each table once, a pack's worth.
for written in "3×2" "３x２" "３ｘ２" "3 x 2"; do
  "$table" --size "$written" --csv | grep -qx "3,2,59,top left,1,1,1,0,4,6,1,6,3" ||
    fail "--size '$written' is not 3 x 2"
done
many=(); for w in 1 2 3 4 5 6 7 8 9; do for h in 1 2 3 4 5 6 7 8 9 10; do many+=(--size "${w}x$h"); done; done
while IFS='|' read -r args says; do
  eval "set -- $args"
  out=$("$table" "$@" --pdf "$scratch/refused.pdf" 2>&1); status=$?
  [ $status -eq 2 ] && grep -qF "$says" <<<"$out" && [ ! -e "$scratch/refused.pdf" ] ||
    fail "'$args' should be refused with status 2 saying '$says', gave $status: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "'$args' is refused in more than one line: $out"
done <<'CASES'
--size 3x2 --size 3x2|3 × 2 が 2 回書かれています
--size 3x2 --size "4x5 3X2"|3 × 2 が 2 回書かれています
--size ""|「」は台の大きさではありません
--size 3x2 --lang en --size 3x|"3x" is no table size
"${many[@]}"|81 こまで
--size "$(printf 'a%.0s' $(seq 5000))"|「aaaaaaaaaaaaaaaaaaaa…」は台の大きさではありません
CASES
# Messages in the chosen language; a flag without its value is named; an empty path is no path.
"$table" --frobnicate 2>&1 | grep -q "知らない引数" || fail "errors are Japanese by default"
"$table" --frobnicate --lang en 2>&1 | grep -q "unknown argument" || fail "errors are English with --lang en"
"$table" --size 2>&1 | grep -q -- "--size には値が要ります" || fail "--size without a value names --size"
for flag in --pdf --pupil-pdf --svg; do
  out=$("$table" $flag "" 2>&1); status=$?
  [ $status -eq 2 ] && grep -q -- "$flag" <<<"$out" || fail "$flag '' should be refused naming $flag, gave $status: $out"
done
# What is echoed cannot drive the terminal: control characters and bad UTF-8 are escaped.
out=$("$table" $'\e[2J\nx\xff' 2>&1)
grep -qF '\x1B[2J\x0Ax\xFF' <<<"$out" || fail "the argument is echoed escaped: $out"
out=$("$table" $'\xC0\x9B2J' 2>&1)
grep -qF '\xC0\x9B2J' <<<"$out" || fail "an overlong form is echoed escaped: $out"
[ "$(printf '%s' "$out" | tr -d -c '\033' | wc -c)" -eq 0 ] || fail "an escape character reached the terminal"

# A path in a message is escaped as an argument is, and the system's refusal is
# in the chosen language.
out=$("$table" --pupil-pdf "$(printf 'missing\n\033[2J\033[31mforged/x.pdf')" 2>&1)
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "a path with a line break forged a line: $out"
grep -qF 'missing\x0A\x1B[2J\x1B[31mforged/x.pdf' <<<"$out" || fail "the path is not escaped: $out"
[ "$(printf '%s' "$out" | tr -d -c '\033' | wc -c)" -eq 0 ] || fail "an escape character of a path reached the terminal"
long="$scratch/$(printf 'n%.0s' $(seq 300)).pdf"
while read -r lang cause; do
  out=$("$table" --lang "$lang" --pdf "$long" 2>&1)
  grep -qF "$cause" <<<"$out" || fail "--lang $lang: a 300-byte name's refusal is not '$cause': $out"
done <<'CASES'
ja そのファイル名は長すぎます
en the file name is too long
CASES
while IFS='|' read -r lang says; do
  out=$("$table" --lang "$lang" 2>&1 >/dev/full)
  grep -qF "$says" <<<"$out" || fail "--lang $lang: >/dev/full is not said as '$says': $out"
done <<'CASES'
ja|ディスクに空きがありません
en|no space
CASES
# A closed standard output is said in words, not by its number.
while IFS='|' read -r lang says; do
  out=$("$table" --lang "$lang" 2>&1 >&-); status=$?
  [ $status -eq 1 ] && grep -qF "$says" <<<"$out" || fail "--lang $lang: >&- gave $status, said: $out"
done <<'CASES'
ja|出力が閉じられています
en|the output is closed
CASES

# Command lines that would lose or leak a file are refused before anything is
# written (status 2, one line naming what clashes, in the chosen language).
mkdir "$scratch/refused"
ln -s . "$scratch/refused/here"
while IFS='|' read -r what args says; do
  eval "set -- $args"
  epoch=""; case "$what" in "SOURCE_DATE_EPOCH past"*) epoch=253402300800;; SOURCE_DATE_EPOCH*) epoch="1.5e9";; esac
  out=$(cd "$scratch/refused" && SOURCE_DATE_EPOCH="$epoch" "$table" "$@" 2>&1 >/dev/null); status=$?
  [ "$status" -eq 2 ] || fail "$what: status $status, not 2: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && grep -qF -- "$says" <<<"$out" || fail "$what: said '$out', not '$says'"
  [ -z "$(ls -A "$scratch/refused" | grep -v '^here$')" ] || fail "$what: wrote $(ls -A "$scratch/refused")"
done <<'CASES'
one file for both packs|--pdf x.pdf --pupil-pdf x.pdf|--pdf と --pupil-pdf に同じファイル x.pdf
one file by two names|--pdf ./x.pdf --pupil-pdf ../refused/x.pdf|同じファイル
one file through a linked folder|--pdf x.pdf --pupil-pdf here/x.pdf|同じファイル
a pack into the pictures' folder name|--pdf out --svg out|--pdf と --svg に同じファイル
in English|--lang en --pdf x.pdf --pupil-pdf x.pdf|--pdf and --pupil-pdf name the same file, x.pdf
the pupils' pack among the pictures|--svg here --pupil-pdf tamatsuki-3x2.svg --size 3x2|--pupil-pdf と --svg に同じファイル
the teacher's pack among the default tables' pictures|--pdf tamatsuki-6x4.svg --svg .|--pdf と --svg に同じファイル
standard output by two names|--pdf /dev/stdout --pupil-pdf /proc/self/fd/1|同じファイル
--pdf twice|--pdf a.pdf --pdf b.pdf|--pdf が 2 回あります
--pupil-pdf twice|--pupil-pdf a.pdf --pupil-pdf b.pdf|--pupil-pdf が 2 回あります
--svg twice, in English|--lang en --svg a --svg b|--svg is given twice
--csv with --pdf|--csv --pdf a.pdf|--csv は表を書き出すだけ
--csv with --svg, in English|--svg . --csv --lang en|--csv prints the table alone
--lang twice|--lang ja --lang en|--lang が 2 回あります
--lang twice, the first one English|--lang en --lang ja|--lang is given twice
SOURCE_DATE_EPOCH that is no count of seconds|--pdf x.pdf|SOURCE_DATE_EPOCH は 1970 年
SOURCE_DATE_EPOCH past the year 9999|--pdf x.pdf|9999 年の終わりまで
CASES
# Standard output or error, by a name of their own, is the file the shell sent
# them to: refused as that file, which is left as the shell made it.
while IFS='|' read -r what args; do
  eval "set -- $args"
  rm -f "$scratch/refused/out.pdf"
  (cd "$scratch/refused" && "$table" "$@" >out.pdf 2>>out.pdf); status=$?
  [ "$status" -eq 2 ] || fail "$what: status $status, not 2"
  ! grep -q "%PDF" "$scratch/refused/out.pdf" || fail "$what: a pack went into the file"
done <<'CASES'
the pupils' file as standard output|--lang en --pupil-pdf out.pdf --pdf /dev/stdout
standard output by two names, to a file|--pupil-pdf /dev/stdout --pdf /dev/fd/1
standard output and error, to one file|--pupil-pdf /dev/stdout --pdf /dev/stderr
CASES
rm -f "$scratch/refused/out.pdf"

# Standard output, by whichever name leads there, is written straight into
# what the shell set up (a file, a pipe), never replaced, for root too. (A
# link of the test's own stands for /dev/stdout, which a build with this
# fault would replace for the whole machine when run as root.)
ln -s /proc/self/fd/1 "$scratch/stdout"
for name in "$scratch/stdout" /dev/fd/1 /proc/self/fd/1; do
  "$table" --pupil-pdf "$name" >"$scratch/out.pdf" 2>"$scratch/err" || fail "--pupil-pdf $name > file: $(cat "$scratch/err")"
  head -c 5 "$scratch/out.pdf" | grep -q "%PDF-" || fail "--pupil-pdf $name > file did not reach the file"
  [ -L "$scratch/stdout" ] || fail "--pupil-pdf $name replaced the link to standard output"
  "$table" --pupil-pdf "$name" 2>"$scratch/err" | head -c 5 | grep -q "%PDF-" ||
    fail "--pupil-pdf $name | did not reach the pipe: $(cat "$scratch/err")"
done

# --svg into a folder that is not there fails as --pdf does, and makes none;
# said before anything is written, so that the packs asked with it are left
# as they were.
out=$("$table" --svg "$scratch/none/slides" --lang en 2>&1); status=$?
[ "$status" -eq 1 ] && grep -qF "no such folder" <<<"$out" && [ ! -e "$scratch/none" ] ||
  fail "--svg into a missing folder: status $status, $out"
echo "last week's pack" >"$scratch/keep.pdf"
"$table" --pdf "$scratch/keep.pdf" --svg "$scratch/none" 2>/dev/null; status=$?
[ "$status" -eq 1 ] && [ "$(cat "$scratch/keep.pdf")" = "last week's pack" ] ||
  fail "--pdf with --svg into a missing folder: status $status, and the pack was replaced"

# The same source, the same bytes: SOURCE_DATE_EPOCH dates the packs.
for run in 1 2; do
  SOURCE_DATE_EPOCH=1700000000 "$table" --pdf "$scratch/dated-$run.pdf" --size 3x2 || fail "a dated pack"
  [ "$run" -eq 1 ] && sleep 1.1
done
cmp -s "$scratch/dated-1.pdf" "$scratch/dated-2.pdf" || fail "two packs of one source a second apart differ"
pdfinfo "$scratch/dated-1.pdf" | grep -q "CreationDate: *Tue Nov 14 22:13:20 2023" ||
  fail "the pack is not dated by SOURCE_DATE_EPOCH: $(pdfinfo "$scratch/dated-1.pdf" | grep Date)"

# A reader that has gone before the output comes (its end of the pipe closed
# first, as a pager quit at once leaves it): one sentence and status 1, for
# the table and for a pack sent to standard output.
closed_pipe() {
  python3 - "$@" <<'PY'
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
run = subprocess.run(sys.argv[1:], stdout=write, stderr=subprocess.PIPE)
sys.stdout.write(f"{run.returncode}\n{run.stderr.decode()}")
PY
}
while IFS='|' read -r what args says; do
  eval "set -- $args"
  out=$(closed_pipe "$table" "$@")
  [ "$(head -1 <<<"$out")" = 1 ] || fail "$what into a closed pipe: status $(head -1 <<<"$out")"
  [ "$(tail -n +2 <<<"$out" | wc -l)" -eq 1 ] && grep -qF "$says" <<<"$out" ||
    fail "$what into a closed pipe said: $out"
done <<'CASES'
the table|--csv|出力を読むプログラムが先に終わりました
the table, in English|--lang en|the program reading the output has ended
a pack|--pupil-pdf /dev/stdout|/dev/stdout を書き込めません
CASES

# A full disk, a closed output: one sentence and status 1.
"$table" >/dev/full 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail ">/dev/full gave status $status: $(cat "$scratch/err")"
"$table" >&- 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] || fail ">&- gave status $status"
"$table" --pdf /dev/full 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] || fail "--pdf /dev/full gave status $status"
"$table" --pdf "$scratch/none/such/pack.pdf" 2>"$scratch/err"; status=$?
[ "$status" -eq 1 ] || fail "--pdf into a missing folder gave status $status"
echo "table command line test passed"
