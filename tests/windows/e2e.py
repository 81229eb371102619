#!/usr/bin/env python3
"""The Windows program end to end under wine, on an X display (see e2e.sh):
the start screen drawn, -> -> ^ to the 3 x 2 table, Return to the corner with
its six beeps recorded through wine's ALSA output into ALSA's file plugin and
its path and outcome in the window's live region (read by live_text.exe, F2
to say the path again, each wall once),
9 to start over, minimised through a run's end it rests at the prompt
(at most 1 % of a core) and shows it when restored, a click on the F8 label,
F10 to the prompt, 1 to end with status 0 (so F10 left no menu mode behind to
swallow the 1).

With --keys-alone it runs with no window manager, as on Windows, where
nothing else takes Alt+F4: the start screen, then Alt+F4 ends the program
with status 0. With --no-sound the sound device cannot be opened: the start
screen still comes, the title then says there is no sound, the log has the
warning, and Alt+F4 ends the program with status 0.

With --planted-dll DLL the program starts from a folder of its own with
that winmm.dll beside it, wine told to prefer a DLL found there as Windows
does for any DLL that is not one of its KnownDLLs: the planted DLL is never
loaded (it would end the process with status 3 and leave a mark), the start
screen comes, and Alt+F4 ends the program with status 0.

usage: e2e.py TAMATSUKI_EXE WINE_PREFIX [--keys-alone | --no-sound | --planted-dll DLL]
"""
import shutil
import os
import struct
import subprocess
import sys
import tempfile
import time

import checks
from checks import check

PALETTE = {4: (0x30, 0xA8, 0x30), 5: (0x30, 0xB0, 0xB0), 7: (0xC8, 0xC8, 0xC8), 9: (0x60, 0x80, 0xFF)}
CAPTION = "玉突きシミュレーション"

def until(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return False


class Window:
    """The program's window as X shows it: its client area is the frame at 1x."""

    def __init__(self, window_id):
        self.id = window_id

    def pixels(self):
        shot = subprocess.run(["xwd", "-id", self.id, "-silent"], capture_output=True)
        if shot.returncode != 0:
            return 0, 0, 0, b""  # not mapped (minimised, or on its way back)
        data = shot.stdout
        header = struct.unpack(">25I", data[:100])
        size, width, height = header[0], header[4], header[5]
        bits, line, ncolors = header[11], header[12], header[19]
        assert bits == 32, f"xwd gave {bits} bits a pixel"
        start = size + 12 * ncolors
        return width, height, line, data[start:]

    def colour_at(self, image, x, y):
        width, height, line, body = image
        if not (0 <= x < width and 0 <= y < height):
            return None
        value = struct.unpack_from("<I", body, y * line + 4 * x)[0]
        return (value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF)

    def is_(self, x, y, colour):
        return self.colour_at(self.pixels(), x, y) == PALETTE[colour]

    def any_in(self, x1, y1, x2, y2, colour):
        image = self.pixels()
        return any(self.colour_at(image, x, y) == PALETTE[colour]
                   for y in range(y1, y2 + 1) for x in range(x1, x2 + 1))

    def region(self, x1, y1, x2, y2):
        image = self.pixels()
        return [self.colour_at(image, x, y) for y in range(y1, y2 + 1) for x in range(x1, x2 + 1)]

    def size(self):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.id],
                             capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))

    def key(self, name):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.3)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.id, str(x), str(y), "click", "1"], check=True)
        time.sleep(0.3)


def tones(wav):
    """The onsets (seconds) of the bursts of sound in a WAV file that was still
    being written: the data chunk runs to the end of the file, whatever its
    header says."""
    data = open(wav, "rb").read()
    fmt = data.find(b"fmt ")
    channels, rate = struct.unpack_from("<HI", data, fmt + 10)
    bits = struct.unpack_from("<H", data, fmt + 22)[0]
    body = data[data.find(b"data") + 8:]
    step = bits // 8 * channels
    if bits == 16:
        samples = [abs(s) for s in struct.unpack_from(f"<{len(body) // 2}h", body)][::channels]
        loud = 1000
    else:
        samples = [abs(s) for s in struct.unpack_from(f"<{len(body) // 4}f", body)][::channels] if bits == 32 else []
        loud = 0.03
    window = max(1, rate // 1000)  # a millisecond
    onsets, quiet, inside = [], 0, False
    for i in range(0, len(samples) - window, window):
        sounding = max(samples[i:i + window]) > loud
        if sounding and not inside:
            onsets.append(i / rate)
            inside = True
        quiet = 0 if sounding else quiet + 1
        if inside and quiet >= 10:
            inside = False
    return onsets


def exit_status(program, seconds=10):
    """The program's exit status, or None if it is still running after the seconds."""
    try:
        return program.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def cpu_seconds(pids):
    """User and system time of the processes, in seconds."""
    total = 0
    for pid in pids:
        try:
            fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        total += int(fields[11]) + int(fields[12])
    return total / os.sysconf("SC_CLK_TCK")


def share_of_a_core(seconds):
    """The program's CPU over the coming seconds, in % of one core; None if it is not running."""
    pids = program_pids()
    before_cpu, before_time = cpu_seconds(pids), time.time()
    time.sleep(seconds)
    return round((cpu_seconds(pids) - before_cpu) / (time.time() - before_time) * 100, 1) if pids else None


def minimise(w):
    subprocess.run(["xdotool", "windowminimize", "--sync", w.id], check=False)


def restore(w):
    subprocess.run(["xdotool", "windowmap", "--sync", w.id], check=False)
    subprocess.run(["xdotool", "windowactivate", "--sync", w.id], check=False)


def program_pids():
    """The program's own process under wine (not the wine server)."""
    out = subprocess.run(["pgrep", "-f", "tamatsuki.exe"], capture_output=True, text=True).stdout
    return [int(p) for p in out.split() if int(p) != os.getpid()]


def minimised_run(w, prompt, rest_checked):
    """A 9 x 8 fast run from the start screen, minimised on its way."""
    # Minimised during a run, it rests between steps and keeps its pace: a 9 x 8 fast run
    # lasts 10.84 s, seen or not (as make bench measures it in the window).
    for key in ["Right"] * 8 + ["Up"] * 7:
        w.key(key)
    time.sleep(1)
    w.key("Return")
    returned = time.time() - 0.3  # the key's own pause
    minimise(w)
    time.sleep(1)
    share = share_of_a_core(5)
    # With sound, wine's audio threads stream while the device is open
    # (about 3 % here, shown or not); the program's own rest is measured
    # without a sound device (--no-sound).
    sound = "" if rest_checked else ", with the sound device open"
    print(f"# minimised during a run{sound}: {share} % of a core", flush=True)
    if rest_checked:
        check(f"minimised during a run, the program takes at most 1.5 % of a core ({share} %)",
              share is not None and share <= 1.5)
    restore(w)
    check("restored, the run is still going", not prompt())
    ended = until(prompt, 15)
    length = time.time() - returned
    check(f"the run reaches its prompt on time ({length:.2f} s, 10.84 s designed)",
          ended and abs(length - 10.84) <= 0.4)


def main(exe, prefix, mode=None, planted=None):
    home = tempfile.mkdtemp(prefix="tamatsuki-wine-")
    overrides = "mscoree,mshtml="
    if mode == "--planted-dll":
        folder = os.path.join(home, "shared")
        os.makedirs(folder)
        exe = shutil.copy(exe, folder)
        shutil.copy(planted, os.path.join(folder, "winmm.dll"))
        overrides += ";winmm=n,b"
    wav = os.path.join(home, "beeps.wav")
    with open(os.path.join(home, ".asoundrc"), "w") as config:
        if mode == "--no-sound":
            config.write('pcm.!default { type hw; card 99 }\nctl.!default { type hw; card 99 }\n')
        else:
            config.write('pcm.!default { type file; slave.pcm "null"; file "%s"; format "wav" }\n' % wav)
    log = os.path.join(home, "tamatsuki.log")
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES=overrides,
               HOME=home, TAMATSUKI_LOG=log)
    # A server left from an earlier test of this prefix knew no display: this one starts anew.
    subprocess.run(["wineserver", "-k"], env=env, check=False, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=env, check=False)
    started = time.time()
    program = subprocess.Popen(["wine", exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               cwd=os.path.dirname(exe) if mode == "--planted-dll" else None)
    try:
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", CAPTION],
                                   capture_output=True, text=True, timeout=30).stdout.split()
        except subprocess.TimeoutExpired:
            found = []
        check("the window opens with its caption", bool(found))
        if not found:
            if mode == "--planted-dll":
                check(f"the planted winmm.dll was not loaded (the program gave {program.poll()})",
                      not os.path.exists(os.path.join(folder, "planted-winmm-loaded.txt")))
            return 1
        w = Window(found[0])
        subprocess.run(["xdotool", "windowactivate", "--sync", w.id], check=False)
        start_screen = lambda: w.is_(35, 335, 9) and w.is_(75, 375, 9) and w.any_in(464, 368, 631, 383, 7)
        check("the start screen shows the 1 x 1 table's border and the credit line", until(start_screen, 15))
        print(f"# start screen seen {time.time() - started:.1f} s after wine was started", flush=True)
        if mode == "--no-sound":
            title = lambda: subprocess.run(["xdotool", "getwindowname", w.id], capture_output=True,
                                           text=True).stdout
            check("without a sound device the title says so once the start screen is up",
                  until(lambda: "音が出ません" in title(), 5))
            logged = lambda: os.path.exists(log) and "no audio device" in open(log, encoding="utf-8").read()
            check("and the log has the warning", until(logged, 5))
        if mode == "--no-sound":
            minimised_run(w, lambda: w.any_in(360, 336, 615, 351, 7), rest_checked=True)
        if mode == "--planted-dll":
            # The first beep loads winmm, late: Return runs a 1 x 1 table, which beeps at its corner.
            w.key("Return")
            check("the 1 x 1 table's run reaches the end prompt", until(lambda: w.any_in(360, 336, 615, 351, 7), 15))
            check("the winmm.dll planted beside the program was never loaded",
                  not os.path.exists(os.path.join(folder, "planted-winmm-loaded.txt")) and program.poll() is None)
        if mode in ("--keys-alone", "--no-sound", "--planted-dll"):
            subprocess.run(["xdotool", "windowfocus", "--sync", w.id], check=False)
            w.key("alt+F4")
            status = exit_status(program)
            check(f"Alt+F4 ends the program with status 0 (gave {status})", status == 0)
            return 0 if checks.failed == 0 else 1

        # After a still screen, quick presses and a held key's repeat rate are all taken.
        wide7 = lambda: w.is_(255, 355, 9) and not w.is_(285, 355, 9)
        narrow1 = lambda: w.is_(75, 355, 9) and not w.is_(105, 355, 9)
        for apart in (10, 33):
            for keys, shape, name in (("Right", wide7, "7 x 1"), ("Left", narrow1, "1 x 1")):
                time.sleep(1.2)
                subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", str(apart)] + [keys] * 6,
                               check=True)
                check(f"after a pause, six {keys} keys {apart} ms apart give the {name} table", until(shape, 5))
        for key in ["Right", "Right", "Up"]:
            w.key(key)
        table3x2 = lambda: w.is_(135, 305, 9) and w.is_(70, 330, 9) and not w.is_(75, 335, 9)
        check("-> -> ^ give the 3 x 2 table with its grid", until(table3x2, 5))
        w.key("Return")
        returned = time.time() - 0.3  # the key's own pause
        prompt = lambda: w.any_in(360, 336, 615, 351, 7)
        check("Return runs the ball to its corner and the end prompt", until(lambda: prompt() and w.is_(40, 310, 5), 15))
        fast_run = time.time() - returned
        time.sleep(1.0)  # the last beep's samples reach the file
        onsets = tones(wav) if os.path.exists(wav) else []
        check(f"the run played six beeps: four at the bounces (two at the right wall), two at the corner "
              f"(heard {len(onsets)})", len(onsets) == 6)
        # A screen reader hears the walls and the outcome, then what the prompt asks.
        helper = os.path.join(os.path.dirname(exe), "live_text.exe")
        live = lambda: subprocess.run(["wine", helper], env=env, capture_output=True).stdout.decode("utf-8", "replace")
        heard = live()
        check(f"the window's live region says the run's path, its outcome and the prompt ({heard})",
              heard.startswith("はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。") and
              "左上の角に着きました。はね返り 3 回、通ったます目 6 こ。" in heard and
              heard.endswith("終了しますか。1 で終わり、9 でもう一度です。"))
        w.key("F2")
        summary = "はね返ったかべは、上、右、下（上 1 回、右 1 回、下 1 回）。左上の角に着きました。はね返り 3 回、通ったます目 6 こ。"
        check("F2 says the path again, each wall once", until(lambda: live().strip() == summary, 5))
        w.key("9")
        restarted = lambda: w.is_(75, 335, 9) and not w.is_(135, 305, 9) and not prompt()
        check("9 starts over", until(restarted, 5))
        # Once more, slow: the runs differ by 59 slow steps' extra time (15 ms each).
        w.key("F7")
        for key in ["Right", "Right", "Up", "Return"]:
            w.key(key)
        returned = time.time() - 0.3  # the key's own pause
        check("F7 and the 3 x 2 table run slow to the prompt", until(lambda: prompt() and w.is_(40, 310, 5), 20))
        slow_run = time.time() - returned
        print(f"# Return to the prompt (59 steps and the corner's pause): {fast_run:.2f} s fast, {slow_run:.2f} s "
              f"slow; a slow step is {(slow_run - fast_run) / 59 * 1000:.1f} ms longer than a fast one "
              f"(15 ms in the Debian window)", flush=True)
        w.key("9")
        check("9 starts over again", until(restarted, 5))
        # Minimised through a run's end: at the prompt it rests as at an unchanged screen.
        w.key("F7")
        for key in ["Right", "Right", "Up", "Return"]:
            w.key(key)
        minimise(w)
        # The run ends and the prompt is drawn, unseen; the sound device is
        # closed once silent for longer than any gap between bounces.
        time.sleep(7)
        share = share_of_a_core(4)
        check(f"minimised at the prompt, the program takes at most 1 % of a core ({share} %)",
              share is not None and share <= 1.0)
        restore(w)
        check("restored, it shows the prompt after the run", until(lambda: prompt() and w.is_(40, 310, 5), 5))
        w.key("9")
        check("9 starts over after the minimised run", until(restarted, 5))
        minimised_run(w, prompt, rest_checked=False)
        w.key("9")
        check("9 starts over after the run minimised on its way", until(restarted, 5))
        before = w.region(448, 176, 479, 191)
        w.click(7 * 64 + 32, 410)
        check("a click on the F8 label switches the grid in the panel",
              until(lambda: w.region(448, 176, 479, 191) != before, 5))
        # Fullscreen and back: the frame fills the 1366 x 768 screen at a fraction, then 1x again.
        windowed = w.size()
        w.key("F11")
        check(f"F11 makes the window fill the screen (was {windowed})", until(lambda: w.size() == (1366, 768), 5))
        w.key("alt+Return")
        check("Alt+Return brings the window back", until(lambda: w.size() == windowed, 5))
        check("the start screen is shown again, unharmed", until(restarted, 5))
        w.key("F10")
        check("F10 shows the end prompt", until(prompt, 5))
        w.key("1")
        status = exit_status(program)
        check(f"1 ends the program with status 0 (gave {status})", status == 0)
        messages = open(log).read() if os.path.exists(log) else ""
        check(f"no error in the program's log: {messages.strip()!r}", "Cannot" not in messages)
    finally:
        if program.poll() is None:
            program.kill()
        # The program's wine server and desktop belong to this display, which ends with the test.
        subprocess.run(["wineserver", "-k"], env=env, check=False)
    print(f"windows: {checks.passed} passed, {checks.failed} failed")
    return 0 if checks.failed == 0 and checks.passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
