#!/usr/bin/python3
"""The Linux window's narrator through the desktop's speech, run as a user
runs it (see app_speech.sh, which gives it an X display and a session bus):
this script stands in for the screen reader's status on AT-SPI's bus
(org.a11y.Status.ScreenReaderEnabled) and for speech-dispatcher (its SSIP
socket in the session's runtime folder), and records what is said.

- With the screen reader off, the program asks for the status and says
  nothing; turned on, F2 is the first thing heard: the path's summary.
- With it on from the start: the welcome, then -> -> ^ and Return run the
  3 x 2 table and its end is said, in Japanese; F2 says the summary once.

usage: app_speech.sh TAMATSUKI
"""
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

failures = []


def check(what, ok):
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def until(condition, seconds=20):
    """Waits for the condition; the limit only ends a run that went wrong."""
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.05)
    return False


class Status(dbus.service.Object):
    """The screen reader's switch, as Orca sets it."""

    def __init__(self, bus):
        super().__init__(bus, "/org/a11y/bus")
        self.on = False
        self.asked = 0

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        self.asked += 1
        if interface == "org.a11y.Status" and name == "ScreenReaderEnabled":
            return dbus.Boolean(self.on)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")


class Speech:
    """speech-dispatcher's side of SSIP, as much as a client needs."""

    def __init__(self, path):
        self.said, self.languages = [], []
        self.lock = threading.Lock()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.server = socket.socket(socket.AF_UNIX)
        self.server.bind(path)
        self.server.listen()
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            client, _ = self.server.accept()
            threading.Thread(target=self.serve, args=(client,), daemon=True).start()

    def serve(self, client):
        stream = client.makefile("rb")
        reply = lambda line: client.sendall(line.encode() + b"\r\n")
        while line := stream.readline():
            command = line.decode().rstrip("\r\n")
            if command.upper() == "SPEAK":
                reply("230 OK RECEIVING DATA")
                lines = []
                while (data := stream.readline().decode("utf-8").rstrip("\r\n")) != ".":
                    lines.append(data[1:] if data.startswith("..") else data)
                with self.lock:
                    self.said.append("\n".join(lines))
                reply("225-1")
                reply("225 OK MESSAGE QUEUED")
            elif command.upper().startswith("SET SELF LANGUAGE"):
                self.languages.append(command.split()[-1])
                reply("201 OK LANGUAGE SET")
            elif command.upper() == "QUIT":
                reply("231 HAPPY HACKING")
                break
            else:
                reply("200 OK")
        client.close()

    def heard(self):
        with self.lock:
            return list(self.said)


def main(app):
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    owned = dbus.service.BusName("org.a11y.Bus", bus)  # held while the test runs
    status = Status(bus)
    threading.Thread(target=GLib.MainLoop().run, daemon=True).start()
    runtime = tempfile.mkdtemp(prefix="tamatsuki-runtime-")
    speech = Speech(os.path.join(runtime, "speech-dispatcher", "speechd.sock"))
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("SDL_AUDIODRIVER", None)

    def key(window, name):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        subprocess.run(["xdotool", "key", name], check=True)

    def start():
        program = subprocess.Popen([app], env=env, stderr=subprocess.DEVNULL)
        found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(program.pid)],
                               capture_output=True, text=True, timeout=30).stdout.split()
        return program, found[0]

    def close(program):
        program.terminate()  # SDL makes this a close request
        check("the program ends with status 0", program.wait(timeout=30) == 0)

    # Off: asked, silent; then on, F2 is what is heard first.
    program, window = start()
    check("with the screen reader off, the program asks whether one is on", until(lambda: status.asked >= 1))
    key(window, "Return")
    check("and asks again for what the run gives", until(lambda: status.asked >= 2))
    check("and says nothing", speech.heard() == [])
    status.on = True
    key(window, "F2")
    check("turned on, F2 is the first thing said", until(lambda: len(speech.heard()) >= 1))
    first = speech.heard()[0]
    check(f"and it is the path's summary, one line: {first!r}", "\n" not in first and "はね返" in first)
    close(program)

    # On from the start.
    before = len(speech.heard())
    program, window = start()
    check("the welcome is said", until(lambda: len(speech.heard()) > before))
    for pressed in ("Right", "Right", "Up", "Return"):
        key(window, pressed)
    ended = lambda: any("左上の角に着きました" in s for s in speech.heard()[before:])
    check("-> -> ^ and Return run the 3 x 2 table and its end is said", until(ended))
    check("in Japanese", speech.languages and all(l == "ja" for l in speech.languages))
    count = len(speech.heard())
    key(window, "F2")
    check("F2 says the summary", until(lambda: len(speech.heard()) > count))
    summary = speech.heard()[count]
    check(f"one line, each wall once: {summary!r}",
          "\n" not in summary and summary.count("上 1 回") == 1 and "左上の角に着きました" in summary)
    close(program)
    print("said:", *speech.heard(), sep="\n  ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
