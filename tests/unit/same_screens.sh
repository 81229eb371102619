#!/usr/bin/env bash
# The web page's glyph set draws every screen as the whole font does.
# usage: same_screens.sh SCREENS_DUMP SCREENS_DUMP_TEXTS_FONT
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" "$scratch/full"
"$2" "$scratch/texts"
if ! cmp "$scratch/full" "$scratch/texts"; then
  echo "FAIL: a screen differs between the whole font and the web page's glyph set"
  exit 1
fi
echo "the same screens, byte for byte"
