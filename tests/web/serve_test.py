#!/usr/bin/env python3
"""web/serve.py: the page's files, gzip where the browser takes it, folders
redirected to their slash, nothing served from outside the folder, a 400 or
404 for any path, a deadline for the whole request and a bound on threads.

usage: serve_test.py SERVE_PY SITE_FOLDER
"""
import gzip
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

MAX_THREADS = 32  # as serve.py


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

    def start(folder):
        server = subprocess.Popen([sys.executable, serve, folder, "0"], stdout=subprocess.PIPE,
                                  stderr=open(log, "a"), text=True)
        servers.append(server)
        line = server.stdout.readline()
        return server, int(line.split("http://127.0.0.1:")[1].split("/")[0])

    try:
        server, port = start(site)

        def raw(request, timeout=5):
            with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
                s.sendall(request)
                answer = b""
                while True:
                    chunk = s.recv(65536)
                    if not chunk:
                        return answer
                    answer += chunk

        def get(path, encoding="gzip"):
            answer = raw(f"GET {path} HTTP/1.0\r\nAccept-Encoding: {encoding}\r\n\r\n".encode("latin-1"))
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

        check("a raw NUL in the path is a 400", raw(b"GET /\x00 HTTP/1.0\r\n\r\n").startswith(b"HTTP/1.0 400"))
        check("bytes that are no request get an answer", b"400" in raw(b"\x00\xff\r\n\r\n"))
        for byte in range(0x80, 0x100):
            answer = raw(b"GET /" + bytes([byte]) + b" HTTP/1.0\r\n\r\n")
            if not (answer.startswith(b"HTTP/1.0 400") or answer.startswith(b"HTTP/1.0 404")):
                check(f"a raw byte {byte:#x} in the path gets a 400 or 404", False)
                break
        else:
            check("every raw byte 0x80-0xff in the path gets a 400 or 404", True)

        # Idle connections never take more threads than the bound.
        idle = [socket.create_connection(("127.0.0.1", port)) for _ in range(3 * MAX_THREADS)]
        time.sleep(1)
        with open(f"/proc/{server.pid}/status") as f:
            threads = int(next(l for l in f if l.startswith("Threads:")).split()[1])
        check(f"{len(idle)} idle connections hold {threads} threads, no more than {MAX_THREADS} and the main one",
              threads <= MAX_THREADS + 1)
        for s in idle:
            s.close()
        time.sleep(0.5)
        check("after them the page still comes", get("/")[0] == 200)

        slow.join()
        closed = trickle["closed_after"]
        check(f"a request trickled in a byte at a time is dropped at the deadline ({closed and round(closed)} s)",
              closed is not None and closed < 40)
        with open(log) as f:
            check("the server is up and wrote no traceback", server.poll() is None and "Traceback" not in f.read())

        # The real site: its page is sent gzip.
        server, port = start(real_site)
        check("the built page comes, gzip", get("/")[0] == 200 and get("/")[1].get("content-encoding") == "gzip")
    finally:
        for server in servers:
            server.terminate()
            server.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    print(f"serve: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
