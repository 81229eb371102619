#!/usr/bin/env bash
# tamatsuki-table's files are written whole or not at all: on a full disk, at
# a size limit, into a folder it may not write, the previous file stays as it
# was and no temporary file is left; a symbolic link is never replaced, one
# that leads nowhere or that another user planted in a shared folder is
# refused; --svg writes all its pictures or none; with
# no font for the packs it says which package to install and writes nothing.
#
# usage: table_files.sh TABLE_TOOL [full-disk | read-only | other-users | bind-mount | private-dev]
# The named cases need a tmpfs or a bind mount, or root and a user to drop
# to; each is a test of its own, skipped (exit 77) where the machine has no
# way to make it.
set -u
table="$(realpath "$1")"
part="${2:-}"
fail() { echo "FAIL: $*"; exit 1; }
scratch=$(mktemp -d)
trap 'umount "$scratch/small" "$scratch/bind" 2>/dev/null; rm -rf "$scratch"' EXIT

# The folder holds exactly the files named, the previous one untouched.
only() {
  local folder="$1"; shift
  [ "$(cd "$folder" && ls -A | sort | tr '\n' ' ')" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] ||
    fail "$folder holds $(cd "$folder" && ls -A | tr '\n' ' '), not just $*"
}
# One line on stderr that names the file, and status 1.
refused() {
  local what="$1" status="$2" err="$3" file="$4"
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
  [ "$(wc -l <"$err")" -eq 1 ] || fail "$what: not one line: $(cat "$err")"
  grep -qF "$file" "$err" || fail "$what: the message does not name $file: $(cat "$err")"
}

case "$part" in
  full-disk)
    # A full disk: a 24 KB tmpfs, where this may mount one.
    mkdir "$scratch/small"
    mount -t tmpfs -o size=24k tmpfs "$scratch/small" 2>/dev/null ||
      { echo "skipped: no tmpfs can be mounted here for a full disk"; exit 77; }
    echo old >"$scratch/small/pack.pdf"
    "$table" --pdf "$scratch/small/pack.pdf" --lang en 2>"$scratch/err"; status=$?
    refused "--pdf on a full disk" "$status" "$scratch/err" "$scratch/small/pack.pdf"
    grep -q "no space" "$scratch/err" || fail "the cause is not the full disk: $(cat "$scratch/err")"
    [ "$(cat "$scratch/small/pack.pdf")" = old ] || fail "the previous pack was changed on a full disk"
    only "$scratch/small" pack.pdf
    umount "$scratch/small"
    exit 0 ;;
  read-only)
    # A folder the user may not write into, as a user who has no rights there.
    [ "$(id -u)" -ne 0 ] || setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null ||
      { echo "skipped: the rights cannot be dropped here for a read-only folder"; exit 77; }
    as_user() { if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; else "$@"; fi; }
    mkdir -p "$scratch/shared/locked"
    chmod 755 "$scratch" "$scratch/shared"
    echo old >"$scratch/shared/locked/pack.pdf"
    chmod 555 "$scratch/shared/locked"
    as_user "$table" --pdf "$scratch/shared/locked/pack.pdf" --lang en 2>"$scratch/err"; status=$?
    refused "--pdf into a read-only folder" "$status" "$scratch/err" "$scratch/shared/locked/pack.pdf"
    grep -q "permission denied" "$scratch/err" || fail "the cause is not the rights: $(cat "$scratch/err")"
    [ "$(cat "$scratch/shared/locked/pack.pdf")" = old ] || fail "the read-only folder's pack was changed"
    only "$scratch/shared/locked" pack.pdf
    chmod 755 "$scratch/shared/locked"
    exit 0 ;;
  other-users)
    # Another user's file, and a group the writer is not in.
    [ "$(id -u)" -eq 0 ] && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null ||
      { echo "skipped: needs root and a user to drop to"; exit 77; }
    mkdir -m 1777 "$scratch/others"
    chmod 755 "$scratch"
    # Root rewriting another user's private pack leaves it theirs.
    echo old >"$scratch/others/theirs.pdf"
    chown nobody:nogroup "$scratch/others/theirs.pdf"
    chmod 600 "$scratch/others/theirs.pdf"
    "$table" --pdf "$scratch/others/theirs.pdf" || fail "root writing over another user's pack failed"
    [ "$(stat -c %U:%G:%a "$scratch/others/theirs.pdf")" = nobody:nogroup:600 ] ||
      fail "another user's 600 pack came back $(stat -c %U:%G:%a "$scratch/others/theirs.pdf") after root"
    # The group cannot be kept: its read bit goes, not to a new group, and
    # the others' goes with it.
    for mode in 640 664; do
      echo old >"$scratch/others/staff.pdf"
      chown nobody:root "$scratch/others/staff.pdf"
      chmod $mode "$scratch/others/staff.pdf"
      setpriv --reuid=nobody --regid=nogroup --clear-groups "$table" --pdf "$scratch/others/staff.pdf" ||
        fail "nobody writing over their pack failed"
      [ "$(stat -c %U:%G:%a "$scratch/others/staff.pdf")" = nobody:nogroup:600 ] ||
        fail "a $mode pack whose group cannot be kept came back $(stat -c %U:%G:%a "$scratch/others/staff.pdf")"
    done
    # A link another user planted in the shared folder decides nothing: the
    # teacher's pack is refused, and the file it leads to stays as it was.
    echo "someone's notes" >"$scratch/notes.txt"
    ln -s "$scratch/notes.txt" "$scratch/others/answers.pdf"
    chown -h nobody:nogroup "$scratch/others/answers.pdf"
    "$table" --pdf "$scratch/others/answers.pdf" --lang en 2>"$scratch/err"; status=$?
    refused "--pdf over a link planted by another user" "$status" "$scratch/err" "$scratch/others/answers.pdf"
    [ "$(cat "$scratch/notes.txt")" = "someone's notes" ] || fail "the planted link's file was written"
    [ -L "$scratch/others/answers.pdf" ] || fail "the planted link was replaced"
    # So does one planted as a folder of the path, in a folder open to all
    # without the sticky bit, where the kernel does not look.
    mkdir -m 777 "$scratch/open" && mkdir "$scratch/mine"
    ln -s "$scratch/mine" "$scratch/open/packs"
    chown -h nobody:nogroup "$scratch/open/packs"
    "$table" --pdf "$scratch/open/packs/answers.pdf" --lang en 2>"$scratch/err"; status=$?
    refused "--pdf through a folder link planted by another user" "$status" "$scratch/err" \
      "$scratch/open/packs/answers.pdf"
    [ -z "$(ls -A "$scratch/mine")" ] || fail "a file was written through the planted folder link"
    exit 0 ;;
  private-dev)
    # Standard output closed, as root, in a /dev of the test's own: its name
    # leads nowhere, and the link stays.
    [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null ||
      { echo "skipped: needs root and a mount namespace for a /dev of its own"; exit 77; }
    unshare -m --propagation private sh -c '
      mount -t tmpfs tmpfs /dev && ln -s /proc/self/fd/1 /dev/stdout || exit 77
      "$1" --pdf /dev/stdout --lang en >&- 2>"$2/err"; status=$?
      [ -L /dev/stdout ] || { echo "FAIL: /dev/stdout was replaced"; exit 1; }
      [ "$status" -eq 1 ] || { echo "FAIL: status $status, not 1"; exit 1; }
      grep -qF "the link leads to no file" "$2/err" || { echo "FAIL: said $(cat "$2/err")"; exit 1; }
    ' sh "$table" "$scratch"
    exit $? ;;
  bind-mount)
    # One folder under two paths is one folder.
    mkdir "$scratch/real" "$scratch/bind"
    mount --bind "$scratch/real" "$scratch/bind" 2>/dev/null || { echo "skipped: no bind mount can be made here"; exit 77; }
    "$table" --pupil-pdf "$scratch/bind/a.pdf" --pdf "$scratch/real/a.pdf" 2>"$scratch/err"; status=$?
    umount "$scratch/bind"
    [ "$status" -eq 2 ] || fail "one file through a bind mount gave status $status: $(cat "$scratch/err")"
    grep -qF "同じファイル" "$scratch/err" || fail "one file through a bind mount: $(cat "$scratch/err")"
    [ -z "$(ls -A "$scratch/real")" ] || fail "the refused run wrote $(ls -A "$scratch/real")"
    exit 0 ;;
esac

# A size limit (the program ignores SIGXFSZ and reports the error).
mkdir "$scratch/limit"
echo old >"$scratch/limit/pack.pdf"
(ulimit -f 20; "$table" --pdf "$scratch/limit/pack.pdf" 2>"$scratch/err"); status=$?
refused "--pdf at a 20 KB limit" "$status" "$scratch/err" "$scratch/limit/pack.pdf"
grep -q "larger\|大きすぎ" "$scratch/err" || fail "the cause is not the size: $(cat "$scratch/err")"
[ "$(cat "$scratch/limit/pack.pdf")" = old ] || fail "the previous pack was changed at the size limit"
only "$scratch/limit" pack.pdf

# A symbolic link is never replaced: the file it leads to is written, and
# keeps its permissions. A link that leads nowhere is refused, and makes no file.
mkdir "$scratch/links"
echo old >"$scratch/links/real.pdf"
chmod 600 "$scratch/links/real.pdf"
ln -s real.pdf "$scratch/links/link.pdf"
ln -s missing.pdf "$scratch/links/dangling.pdf"
"$table" --pdf "$scratch/links/link.pdf" || fail "writing through a link failed"
[ -L "$scratch/links/link.pdf" ] || fail "the link was replaced"
head -c 5 "$scratch/links/real.pdf" | grep -q "%PDF-" || fail "the link's file did not get the pack"
[ "$(stat -c %a "$scratch/links/real.pdf")" = 600 ] ||
  fail "the link's 600 file came back $(stat -c %a "$scratch/links/real.pdf")"
"$table" --pupil-pdf "$scratch/links/dangling.pdf" --lang en 2>"$scratch/err"; status=$?
refused "--pupil-pdf over a link that leads nowhere" "$status" "$scratch/err" "$scratch/links/dangling.pdf"
grep -qF "the link leads to no file" "$scratch/err" || fail "the cause is not the link: $(cat "$scratch/err")"
[ -L "$scratch/links/dangling.pdf" ] || fail "the dangling link was replaced"
only "$scratch/links" real.pdf link.pdf dangling.pdf

# --svg: all pictures or none of the new ones.
mkdir "$scratch/slides"
echo old >"$scratch/slides/tamatsuki-3x2.svg"
(ulimit -f 20; "$table" --svg "$scratch/slides" --size 3x2 --size 20x19 2>"$scratch/err"); status=$?
refused "--svg at a 20 KB limit" "$status" "$scratch/err" "tamatsuki-20x19.svg"
[ "$(cat "$scratch/slides/tamatsuki-3x2.svg")" = old ] || fail "--svg replaced one picture of two"
only "$scratch/slides" tamatsuki-3x2.svg

# A file written over keeps its permissions and its group.
mkdir "$scratch/kept"
echo old >"$scratch/kept/answers.pdf"
chmod 600 "$scratch/kept/answers.pdf"
group=$(id -gn)
if [ "$(id -u)" -eq 0 ]; then group=nogroup; else group=$(id -Gn | tr ' ' '\n' | tail -1); fi
chgrp "$group" "$scratch/kept/answers.pdf"
"$table" --pdf "$scratch/kept/answers.pdf" || fail "writing over a 0600 pack failed"
[ "$(stat -c %a "$scratch/kept/answers.pdf")" = 600 ] ||
  fail "a 0600 pack came back $(stat -c %a "$scratch/kept/answers.pdf")"
[ "$(stat -c %G "$scratch/kept/answers.pdf")" = "$group" ] ||
  fail "the pack's group $group came back $(stat -c %G "$scratch/kept/answers.pdf")"
(umask 027; "$table" --pupil-pdf "$scratch/kept/new.pdf") || fail "a new pack failed"
[ "$(stat -c %a "$scratch/kept/new.pdf")" = 640 ] || fail "a new pack under umask 027 is $(stat -c %a "$scratch/kept/new.pdf")"
# Never wider than the user's mask gives: a file left open to all, or a link
# to one (as another user may plant in a shared folder), opens no pack.
echo old >"$scratch/kept/open.pdf"
chmod 666 "$scratch/kept/open.pdf"
ln -s open.pdf "$scratch/kept/bait.pdf"
for name in open.pdf bait.pdf; do
  chmod 666 "$scratch/kept/open.pdf"
  (umask 077; "$table" --pdf "$scratch/kept/$name") || fail "writing over $name failed"
  [ "$(stat -c %a "$scratch/kept/open.pdf")" = 600 ] ||
    fail "over a 666 file by $name under umask 077 the pack is $(stat -c %a "$scratch/kept/open.pdf")"
done

# The longest name a folder holds can be written.
long=$(printf 'p%.0s' $(seq 251)).pdf
"$table" --pupil-pdf "$scratch/kept/$long" 2>"$scratch/err" || fail "a 255-byte name: $(cat "$scratch/err")"
[ -s "$scratch/kept/$long" ] || fail "the 255-byte name was not written"
only "$scratch/kept" answers.pdf new.pdf open.pdf bait.pdf "$long"

# Stopped by a signal at any moment, it leaves no temporary file and ends as the signal would.
# (Job control, so that a job in the background does not ignore SIGINT.)
mkdir "$scratch/stopped"
stopped=0
set -m
# The largest pack there is: the most tables, each of the largest sides.
every=(); for w in $(seq 12 20); do for h in $(seq 12 20); do every+=(--size "${w}x$h"); done; done
ulimit -c 0  # QUIT would leave a core
for signal in INT TERM HUP QUIT; do
  for delay in 0.05 0.1 0.15 0.2 0.25 0.3 0.35 0.4 0.5 0.6; do
    "$table" --pdf "$scratch/stopped/pack.pdf" "${every[@]}" &
    pid=$!
    sleep "$delay"
    kill -s "$signal" "$pid" 2>/dev/null
    { wait "$pid"; status=$?; } 2>/dev/null
    [ "$status" -eq 0 ] || [ "$status" -eq $((128 + $(kill -l "$signal"))) ] ||
      fail "SIG$signal after $delay s ended with status $status"
    leftover=$(cd "$scratch/stopped" && ls -A | grep -v '^pack\.pdf$')
    [ -z "$leftover" ] || fail "SIG$signal after $delay s left $leftover"
    [ "$status" -eq 0 ] || stopped=$((stopped + 1))
  done
done
set +m
[ "$stopped" -ge 14 ] || fail "only $stopped of 40 runs were stopped by their signal"

# A folder as the target, and a folder that is not there.
mkdir "$scratch/folder.pdf"
"$table" --pdf "$scratch/folder.pdf" --lang en 2>"$scratch/err"; status=$?
refused "--pdf onto a folder" "$status" "$scratch/err" "$scratch/folder.pdf"
grep -q "folder" "$scratch/err" || fail "the cause is not the folder: $(cat "$scratch/err")"
"$table" --pdf "$scratch/none/such.pdf" 2>"$scratch/err"; status=$?
refused "--pdf into a missing folder" "$status" "$scratch/err" "$scratch/none/such.pdf"

# No font: one sentence naming the font and its package, no file.
mkdir "$scratch/nofont"
cat >"$scratch/nofont/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>FOLDER/cache</cachedir></fontconfig>
CONF
sed -i "s|FOLDER|$scratch/nofont|" "$scratch/nofont/fonts.conf"
for flag in --pdf --pupil-pdf --svg; do
  FONTCONFIG_FILE="$scratch/nofont/fonts.conf" "$table" $flag "$scratch/nofont/out" 2>"$scratch/err"; status=$?
  [ "$status" -eq 1 ] || fail "$flag with no font gave status $status"
  grep -q "IPAex" "$scratch/err" && grep -q "fonts-ipaexfont-gothic" "$scratch/err" ||
    fail "$flag with no font does not name the font and its package: $(cat "$scratch/err")"
  [ ! -e "$scratch/nofont/out" ] || fail "$flag with no font wrote a file"
done
echo "table files test passed"
