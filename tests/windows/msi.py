#!/usr/bin/env python3
"""The Windows installer under wine, as a school's IT deploys it: a silent
install per machine into Program Files with its Start-menu shortcut and its
entry in Apps & features (name, publisher, version); the installed program
started from its path, ended by Alt+F4 with status 0; a newer version
replacing the older one; and a silent uninstall that leaves nothing behind.
Run on an X display with no window manager (xvfb-run).

usage: msi.py TAMATSUKI_MSI WINE_PREFIX WINDOWS_BUILD_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

CAPTION = "玉突きシミュレーション"
HERE = os.path.dirname(os.path.abspath(__file__))
failed = 0


def check(name, ok):
    global failed
    failed += not ok
    print(("ok - " if ok else "FAIL - ") + name, flush=True)


def main(msi, prefix, build):
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
    scratch = tempfile.mkdtemp(prefix="tamatsuki-msi-")
    drive = os.path.join(prefix, "drive_c")
    folder = os.path.join(drive, "Program Files", "Tamatsuki")
    exe = os.path.join(folder, "tamatsuki.exe")

    def wine(*args, timeout=120):
        return subprocess.run(["wine", *args], env=env, capture_output=True, timeout=timeout).returncode

    def uninstall_entries():
        """The Apps & features entries of Tamatsuki: name, publisher, version."""
        out = os.path.join(scratch, "uninstall.reg")
        wine("regedit", "/E", "Z:" + out.replace("/", "\\"),
             r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall")
        entries, current = [], None
        if os.path.exists(out):
            for line in open(out, encoding="utf-16").read().splitlines():
                if line.startswith("["):
                    current = {}
                    entries.append(current)
                elif "=" in line and current is not None:
                    key, _, value = line.partition("=")
                    current[key.strip('"')] = value.strip('"')
        return [e for e in entries if e.get("DisplayName") == CAPTION]

    def shortcuts():
        return [os.path.join(root, f) for root, _, files in os.walk(drive) for f in files
                if f == CAPTION + ".lnk"]

    try:
        subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
        installer = os.path.join(scratch, "tamatsuki.msi")
        shutil.copy(msi, installer)
        status = wine("msiexec", "/i", "Z:" + installer.replace("/", "\\"), "/qn")
        check(f"msiexec /i /qn installs silently (status {status})", status == 0)
        check("the program is in Program Files\\Tamatsuki", os.path.isfile(exe))
        entries = uninstall_entries()
        check(f"Apps & features lists it with its publisher and version ({entries})",
              len(entries) == 1 and entries[0].get("Publisher") == "玉突きプロジェクト"
              and entries[0].get("DisplayVersion") == "1.0.0")
        links = shortcuts()
        # Wine puts a per-machine shortcut in the user's Start menu; Windows in the common one.
        check(f"the Start menu has its shortcut {CAPTION} ({links})",
              len(links) == 1 and "Start Menu" in links[0]
              and b"tamatsuki.exe" in open(links[0], "rb").read().lower())

        # The installed program, from its path; with no window manager, Alt+F4 is Windows'.
        program = subprocess.Popen(["wine", exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", CAPTION],
                                   capture_output=True, text=True, timeout=30).stdout.split()
        except subprocess.TimeoutExpired:
            found = []
        check("the installed program opens its window", bool(found))
        if found:
            time.sleep(1)
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=False)
            subprocess.run(["xdotool", "key", "alt+F4"], check=False)
        try:
            status = program.wait(timeout=15)
        except subprocess.TimeoutExpired:
            program.kill()
            status = None
        check(f"Alt+F4 ends the installed program with status 0 (gave {status})", status == 0)

        # A newer version, built from the same program, replaces the older one.
        newer = os.path.join(scratch, "newer")
        os.makedirs(os.path.join(newer, "app"))
        shutil.copy(os.path.join(build, "tamatsuki.exe"), newer)
        shutil.copy(os.path.join(build, "app", "tamatsuki.ico"), os.path.join(newer, "app"))
        subprocess.run([os.path.join(HERE, "..", "..", "tools", "windows_msi.sh"), newer, "9.9.9"],
                       check=True, stdout=subprocess.DEVNULL)
        upgrade = os.path.join(newer, "tamatsuki.msi")
        status = wine("msiexec", "/i", "Z:" + upgrade.replace("/", "\\"), "/qn")
        entries = uninstall_entries()
        check(f"version 9.9.9 replaces 1.0.0: one entry, the newer ({status}, {entries})",
              status == 0 and len(entries) == 1 and entries[0].get("DisplayVersion") == "9.9.9")

        status = wine("msiexec", "/x", "Z:" + upgrade.replace("/", "\\"), "/qn")
        check(f"msiexec /x /qn uninstalls silently (status {status})", status == 0)
        check("nothing is left in Program Files", not os.path.exists(folder))
        check("no shortcut is left", not shortcuts())
        check("no entry is left in Apps & features", not uninstall_entries())
        check("no registry key of the program is left",
              wine("reg", "query", r"HKLM\Software\Tamatsuki") != 0)
    finally:
        subprocess.run(["wineserver", "-k"], env=env, check=False)
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"msi: {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
