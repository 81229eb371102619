#!/usr/bin/env python3
"""The Windows program's first picture under wine, against a minimal Win32
program's measured in the same run on the same display (no window manager):
the time from the window's mapping to its first picture, median of seven
starts each, and the ratio. Then a 9 x 8 fast run started after a still
second: the largest gap between the window's changes in its first 1.5 s,
from the first, against its 15 ms step. It reports; it does not fail on a noisy
machine.

usage: windows_first_picture.py FIRST_PICTURE TAMATSUKI_EXE MINIMAL_EXE WINE_PREFIX
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CAPTION = "玉突きシミュレーション"


def largest_gap_after_pause(tool, program, env):
    """In ms, or None where the window was not seen."""
    process = subprocess.Popen(["wine", program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", CAPTION],
                               capture_output=True, text=True, timeout=30).stdout.split()
        if not found:
            return None
        window = found[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        time.sleep(2)
        keys = ["Right"] * 8 + ["Up"] * 7
        subprocess.run(["xdotool", "key", "--delay", "150"] + keys, check=True)
        time.sleep(1)  # the still screen
        watcher = subprocess.Popen([tool, "--changes", window, "2000"], stdout=subprocess.PIPE, text=True)
        time.sleep(0.2)
        pressed = time.monotonic()
        subprocess.run(["xdotool", "key", "Return"], check=True)
        changes = [float(line) for line in watcher.communicate()[0].split()]
        after = [t for t in changes if t > pressed]
        times = [t for t in after if t <= after[0] + 1.5] if after else []
        if len(times) < 2:
            return None
        return 1000 * max(b - a for a, b in zip(times, times[1:]))
    except subprocess.TimeoutExpired:
        return None
    finally:
        process.kill()
        process.wait()


def main(tool, program, minimal, prefix):
    tool, program, minimal, prefix = (os.path.abspath(p) for p in (tool, program, minimal, prefix))
    # A sound device, as users have, so that opening it costs what it costs:
    # ALSA's null output behind its file plugin.
    home = tempfile.mkdtemp(prefix="tamatsuki-bench-wine-")
    with open(os.path.join(home, ".asoundrc"), "w") as config:
        config.write('pcm.!default { type file; slave.pcm "null"; file "/dev/null"; format "wav" }\n')
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
               TAMATSUKI_LOG=os.devnull, HOME=home)
    if not os.path.isdir(prefix):
        subprocess.run(["wineboot", "-i"], env=env, capture_output=True)
    subprocess.run(["wineserver", "-p"], env=env)  # one server for all the starts
    figures, gap = {}, None
    try:
        for name, exe in [("minimal Win32 program", minimal), ("tamatsuki.exe", program)]:
            after_map, from_start = [], []
            for _ in range(7):
                out = subprocess.run([tool, "wine", exe], env=env, capture_output=True, text=True).stdout.split()
                if len(out) == 2 and float(out[1]) >= 0:
                    mapped, picture = map(float, out)
                    after_map.append(picture - mapped)
                    from_start.append(picture)
            figures[name] = (statistics.median(after_map), statistics.median(from_start)) if after_map else None
        gap = largest_gap_after_pause(tool, program, env)
    finally:
        subprocess.run(["wineserver", "-k"], env=env)
        shutil.rmtree(home, ignore_errors=True)
    for name, figure in figures.items():
        if figure:
            print(f"windows first picture, {name}: {figure[0]:.0f} ms after the window is mapped, "
                  f"{figure[1]:.0f} ms after wine is started (median of 7)")
        else:
            print(f"windows first picture, {name}: not seen")
    ours, least = figures.get("tamatsuki.exe"), figures.get("minimal Win32 program")
    if ours and least and least[0] > 0:
        print(f"windows first picture after mapping: {ours[0] / least[0]:.2f}x the minimal program's "
              f"({ours[0] - least[0]:+.0f} ms)")
    if gap is None:
        print("windows run after a pause: not measured")
    else:
        print(f"windows run after a pause: the largest gap between the window's changes in its first 1.5 s "
              f"{gap:.1f} ms, {gap / 15:.2f} steps (at most 1.5)")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
