#!/usr/bin/python3
"""The Windows files as IT receives them: the same source packs the same
bytes (the exe, the zip and the MSI, signed or not, packed again seconds
later: the coarsest clock the formats hold is the zip's two seconds); a
certificate given signs the exe before it is packed and the MSI after,
and osslsigncode verifies both against it; the MSI has one product code
for one version, which the README gives; its summary speaks the database's
language and code page and names the one publisher; the shortcut has a
description and the program's AppUserModelID.

usage: packages.py WINDOWS_BUILD_FOLDER VERSION
"""
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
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

        for what, given in [("unsigned", {}), ("signed", signing)]:
            first, folder = pack(what + "-1", **given)
            time.sleep(3)
            again, _ = pack(what + "-2", **given)
            differ = [f for f in first if first[f] != again[f]]
            check(f"{what}, packed again 3 s later, the same bytes (differ: {differ})", not differ)

        _, folder = pack("signed-3", **signing)

        def verified(path):
            done = subprocess.run(["osslsigncode", "verify", "-CAfile", cert, "-in", path],
                                  capture_output=True, text=True)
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
            check(f"{what} is signed, and verifies against the certificate", os.path.exists(path) and verified(path))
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
        fields = summary(msi)
        check(f"the summary: code page 932, Japanese, the one publisher ({fields})",
              fields["code page"] == 932 and fields["template"] == "x64;1041" and fields["author"] == PUBLISHER)
        manufacturer = subprocess.run(["msiinfo", "export", msi, "Property"], capture_output=True, text=True,
                                      check=True).stdout
        check("the database names the same publisher and contact",
              f"Manufacturer\t{PUBLISHER}" in manufacturer and f"ARPCONTACT\t{PUBLISHER}" in manufacturer)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"packages: {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
