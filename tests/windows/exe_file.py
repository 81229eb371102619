#!/usr/bin/env python3
"""The Windows program as a file: its version information (what Explorer's
details, Task Manager and inventory tools show), in Japanese and English from
the project's version; its imports, Windows' KnownDLLs only (which Windows
loads from System32 whatever lies beside the exe) and none of the
thread-hijacking and clock-setting calls antivirus heuristics hold against
an unsigned program; its manifest's version and request for the user's own rights and
its terminal-server awareness; and its icon, drawn at each of Windows' sizes.

usage: exe_file.py TAMATSUKI_EXE VERSION
"""
import os
import re
import struct
import subprocess
import sys

import checks
from checks import check

FORBIDDEN = {"SetSystemTime", "SuspendThread", "GetThreadContext", "SetThreadContext"}
# Of Windows 10's KnownDLLs; winmm.dll, which is not one, is imported late.
WINDOWS_DLLS = {"advapi32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll", "shell32.dll",
                "user32.dll"}


def decoded(value):
    """A windres string: "text" or L"\\x7389..." """
    value = value.strip()
    if value.startswith('L"'):
        return re.sub(r"\\x([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), value[2:-1])
    return value.strip('"')


def main(exe, version):
    rc = subprocess.run(["x86_64-w64-mingw32-windres", "-i", exe, "-O", "rc"], capture_output=True,
                        text=True, check=True).stdout
    blocks = {}
    for block, body in re.findall(r'BLOCK "(0[0-9A-F]{7})"\s*BEGIN(.*?)END', rc, re.S):
        blocks[block] = {k: decoded(v) for k, v in re.findall(r'VALUE "(\w+)", (.+)', body)}
    japanese, english = blocks.get("041104B0", {}), blocks.get("040904B0", {})
    for language, values, product in [("Japanese", japanese, "玉突きシミュレーション"),
                                      ("English", english, "Tamatsuki billiard simulation")]:
        check(f"{language} version information names the product ({values.get('ProductName')})",
              values.get("ProductName") == product and values.get("FileDescription") == product)
        check(f"{language} version information names the MSI's publisher ({values.get('CompanyName')})",
              values.get("CompanyName") == "玉突きプロジェクト")
        check(f"{language} version information gives the licence as the README does ({values.get('LegalCopyright')})",
              ("バージョン 2 以降" if language == "Japanese" else "version 2 or later") in
              values.get("LegalCopyright", ""))
        check(f"{language} file and product version are {version}",
              values.get("FileVersion") == version and values.get("ProductVersion") == version)
    numbers = ", ".join(version.split(".") + ["0"])
    check(f"the fixed version is {numbers}", f"FILEVERSION {numbers}" in rc and f"PRODUCTVERSION {numbers}" in rc)

    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe], capture_output=True, text=True,
                          check=True).stdout
    dlls = {d.lower() for d in re.findall(r"DLL Name: (\S+)", dump)}
    check(f"it imports only Windows' KnownDLLs ({sorted(dlls)})", dlls and dlls <= WINDOWS_DLLS)
    names = set(re.findall(r"^\s+[0-9a-f]+\s+[0-9]+\s+(\w+)$", dump, re.M))
    check(f"it imports a few hundred functions, read from the table ({len(names)})", len(names) > 50)
    bad = sorted(names & FORBIDDEN)
    check(f"it imports none of {sorted(FORBIDDEN)} (found {bad})", not bad)
    registry = sorted(n for n in names if n.startswith(("RegCreate", "RegSet", "RegOpen", "SHSet")))
    check(f"it imports no registry function: it stores no settings (found {registry})", not registry)

    characteristics = re.search(r"^DllCharacteristics\s+([0-9a-fA-F]+)", dump, re.M)
    check(f"it is terminal-server aware ({characteristics and characteristics.group(1)})",
          bool(characteristics) and int(characteristics.group(1), 16) & 0x8000 != 0)
    check("its manifest asks for the user's own rights (asInvoker), never more", "asInvoker" in rc)
    identity = re.search(r'assemblyIdentity[^>]*version="+([0-9.]+)', rc)
    check(f"its manifest has the program's version ({identity and identity.group(1)})",
          bool(identity) and identity.group(1) == version + ".0")

    ico = os.path.join(os.path.dirname(exe), "app", "tamatsuki.ico")
    data = open(ico, "rb").read()
    count = struct.unpack_from("<H", data, 4)[0]
    sizes = sorted((data[6 + 16 * i] or 256) for i in range(count))
    check(f"the icon holds 16, 24, 32 and 48 pixels as well as the large sizes ({sizes})",
          {16, 24, 32, 48, 256} <= set(sizes))
    print(f"exe: {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
