#!/usr/bin/env python3
"""web/serve.py: the page's files, gzip where the browser takes it, folders
redirected to their slash on the server's own host whatever the target
says, nothing served from outside the folder, a 400 or 404 for any path and
a 400 for any malformed request, a body read rather than reset, a log no
client can write into, deadlines for the whole
request head and the whole answer, a page answered at once however many
clients sit idle or read slowly, a flood survived, room made for others
when one client holds more connections than the descriptors allow, a 503
rather than a 404 when none is left, and its command line.

usage: serve_test.py SERVE_PY SITE_FOLDER
"""
import gzip
import os
import resource
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

HEAD_SECONDS = ANSWER_SECONDS = 3  # given to the server under test


def fixture(site, outside):
    """A small site: a page with its .gz, a folder with and one without a .gz
    copy of its page, and links that lead out of the folder."""
    os.makedirs(os.path.join(site, "lesson"))
    os.makedirs(os.path.join(site, "plain"))
    for name, text in [("index.html", "<p>page</p>"), ("lesson/index.html", "<p>lesson</p>")]:
        with open(os.path.join(site, name), "w") as f:
            f.write(text)
        with gzip.open(os.path.join(site, name + ".gz"), "wt") as f:
            f.write(text)
    with open(os.path.join(site, "plain", "index.html"), "w") as f:
        f.write("<p>plain</p>")
    secret = os.path.join(outside, "secret.txt")
    with open(secret, "w") as f:
        f.write("secret")
    os.symlink(secret, os.path.join(site, "linked.txt"))
    os.symlink(outside, os.path.join(site, "linked"))
    # A .gz beside a page that leads out of the folder.
    with open(os.path.join(outside, "page.html.gz"), "wb") as f:
        f.write(gzip.compress(b"secret"))
    with open(os.path.join(site, "page.html"), "w") as f:
        f.write("<p>inside</p>")
    os.symlink(os.path.join(outside, "page.html.gz"), os.path.join(site, "page.html.gz"))
    # As large as the 81-table pack.
    with open(os.path.join(site, "big.pdf"), "wb") as f:
        f.write(os.urandom(3 * 1024 * 1024))


def main(serve, real_site):
    scratch = tempfile.mkdtemp(prefix="tamatsuki-serve-")
    site, outside = os.path.join(scratch, "site"), os.path.join(scratch, "outside")
    os.makedirs(outside)
    fixture(site, outside)
    failures = []

    def check(name, ok):
        print(("ok - " if ok else "FAIL - ") + name, flush=True)
        if not ok:
            failures.append(name)

    servers = []
    port = 0

    log = os.path.join(scratch, "server.log")

    def start(folder, descriptors=None):
        def limit():
            if descriptors:
                resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))
        server = subprocess.Popen([sys.executable, serve, folder, "0", "--head-seconds", str(HEAD_SECONDS),
                                   "--answer-seconds", str(ANSWER_SECONDS)], stdout=subprocess.PIPE,
                                  stderr=open(log, "a"), text=True, preexec_fn=limit)
        servers.append(server)
        line = server.stdout.readline()
        return server, int(line.split("http://127.0.0.1:")[1].split("/")[0])

    try:
        server, port = start(site)

        # The server's clients: 127.0.0.1, and where another address is
        # wanted, 127.0.0.2 (all of 127/8 is this machine's).
        def raw(request, timeout=5, source="127.0.0.1"):
            with socket.create_connection(("127.0.0.1", port), timeout=timeout, source_address=(source, 0)) as s:
                s.sendall(request)
                answer = b""
                while True:
                    chunk = s.recv(65536)
                    if not chunk:
                        return answer
                    answer += chunk

        def get(path, encoding="gzip", source="127.0.0.1"):
            answer = raw(f"GET {path} HTTP/1.0\r\nAccept-Encoding: {encoding}\r\n\r\n".encode("latin-1"),
                         source=source)
            head, _, body = answer.partition(b"\r\n\r\n")
            lines = head.decode("latin-1").split("\r\n")
            status = int(lines[0].split()[1]) if lines[0].startswith("HTTP/") else 0
            headers = {k.lower(): v.strip() for k, _, v in (l.partition(":") for l in lines[1:])}
            return status, headers, body

        # A client that sends a byte every two seconds: a timeout that restarts
        # with each byte would hold it for ever.
        trickle = {"closed_after": None}

        def slow_client():
            started = time.monotonic()
            with socket.create_connection(("127.0.0.1", port)) as s:
                s.settimeout(3)
                try:
                    for byte in b"GET / HTTP/1.0\r\nX-Slow: " + b"x" * 100:
                        s.sendall(bytes([byte]))
                        try:
                            if s.recv(1024) == b"":
                                break
                        except socket.timeout:
                            pass
                        if time.monotonic() - started > 60:
                            return
                except OSError:
                    pass
                trickle["closed_after"] = time.monotonic() - started

        slow = threading.Thread(target=slow_client)
        slow.start()

        cases = [
            # (what, path, Accept-Encoding, status, Location, Content-Encoding)
            ("the page, gzip", "/", "gzip", 200, None, "gzip"),
            ("the page, plain where gzip is refused by q=0", "/", "gzip;q=0", 200, None, None),
            ("the page, plain where gzip is not named", "/", "br", 200, None, None),
            ("the page, gzip by a wildcard", "/", "*", 200, None, "gzip"),
            ("a folder with a .gz page is redirected to its slash", "/lesson", "gzip", 301, "/lesson/", None),
            ("the redirect keeps the query", "/lesson?x=1", "gzip", 301, "/lesson/?x=1", None),
            ("a folder without a .gz page is redirected to its slash", "/plain", "gzip", 301, "/plain/", None),
            ("the folder's page", "/lesson/", "gzip", 200, None, "gzip"),
            ("a link out of the folder is not served", "/linked.txt", "gzip", 404, None, None),
            ("a file through a linked folder is not served", "/linked/secret.txt", "gzip", 404, None, None),
            ("a linked folder is not listed", "/linked/", "gzip", 404, None, None),
            ("a .gz that links out of the folder is not sent", "/page.html", "gzip", 200, None, None),
            ("dot-dot stays inside", "/../outside/secret.txt", "gzip", 404, None, None),
            ("an encoded dot-dot stays inside", "/%2e%2e/outside/secret.txt", "gzip", 404, None, None),
            ("a lone surrogate's bytes", "/%ed%a0%80", "gzip", (400, 404), None, None),
            ("bytes that are no UTF-8", "/%ff%fe", "gzip", (400, 404), None, None),
            ("a NUL in the path", "/%00", "gzip", 400, None, None),
            ("a file is no folder", "/index.html/", "gzip", 404, None, None),
        ]
        for what, path, encoding, status, location, content_encoding in cases:
            try:
                got, headers, body = get(path, encoding)
            except OSError as error:
                check(f"{what}: an answer ({error})", False)
                continue
            statuses = status if isinstance(status, tuple) else (status,)
            ok = got in statuses and headers.get("location") == location and \
                headers.get("content-encoding") == content_encoding and b"secret" not in body
            check(f"{what}: {path} -> {got} {headers.get('location') or ''}"
                  f"{headers.get('content-encoding') or ''}", ok)

        # A redirect is made from the folder's own path: nothing the client
        # wrote can make it lead to another host.
        for what, target in [("a backslash and dot-dot", b"/\\evil.example/.."),
                             ("an absolute form with a second host", b"http://x//evil.example/%2e%2e"),
                             ("dot-dot after the folder", b"/lesson/x/.."),
                             ("a doubled slash", b"//lesson")]:
            answer = raw(b"GET " + target + b" HTTP/1.0\r\n\r\n")
            location = [l for l in answer.split(b"\r\n") if l.lower().startswith(b"location:")]
            check(f"the redirect of {what} stays on this host: {location}",
                  answer.startswith(b"HTTP/1.0 301") and len(location) == 1 and
                  location[0].split(b":", 1)[1].strip() in (b"/", b"/lesson/"))
        # Malformed requests each get a 400, a body sent with a GET does not cut its answer.
        for what, request in [("a target no URL parser takes", b"GET http://[/ HTTP/1.0\r\n\r\n"),
                              ("a request line over 64 KB", b"GET /" + b"a" * 70000 + b" HTTP/1.0\r\n\r\n"),
                              ("a header over 64 KB", b"GET / HTTP/1.0\r\nX: " + b"a" * 70000 + b"\r\n\r\n"),
                              ("a head over 64 KB of short lines",
                               b"GET / HTTP/1.0\r\n" + b"X: y\r\n" * 20000 + b"\r\n")]:
            try:
                check(f"{what} gets a 400", raw(request).startswith(b"HTTP/1.0 400"))
            except OSError as error:
                check(f"{what} gets a 400 ({error})", False)
        # A GET that sends a body while its answer comes: the body is read,
        # not reset away by a close with it unread, and the answer comes whole.
        def with_body(size):
            sent = {"error": None}
            with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
                s.sendall(b"GET / HTTP/1.0\r\nContent-Length: %d\r\n\r\n" % size)

                def send_body():
                    try:
                        s.sendall(b"x" * size)
                        s.shutdown(socket.SHUT_WR)
                    except OSError as error:
                        sent["error"] = error
                sender = threading.Thread(target=send_body)
                sender.start()
                answer = b""
                try:
                    while chunk := s.recv(65536):
                        answer += chunk
                except OSError as error:
                    sent["error"] = sent["error"] or error
                sender.join()
                return answer, sent["error"]
        answer, error = with_body(512 * 1024)
        check(f"a GET with a 512 KB body is read whole and answered ({error})",
              error is None and answer.startswith(b"HTTP/1.0 200") and answer.endswith(b"<p>page</p>"))

        # Validators: an unchanged file costs a 304, as the service worker
        # expects; every answer is revalidated and never sniffed.
        def get_with(path, *lines):
            answer = raw((f"GET {path} HTTP/1.0\r\nAccept-Encoding: gzip\r\n" + "".join(
                f"{line}\r\n" for line in lines) + "\r\n").encode("latin-1"))
            head, _, body = answer.partition(b"\r\n\r\n")
            lines = head.decode("latin-1").split("\r\n")
            return int(lines[0].split()[1]), {k.lower(): v.strip() for k, _, v in
                                              (l.partition(":") for l in lines[1:])}, body
        status, headers, _ = get_with("/")
        check("a file has an ETag, a Last-Modified, no-cache and nosniff",
              status == 200 and headers.get("etag") and headers.get("last-modified") and
              headers.get("cache-control") == "no-cache" and headers.get("x-content-type-options") == "nosniff")
        for what, line, expected in [
                ("its ETag", f"If-None-Match: {headers.get('etag')}", 304),
                ("its ETag among others", f'If-None-Match: "x", {headers.get("etag")}', 304),
                ("another ETag", 'If-None-Match: "other"', 200),
                ("its Last-Modified", f"If-Modified-Since: {headers.get('last-modified')}", 304),
                ("a date before it", "If-Modified-Since: Mon, 01 Jan 2001 00:00:00 GMT", 200),
                ("a date that is none", "If-Modified-Since: yesterday", 200),
                ("a date still to come", "If-Modified-Since: Fri, 01 Jan 2100 00:00:00 GMT", 200)]:
            got, _, body = get_with("/", line)
            check(f"asked with {what}: {got}", got == expected and (got == 200 or body == b""))

        absolute = raw(b"GET http://elsewhere.example/lesson HTTP/1.0\r\n\r\n")
        check("an absolute-form target is redirected on this server's own host",
              b"\r\nLocation: /lesson/\r\n" in absolute and b"elsewhere" not in absolute)
        check("a raw NUL in the path is a 400", raw(b"GET /\x00 HTTP/1.0\r\n\r\n").startswith(b"HTTP/1.0 400"))
        check("bytes that are no request get an answer", b"400" in raw(b"\x00\xff\r\n\r\n"))
        for byte in range(0x80, 0x100):
            answer = raw(b"GET /" + bytes([byte]) + b" HTTP/1.0\r\n\r\n")
            if not (answer.startswith(b"HTTP/1.0 400") or answer.startswith(b"HTTP/1.0 404")):
                check(f"a raw byte {byte:#x} in the path gets a 400 or 404", False)
                break
        else:
            check("every raw byte 0x80-0xff in the path gets a 400 or 404", True)

        def timed_get(source="127.0.0.1"):
            started = time.monotonic()
            status = get("/", source=source)[0]
            return status, time.monotonic() - started

        # Clients that sit idle, or ask for the large pack and read none of
        # it, hold nobody up, and go at their deadlines.
        for what, request in [("200 idle connections", None),
                              ("32 readers that take none of a 3 MB pack", b"GET /big.pdf HTTP/1.0\r\n\r\n")]:
            count = 200 if request is None else 32
            clients = []
            for _ in range(count):
                c = socket.create_connection(("127.0.0.1", port))
                c.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
                if request:
                    c.sendall(request)
                clients.append(c)
            time.sleep(0.5)
            status, seconds = timed_get()
            check(f"with {what}, the page comes within 1 s ({seconds:.2f} s)", status == 200 and seconds < 1)
            time.sleep(HEAD_SECONDS + ANSWER_SECONDS + 1)
            gone = 0
            for c in clients:
                c.settimeout(0.2)
                try:
                    while c.recv(65536):
                        pass
                    gone += 1
                except ConnectionError:
                    gone += 1
                except socket.timeout:
                    pass
                c.close()
            check(f"the {what} are closed at their deadline ({gone} of {count})", gone == count)

        # A flood of connections opened and dropped at once: one line each, no traceback.
        for _ in range(2000):
            try:
                c = socket.create_connection(("127.0.0.1", port))
                c.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, b"\x01\x00\x00\x00\x00\x00\x00\x00")
                c.close()
            except OSError:
                pass
        time.sleep(0.5)
        check("after a flood of 2000 dropped connections the page still comes", get("/")[0] == 200)

        slow.join()
        closed = trickle["closed_after"]
        check(f"a request trickled in a byte at a time is dropped at the deadline ({closed and round(closed)} s)",
              closed is not None and closed < 40)
        # What a client sends stands in the log escaped and cut short: no
        # line of its own making, no terminal control.
        raw(b"GET /\x1b[2J\rforged 200 HTTP/1.0\r\n\r\n")
        raw(b"GET /" + b"b" * 5000 + b" HTTP/1.0\r\n\r\n")
        time.sleep(0.2)
        with open(log, "rb") as f:
            logged = f.read()
        check("no control character of a client reaches the log",
              b"\x1b" not in logged and b"\r" not in logged and b"\\x1B[2J\\x0Dforged" in logged)
        check("a long request line is logged cut short",
              max(len(line) for line in logged.split(b"\n")) < 400)
        with open(log) as f:
            check("the server is up and wrote no traceback", server.poll() is None and "Traceback" not in f.read())
        # A connection closed before it asks for anything is one line.
        with open(log, "rb") as f:
            lines_before = f.read().count(b"\n")
        for _ in range(5):
            socket.create_connection(("127.0.0.1", port)).close()
        time.sleep(0.5)
        with open(log, "rb") as f:
            added = f.read().count(b"\n") - lines_before
        check(f"5 connections closed unused are logged in 5 lines ({added})", added == 5)

        # A class behind one school address: 40 devices, six connections
        # each, at once, all answered.
        class_sockets = [socket.create_connection(("127.0.0.1", port), timeout=10) for _ in range(240)]
        for c in class_sockets:
            c.sendall(b"GET / HTTP/1.0\r\nAccept-Encoding: gzip\r\n\r\n")
        served = 0
        for c in class_sockets:
            answer = b""
            try:
                while chunk := c.recv(65536):
                    answer += chunk
            except OSError:
                pass
            served += answer.startswith(b"HTTP/1.0 200")
            c.close()
        check(f"240 connections at once from one address are all answered ({served})", served == 240)

        # One address holding many times as many connections as the server
        # may keep, and opening more all the while, whether they sit idle or
        # ask for the large pack and read none of it, with few descriptors
        # (ulimit -n) or many: another address still gets the page, and the
        # log says so in a few lines, without a traceback.
        for what, request, descriptors in [
                ("idle connections", None, 256),
                ("stalled readers of the 3 MB pack", b"GET /big.pdf HTTP/1.0\r\n\r\n", 128),
                ("stalled readers of the 3 MB pack", b"GET /big.pdf HTTP/1.0\r\n\r\n", None)]:
            server, port = start(site, descriptors=descriptors)
            with open(log, "rb") as f:
                logged_before = len(f.read())
            hog = {"stop": False, "held": []}

            def hold_connections():
                while not hog["stop"]:
                    if len(hog["held"]) < 800:
                        try:
                            c = socket.socket()
                            c.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 1024)
                            c.settimeout(2)  # a full backlog holds a connect, never the test
                            c.connect(("127.0.0.1", port))
                            if request:
                                c.sendall(request)
                            hog["held"].append(c)
                        except OSError:
                            pass
                    time.sleep(0.002 if len(hog["held"]) > 150 else 0)
            holder = threading.Thread(target=hold_connections)
            holder.start()
            time.sleep(1)
            probes = [timed_get(source="127.0.0.2") for _ in range(10) if not time.sleep(0.2)]
            hog["stop"] = True
            holder.join()
            limit = f"ulimit -n {descriptors}" if descriptors else "no ulimit"
            check(f"with {len(hog['held'])} {what} from one address ({limit}), 10 of 10 probes from another "
                  f"get the page within 1 s "
                  f"({[f'{status} {seconds:.2f} s' for status, seconds in probes]})",
                  all(status == 200 and seconds < 1 for status, seconds in probes))
            for c in hog["held"]:
                c.close()
            time.sleep(0.5)
            with open(log, "rb") as f:
                flood_log = f.read()[logged_before:]
            # A line a request, one for each answer cut short by its client, and a few more.
            others = [line for line in flood_log.split(b"\n")
                      if line and b'"GET ' not in line and b"closed, ConnectionResetError" not in line]
            check(f"the {what} ({limit}) are logged in a few lines and no traceback "
                  f"({len(flood_log)} bytes, {len(others)} lines besides the requests and resets)",
                  len(others) < 200 and b"Traceback" not in flood_log)
            check(f"after the {what} ({limit}) the server is up", server.poll() is None and get("/")[0] == 200)
        # A file that is there, opened when the process has no descriptor
        # left: a 503 to come back, not a 404 that says it is missing.
        web_folder = os.path.dirname(os.path.abspath(serve))
        short = subprocess.run([sys.executable, "-c", f"""
import os, resource, sys
sys.path.insert(0, {web_folder!r})
import serve
resource.setrlimit(resource.RLIMIT_NOFILE, (64, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))
held = []
try:
    while True:
        held.append(open(os.devnull))
except OSError:
    pass
statuses = [serve.answer_for({site!r}, b"GET / HTTP/1.0", {{"accept-encoding": coding}}).status
            for coding in ("gzip", "identity")]
held.pop().close()
statuses.append(serve.answer_for({site!r}, b"GET / HTTP/1.0", {{}}).status)
print(*statuses)
"""], capture_output=True, text=True, timeout=30)
        check(f"with no descriptor left a file is a 503, and a 200 once one is free ({short.stdout.strip()}"
              f"{short.stderr.strip()[-200:]})", short.stdout.split() == ["503", "503", "200"])

        # The command line: help, and one clear line for what cannot be served.
        for what, args, status, says in [
                ("--help", ["--help"], 0, "usage:"),
                ("--help before a port", ["--help", "8000"], 0, "usage:"),
                ("no folder", [], 2, "usage:"),
                ("a folder that is not there", [os.path.join(scratch, "none")], 2, "no such folder"),
                ("a port that is no number", [site, "eighty"], 2, "invalid int value")]:
            done = subprocess.run([sys.executable, serve, *args], capture_output=True, text=True, timeout=10)
            check(f"serve.py {what}: status {done.returncode}, says {says!r}",
                  done.returncode == status and says in done.stdout + done.stderr and "Traceback" not in done.stderr)

        # The real site: its page is sent gzip.
        server, port = start(real_site)
        check("the built page comes, gzip", get("/")[0] == 200 and get("/")[1].get("content-encoding") == "gzip")
    finally:
        for server in servers:
            server.terminate()
            server.wait()
        if failures:
            shutil.copy(log, "/tmp/serve-failed.log")
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"serve: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
