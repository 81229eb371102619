#!/usr/bin/env python3
"""web/serve.py: the page's files, gzip where the browser takes it, a 400 for
a malformed request (a NUL in the path, bytes that are no request), and the
server still answers after them.

usage: serve_test.py SERVE_PY SITE_FOLDER
"""
import os
import socket
import subprocess
import sys
import tempfile
import urllib.request


def main(serve, site):
    server = subprocess.Popen([sys.executable, serve, site, "0"], stdout=subprocess.PIPE, text=True)
    failures = []
    try:
        line = server.stdout.readline()
        port = int(line.split("http://127.0.0.1:")[1].split("/")[0])

        def raw(request):
            with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
                s.sendall(request)
                return s.recv(200)

        def check(name, ok):
            print(("ok - " if ok else "FAIL - ") + name)
            if not ok:
                failures.append(name)

        check("a NUL in the path is a 400", raw(b"GET /%00 HTTP/1.0\r\n\r\n").startswith(b"HTTP/1.0 400"))
        check("a raw NUL in the path is a 400", raw(b"GET /\x00 HTTP/1.0\r\n\r\n").startswith(b"HTTP/1.0 400"))
        check("bytes that are no request get an answer", b"400" in raw(b"\x00\xff\r\n\r\n"))
        request = urllib.request.Request(f"http://127.0.0.1:{port}/", headers={"Accept-Encoding": "gzip"})
        with urllib.request.urlopen(request, timeout=5) as response:
            check("the page still comes, gzip", response.status == 200 and
                  response.headers["Content-Encoding"] == "gzip")
    finally:
        server.terminate()
        server.wait()
    print(f"serve: {4 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
