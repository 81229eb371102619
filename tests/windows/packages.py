#!/usr/bin/python3
"""The Windows files as IT receives them: the same source packs the same
bytes (the exe, the zip and the MSI, signed or not, packed again seconds
later: the coarsest clock the formats hold is the zip's two seconds); a
certificate given signs the exe before it is packed and the MSI after,
with its key in a file or on a PKCS#11 token (SoftHSM), never dated
before the certificate, and osslsigncode verifies both against it; a
timestamp server given (one of the test's own, answering as RFC 3161
says) timestamps them, and they still verify after the certificate has
expired, as an unstamped signature does not; the MSI has one product code
for one version, which the README gives; its summary speaks the database's
language and code page and names the one publisher; the shortcut has a
description and the program's AppUserModelID.

usage: packages.py WINDOWS_BUILD_FOLDER VERSION
"""
import email.utils
import hashlib
import http.server
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

import olefile

import checks
from checks import check

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
PUBLISHER = "玉突きプロジェクト"


def summary(msi):
    """The summary's properties that IT's tools read: code page, author, template, package code."""
    with olefile.OleFileIO(msi) as ole:
        stream = ole.openstream("\x05SummaryInformation").read()
    section = struct.unpack_from("<I", stream, 44)[0]
    values = {}
    for i in range(struct.unpack_from("<I", stream, section + 4)[0]):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        kind = struct.unpack_from("<I", stream, section + offset)[0]
        if kind == 0x02:
            values[pid] = struct.unpack_from("<H", stream, section + offset + 4)[0]
        elif kind == 0x1E:
            size = struct.unpack_from("<I", stream, section + offset + 4)[0]
            values[pid] = stream[section + offset + 8:section + offset + 8 + size].rstrip(b"\0")
    page = values.get(1)
    text = lambda pid: values.get(pid, b"").decode(f"cp{page}", errors="replace")
    return {"code page": page, "author": text(4), "template": text(7), "package": text(9)}


def product_code(msi):
    table = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True, text=True,
                           check=True).stdout
    return dict(line.split("\t", 1) for line in table.splitlines() if "\t" in line).get("ProductCode")


def token(scratch, key):
    """A SoftHSM token holding the key, and what signing from it takes."""
    config = os.path.join(scratch, "softhsm2.conf")
    os.makedirs(os.path.join(scratch, "tokens"))
    with open(config, "w") as f:
        f.write(f"directories.tokendir = {scratch}/tokens\nobjectstore.backend = file\n")
    env = dict(os.environ, SOFTHSM2_CONF=config)
    subprocess.run(["softhsm2-util", "--init-token", "--free", "--label", "school", "--pin", "246810",
                    "--so-pin", "135791"], env=env, check=True, capture_output=True)
    pk8 = os.path.join(scratch, "key.pk8")
    subprocess.run(["openssl", "pkcs8", "-topk8", "-nocrypt", "-in", key, "-out", pk8], check=True)
    subprocess.run(["softhsm2-util", "--import", pk8, "--token", "school", "--label", "signing", "--id", "01",
                    "--pin", "246810"], env=env, check=True, capture_output=True)
    os.remove(pk8)
    pin = os.path.join(scratch, "pin")
    with open(pin, "w") as f:
        f.write("246810\n")
    return {"SOFTHSM2_CONF": config, "TAMATSUKI_SIGN_KEY": "pkcs11:token=school;object=signing;type=private",
            "TAMATSUKI_SIGN_PKCS11_MODULE": "/usr/lib/softhsm/libsofthsm2.so", "TAMATSUKI_SIGN_PIN_FILE": pin}


def timestamp_server(scratch):
    """An RFC 3161 timestamp server on loopback (openssl ts answers each
    request), its URL and its certificate."""
    cert, key = os.path.join(scratch, "tsa.pem"), os.path.join(scratch, "tsa-key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "3650",
                    "-subj", "/CN=Tamatsuki test timestamps", "-addext", "extendedKeyUsage=critical,timeStamping",
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    config = os.path.join(scratch, "tsa.cnf")
    with open(config, "w") as f:
        f.write(f"[tsa]\ndefault_tsa = here\n[here]\nserial = {scratch}/tsa-serial\nsigner_digest = sha256\n"
                "default_policy = 1.2.3.4.1\ndigests = sha256\naccuracy = secs:1\ness_cert_id_alg = sha256\n")
    with open(os.path.join(scratch, "tsa-serial"), "w") as f:
        f.write("01\n")

    class Stamps(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            query = os.path.join(scratch, "tsa-query")
            with open(query, "wb") as f:
                f.write(self.rfile.read(int(self.headers["Content-Length"])))
            reply = subprocess.run(["openssl", "ts", "-reply", "-config", config, "-queryfile", query,
                                    "-inkey", key, "-signer", cert, "-out", "-"], capture_output=True).stdout
            self.send_response(200 if reply else 500)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

        def log_message(self, *args):
            pass
    server = http.server.HTTPServer(("127.0.0.1", 0), Stamps)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/", cert


def main(build, version):
    scratch = tempfile.mkdtemp(prefix="tamatsuki-packages-")
    try:
        def pack(name, version=version, **signing):
            folder = os.path.join(scratch, name)
            os.makedirs(os.path.join(folder, "app"))
            for part in ("tamatsuki.exe", "tamatsuki.ico"):
                shutil.copy(os.path.join(build, "app", part), os.path.join(folder, "app"))
            env = dict(os.environ, **signing)
            for script, *args in [("windows_zip.sh", folder), ("windows_msi.sh", folder, version)]:
                subprocess.run([os.path.join(TOOLS, script), *args], env=env, check=True,
                               stdout=subprocess.DEVNULL)
            return {f: hashlib.sha256(open(os.path.join(folder, f), "rb").read()).hexdigest()
                    for f in ("tamatsuki.exe", "tamatsuki-windows.zip", "tamatsuki.msi")}, folder

        # A certificate and key of the test's own.
        cert, key = os.path.join(scratch, "cert.pem"), os.path.join(scratch, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30",
                        "-subj", "/CN=Tamatsuki test signing", "-keyout", key, "-out", cert],
                       check=True, capture_output=True)
        signing = {"TAMATSUKI_SIGN_CERT": cert, "TAMATSUKI_SIGN_KEY": key}
        on_token = dict(signing, **token(scratch, key))

        for what, given in [("unsigned", {}), ("signed", signing), ("signed on a token", on_token)]:
            first, folder = pack(what + "-1", **given)
            time.sleep(3)
            again, _ = pack(what + "-2", **given)
            differ = [f for f in first if first[f] != again[f]]
            check(f"{what}, packed again 3 s later, the same bytes (differ: {differ})", not differ)

        stamps, url, tsa = timestamp_server(scratch)
        _, folder = pack("signed-3", **dict(on_token, TAMATSUKI_SIGN_TIMESTAMP=url))
        stamps.shutdown()

        def verified(path, *options):
            done = subprocess.run(["osslsigncode", "verify", "-CAfile", cert, "-TSA-CAfile", tsa, *options,
                                   "-in", path], capture_output=True, text=True)
            return done.returncode == 0 and "Signature verification: ok" in done.stdout
        inner = os.path.join(scratch, "from-zip.exe")
        with zipfile.ZipFile(os.path.join(folder, "tamatsuki-windows.zip")) as z, open(inner, "wb") as out:
            out.write(z.read("tamatsuki.exe"))
        extracted = os.path.join(scratch, "from-msi")
        subprocess.run(["msiextract", "-C", extracted, os.path.join(folder, "tamatsuki.msi")], check=True,
                       capture_output=True)
        in_msi = [os.path.join(root, f) for root, _, files in os.walk(extracted) for f in files
                  if f == "tamatsuki.exe"]
        for what, path in [("the exe", os.path.join(folder, "tamatsuki.exe")), ("the exe in the zip", inner),
                           ("the exe in the MSI", in_msi[0] if in_msi else inner + ".none"),
                           ("the MSI", os.path.join(folder, "tamatsuki.msi"))]:
            check(f"{what} is signed on the token, and verifies against the certificate",
                  os.path.exists(path) and verified(path))
            expired = str(int(time.time()) + 60 * 86400)
            check(f"{what} is timestamped, and still verifies once the certificate has expired",
                  os.path.exists(path) and verified(path, "-time", expired))
        unstamped = os.path.join(scratch, "signed-1", "tamatsuki.exe")
        check("unstamped, the exe does not verify once the certificate has expired",
              verified(unstamped) and not verified(unstamped, "-time", expired))
        dump = subprocess.run(["osslsigncode", "verify", "-CAfile", cert, "-in", unstamped], capture_output=True,
                              text=True).stdout
        signed_at = [line.split(":", 1)[1].strip() for line in dump.splitlines() if "Signing time:" in line]
        not_before = subprocess.run(["openssl", "x509", "-in", cert, "-noout", "-startdate"], capture_output=True,
                                    text=True, check=True).stdout.strip().split("=", 1)[1]
        parse = lambda text: time.mktime(time.strptime(text.replace(" GMT", ""), "%b %d %H:%M:%S %Y"))
        check(f"the signing time is not before the certificate ({signed_at}, {not_before})",
              len(signed_at) == 1 and parse(signed_at[0]) >= parse(not_before))
        with zipfile.ZipFile(os.path.join(folder, "tamatsuki-windows.zip")) as z:
            text = z.read("README-Windows.txt").decode("utf-8")
        japanese, english = text.find("学校の情報担当の方へ"), text.find("For a school's IT")
        marks = [m for m in ("**", "`", "as on Debian") if m in text]
        check(f"the zip's text for IT is plain, in Japanese and then English, with CRLF (marks left: {marks})",
              0 < japanese < english and not marks and text.count("\n") == text.count("\r\n")
              and "バージョン 2 以降" in text and "version 2 or later" in text)
        check("unsigned, the exe carries no signature", not verified(os.path.join(scratch, "unsigned-1", "tamatsuki.exe")))
        half = subprocess.run([os.path.join(TOOLS, "windows_sign.sh"), inner, "x"], capture_output=True, text=True,
                              env=dict(os.environ, TAMATSUKI_SIGN_CERT=cert, TAMATSUKI_SIGN_KEY=""))
        check(f"a certificate without its key is refused in one line ({half.returncode}: {half.stderr.strip()})",
              half.returncode != 0 and half.stderr.count("\n") == 1)

        msi = os.path.join(scratch, "unsigned-1", "tamatsuki.msi")
        codes = {v: product_code(os.path.join(pack("v" + v, version=v)[1], "tamatsuki.msi")) for v in ("1.0.1", "1.0.2")}
        check(f"one product code for one version ({product_code(msi)}, {codes})",
              product_code(msi) == product_code(os.path.join(scratch, "unsigned-2", "tamatsuki.msi"))
              and len({product_code(msi), *codes.values()}) == 3)
        def table(name):
            return subprocess.run(["msiinfo", "export", msi, name], capture_output=True, text=True,
                                  check=True).stdout.splitlines()[3:]
        shortcut = [row.split("\t") for row in table("Shortcut")]
        check(f"the Start-menu shortcut has a description ({shortcut and shortcut[0][6]})",
              len(shortcut) == 1 and shortcut[0][6].strip() != "")
        ids = [row.split("\t")[-1] for row in table("MsiShortcutProperty")
               if "{9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3} 5" in row]
        program = open(os.path.join(scratch, "unsigned-1", "tamatsuki.exe"), "rb").read()
        check(f"the shortcut's AppUserModelID is the one the program takes ({ids})",
              len(ids) == 1 and ids[0].encode("utf-16-le") + b"\0\0" in program)
        readme = open(os.path.join(TOOLS, "..", "README.md"), encoding="utf-8").read()
        check(f"the README gives IT this version's product code ({product_code(msi)})", product_code(msi) in readme)
        sizes = re.search(r"^\| Windows: tamatsuki\.exe .*?\| (\d+) KB / (\d+) KB / (\d+) KB", readme, re.M)
        built = [os.path.getsize(os.path.join(build, f)) for f in ("tamatsuki.exe", "tamatsuki-windows.zip",
                                                                   "tamatsuki.msi")]
        check(f"the README's sizes of the exe, the zip and the MSI are the build's, within 5 % "
              f"({sizes and sizes.groups()} KB, built {built} B)",
              bool(sizes) and all(abs(int(kb) * 1000 - size) <= size * 0.05 for kb, size in zip(sizes.groups(), built)))
        fields = summary(msi)
        check(f"the summary: code page 932, Japanese, the one publisher ({fields})",
              fields["code page"] == 932 and fields["template"] == "x64;1041" and fields["author"] == PUBLISHER)
        manufacturer = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True, text=True,
                                      check=True).stdout
        check("the database names the same publisher, and leaves the contact for IT to give",
              f"Manufacturer\t{PUBLISHER}" in manufacturer and "ARPCONTACT" not in manufacturer)
        # What msiexec says when it refuses, in the database's language first, then in English.
        refusals = [row for name in ("LaunchCondition", "CustomAction") for row in table(name)
                    if "WIX_DOWNGRADE_DETECTED" in row or "RefuseAnotherFolder" in row]
        downgrade = [row for row in refusals if "WIX_DOWNGRADE_DETECTED" in row]
        check(f"the refusals are in Japanese, then English ({refusals})",
              len(refusals) == 2 and all("インストール" in row and " (" in row and "installed" in row
                                         for row in refusals))
        check("the downgrade's names the product as the MSI does, in both",
              len(downgrade) == 1 and "玉突きシミュレーションの新しいバージョン" in downgrade[0]
              and "A newer version of 玉突きシミュレーション" in downgrade[0] and "Tamatsuki" not in downgrade[0])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"packages: {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
