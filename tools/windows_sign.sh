#!/usr/bin/env bash
# Signs a Windows file in place with Authenticode (osslsigncode), when
# TAMATSUKI_SIGN_CERT (a PEM certificate, or chain, the signer's first) and
# TAMATSUKI_SIGN_KEY are given; without them the file is left unsigned.
#
# The key is a PEM file, or a pkcs11: URI of a key on a token or HSM (as
# publicly trusted code-signing keys must be), reached through the token's
# PKCS#11 module, TAMATSUKI_SIGN_PKCS11_MODULE, and OpenSSL's pkcs11 engine.
# The token's PIN is read from the file TAMATSUKI_SIGN_PIN_FILE, never taken
# on a command line, where any user could read it.
#
# The signing time is SOURCE_DATE_EPOCH, or the certificate's notBefore where
# that comes later (no signature predates its certificate), so that a signed
# rebuild is the same too. With TAMATSUKI_SIGN_TIMESTAMP, an RFC 3161
# timestamp server's URL, the signature is also timestamped there, and
# stays valid after the certificate expires; the bytes then differ each time.
# usage: windows_sign.sh FILE DESCRIPTION
set -euo pipefail
file="$1"
description="$2"
cert="${TAMATSUKI_SIGN_CERT:-}"
key="${TAMATSUKI_SIGN_KEY:-}"
fail() { echo "windows_sign.sh: $*" >&2; exit 1; }
if [ -z "$cert" ] && [ -z "$key" ]; then
  exit 0
fi
if [ -z "$cert" ] || [ -z "$key" ]; then
  fail "signing takes both TAMATSUKI_SIGN_CERT and TAMATSUKI_SIGN_KEY."
fi
source "$(dirname "$0")/source_date.sh"
signer=(-key "$key")
if [[ "$key" == pkcs11:* ]]; then
  module="${TAMATSUKI_SIGN_PKCS11_MODULE:-}"
  [ -n "$module" ] || fail "a pkcs11: key takes its token's module in TAMATSUKI_SIGN_PKCS11_MODULE."
  engines=$(openssl version -e | sed -n 's/^ENGINESDIR: "\(.*\)"$/\1/p')
  [ -f "$engines/pkcs11.so" ] || fail "OpenSSL's pkcs11 engine is missing (apt-get install libengine-pkcs11-openssl)."
  signer=(-pkcs11engine "$engines/pkcs11.so" -pkcs11module "$module" -key "$key")
  if [ -n "${TAMATSUKI_SIGN_PIN_FILE:-}" ]; then
    signer+=(-readpass "$TAMATSUKI_SIGN_PIN_FILE")
  fi
fi
not_before=$(date -u -d "$(openssl x509 -in "$cert" -noout -startdate | cut -d= -f2)" +%s) ||
  fail "$cert holds no certificate."
signed_at=$(( SOURCE_DATE_EPOCH > not_before ? SOURCE_DATE_EPOCH : not_before ))
stamp=()
if [ -n "${TAMATSUKI_SIGN_TIMESTAMP:-}" ]; then
  stamp=(-ts "$TAMATSUKI_SIGN_TIMESTAMP")
fi
rm -f "$file.signed"
osslsigncode sign -certs "$cert" "${signer[@]}" -h sha256 -n "$description" -st "$signed_at" \
  "${stamp[@]}" -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"
echo "Signed $file${stamp:+, timestamped by $TAMATSUKI_SIGN_TIMESTAMP}."
