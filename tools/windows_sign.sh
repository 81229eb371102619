#!/usr/bin/env bash
# Signs a Windows file in place with Authenticode (osslsigncode), when
# TAMATSUKI_SIGN_CERT (a PEM certificate, or chain) and TAMATSUKI_SIGN_KEY
# (its PEM key) are given; without them the file is left unsigned. The
# signing time is SOURCE_DATE_EPOCH, so that a signed rebuild is the same too.
# usage: windows_sign.sh FILE DESCRIPTION
set -euo pipefail
file="$1"
description="$2"
if [ -z "${TAMATSUKI_SIGN_CERT:-}" ] && [ -z "${TAMATSUKI_SIGN_KEY:-}" ]; then
  exit 0
fi
if [ -z "${TAMATSUKI_SIGN_CERT:-}" ] || [ -z "${TAMATSUKI_SIGN_KEY:-}" ]; then
  echo "windows_sign.sh: signing takes both TAMATSUKI_SIGN_CERT and TAMATSUKI_SIGN_KEY." >&2
  exit 1
fi
source "$(dirname "$0")/source_date.sh"
osslsigncode sign -certs "$TAMATSUKI_SIGN_CERT" -key "$TAMATSUKI_SIGN_KEY" -h sha256 \
  -n "$description" -st "$SOURCE_DATE_EPOCH" -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"
echo "Signed $file."
