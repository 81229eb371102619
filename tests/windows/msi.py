#!/usr/bin/env python3
"""The Windows installer under wine, as a school's IT deploys it: a silent
install per machine into Program Files with its Start-menu shortcut and its
entry in Apps & features (name, publisher, version, folder); the installed
program started from its path, ended by Alt+F4 with status 0, and ended at
once with status 0 by the messages of Windows' shutdown and of an
installer's Restart Manager; the same version installed again, and a newer
version, each leaving one entry; a folder IT chose kept
across an upgrade, another one refused for the version installed and taken
by the next upgrade, which moves the program; the same folder pushed again
however it is written (case, a closing backslash, a path through ..) taken
with status 0; no repair offered and no contact but the one IT gives; a silent uninstall that leaves nothing behind; and a
downgrade refused with status 1603.
Run on an X display with no window manager (xvfb-run).

usage: msi.py TAMATSUKI_MSI WINE_PREFIX WINDOWS_BUILD_FOLDER END_SESSION_EXE
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import checks
from checks import check

CAPTION = "玉突きシミュレーション"
HERE = os.path.dirname(os.path.abspath(__file__))


def main(msi, prefix, build, end_session):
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
        check(f"Apps & features lists it with its publisher and version, and no contact ({entries})",
              len(entries) == 1 and entries[0].get("Publisher") == "玉突きプロジェクト"
              and entries[0].get("DisplayVersion") == "1.0.0" and not entries[0].get("Contact"))
        links = shortcuts()
        # Wine puts a per-machine shortcut in the user's Start menu; Windows in the common one.
        check(f"the Start menu has its shortcut {CAPTION} ({links})",
              len(links) == 1 and "Start Menu" in links[0]
              and b"tamatsuki.exe" in open(links[0], "rb").read().lower())

        check(f"Apps & features names its folder ({entries and entries[0].get('InstallLocation')})",
              len(entries) == 1 and entries[0].get("InstallLocation", "").replace("\\\\", "\\").lower().rstrip("\\")
              == r"c:\program files\tamatsuki")

        def start_installed():
            """The program from its installed path, and its window once shown: [] if none came,
            with the program's status (None while it runs) and the seconds waited."""
            program = subprocess.Popen(["wine", exe], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            started, found = time.time(), []
            # A fresh machine's first start after an install can take long: wine's
            # desktop process and the shortcut's icons start with it.
            while not found and program.poll() is None and time.time() - started < 90:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", CAPTION],
                                       capture_output=True, text=True).stdout.split()
                time.sleep(0.2)
            return program, found, f"status {program.poll()} after {time.time() - started:.0f} s"

        def rebuilt(version):
            folder = os.path.join(scratch, version + "-" + str(len(os.listdir(scratch))))
            os.makedirs(os.path.join(folder, "app"))
            shutil.copy(os.path.join(build, "tamatsuki.exe"), folder)
            shutil.copy(os.path.join(build, "app", "tamatsuki.ico"), os.path.join(folder, "app"))
            subprocess.run([os.path.join(HERE, "..", "..", "tools", "windows_msi.sh"), folder, version],
                           check=True, stdout=subprocess.DEVNULL)
            return "Z:" + os.path.join(folder, "tamatsuki.msi").replace("/", "\\")

        # Windows' shutdown, or the Restart Manager of an upgrade: the program agrees and ends at once.
        program, found, how = start_installed()
        if found:
            time.sleep(1)
            started = time.time()
            asked = wine(end_session)
            try:
                status = program.wait(timeout=10)
            except subprocess.TimeoutExpired:
                program.kill()
                status = None
            check(f"asked to end the session, the program agrees and ends with status 0 "
                  f"({asked}, {status}, {time.time() - started:.1f} s)", asked == 0 and status == 0)
        else:
            program.kill()
            subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
            check(f"the installed program opens its window for the end of a session ({how})", False)

        # The same version packed again (the same bytes) installs over it: one entry.
        status = wine("msiexec", "/i", rebuilt("1.0.0"), "/qn", "/norestart")
        entries = uninstall_entries()
        check(f"1.0.0 packed again installs over 1.0.0: one entry ({status}, {entries})",
              status == 0 and len(entries) == 1 and entries[0].get("DisplayVersion") == "1.0.0")

        # The installed program, from its path; with no window manager, Alt+F4 is Windows'.
        program, found, how = start_installed()
        check(f"the installed program opens its window ({how})", bool(found))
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
        upgrade = rebuilt("9.9.9")
        status = wine("msiexec", "/i", upgrade, "/qn", "/norestart")
        entries = uninstall_entries()
        check(f"version 9.9.9 replaces 1.0.0: one entry, the newer ({status}, {entries})",
              status == 0 and len(entries) == 1 and entries[0].get("DisplayVersion") == "9.9.9")

        status = wine("msiexec", "/i", rebuilt("1.0.0"), "/qn", "/norestart")
        # (Under wine the status reaches Linux in 8 bits: 1603 is 67 there.)
        check(f"an older version is refused with status 1603 (gave {status})", status in (1603, 1603 & 0xFF))
        status = wine("msiexec", "/x", upgrade, "/qn", "/norestart")
        check(f"msiexec /x /qn uninstalls silently (status {status})", status == 0)
        check("nothing is left in Program Files", not os.path.exists(folder))
        check("no shortcut is left", not shortcuts())
        check("no entry is left in Apps & features", not uninstall_entries())
        check("no registry key of the program is left",
              wine("reg", "query", r"HKLM\Software\Tamatsuki") != 0)

        # A folder IT chose stays the program's folder at the next upgrade.
        chosen = os.path.join(drive, "Schule", "Tamatsuki")
        status = wine("msiexec", "/i", rebuilt("1.0.0"), "/qn", "/norestart", r"INSTALLDIR=C:\Schule\Tamatsuki")
        check(f"INSTALLDIR puts it in the folder IT chose ({status})",
              status == 0 and os.path.isfile(os.path.join(chosen, "tamatsuki.exe")))
        # Pushed again, by a script, a retry or a deployment tool, the same folder is no other.
        for spelling in [r"C:\Schule\Tamatsuki", r"c:\schule\TAMATSUKI", "C:\\Schule\\Tamatsuki\\",
                         r"C:\Schule\..\Schule\Tamatsuki"]:
            status = wine("msiexec", "/i", rebuilt("1.0.0"), "/qn", "/norestart", f"INSTALLDIR={spelling}")
            check(f"the same version pushed again with INSTALLDIR={spelling} gives 0 ({status})",
                  status == 0 and os.path.isfile(os.path.join(chosen, "tamatsuki.exe")))
        status = wine("msiexec", "/i", upgrade, "/qn", "/norestart")
        check(f"the upgrade keeps that folder ({status})",
              status == 0 and os.path.isfile(os.path.join(chosen, "tamatsuki.exe")) and not os.path.exists(folder))
        # Another folder given to the version installed is refused; given
        # to an upgrade, it moves the program there.
        moved = os.path.join(drive, "Schule", "Neu")
        status = wine("msiexec", "/i", upgrade, "/qn", "/norestart", r"INSTALLDIR=C:\Schule\Neu")
        check(f"another folder for the version installed is refused with 1603 ({status})",
              status in (1603, 1603 & 0xFF) and os.path.isfile(os.path.join(chosen, "tamatsuki.exe"))
              and not os.path.exists(moved))
        newer = rebuilt("9.9.10")
        status = wine("msiexec", "/i", newer, "/qn", "/norestart", r"INSTALLDIR=C:\Schule\Neu",
                      "ARPCONTACT=情報担当 内線 123")
        entries = uninstall_entries()
        check(f"a folder given to an upgrade moves the program there, with the contact IT gave ({status}, {entries})",
              status == 0 and os.path.isfile(os.path.join(moved, "tamatsuki.exe")) and not os.path.exists(chosen)
              and len(entries) == 1 and entries[0].get("NoRepair") == "dword:00000001"
              and entries[0].get("Contact") == "情報担当 内線 123")
        status = wine("msiexec", "/x", newer, "/qn", "/norestart")
        check(f"and the uninstall empties it ({status})", status == 0 and not os.path.exists(moved))
    finally:
        subprocess.run(["wineserver", "-k"], env=env, check=False)
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"msi: {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
