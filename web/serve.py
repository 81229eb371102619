#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 for a quick look, sending the
precompressed .gz copy of a file to browsers that accept gzip.

Only files inside the folder are served: a symbolic link that leads out of
it is not found. A request must arrive whole within REQUEST_SECONDS, however
slowly its bytes trickle in; at most MAX_THREADS requests are served at once,
and the rest wait in the listen queue. A malformed request or path gets a 400.

usage: serve.py FOLDER [PORT]
"""
import functools
import http.server
import io
import os
import socket
import sys
import threading
import time
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".pdf": "application/pdf",
}
REQUEST_SECONDS = 30
MAX_HEAD_BYTES = 65536
MAX_THREADS = 32


def accepts_gzip(header):
    """Whether an Accept-Encoding header takes gzip, its q-values honoured."""
    chosen = {}
    for part in header.split(","):
        coding, *parameters = [p.strip() for p in part.split(";")]
        quality = 1.0
        for parameter in parameters:
            name, _, value = parameter.partition("=")
            if name.strip().lower() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if coding:
            chosen[coding.lower()] = quality
    if "gzip" in chosen:
        return chosen["gzip"] > 0
    return chosen.get("*", 0) > 0


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    timeout = REQUEST_SECONDS

    def setup(self):
        super().setup()
        # The whole head under one deadline: a socket timeout alone restarts
        # with every byte, and a client sending one byte in 20 s would hold its
        # thread for ever.
        deadline = time.monotonic() + REQUEST_SECONDS
        head = b""
        while b"\r\n\r\n" not in head and b"\n\n" not in head and len(head) < MAX_HEAD_BYTES:
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                break
            self.connection.settimeout(remaining)
            try:
                chunk = self.connection.recv(4096)
            except OSError:
                break
            if not chunk:
                break
            head += chunk
        self.connection.settimeout(REQUEST_SECONDS)
        self.rfile.close()
        self.rfile = io.BytesIO(head)

    def parse_request(self):
        # A request line is ASCII: a raw byte above it (0x85 splits as white
        # space in Python) or a control character is no path.
        line = self.raw_requestline.rstrip(b"\r\n")
        if any(b < 0x20 or b > 0x7E for b in line):
            self.command, self.request_version = None, "HTTP/1.0"
            self.requestline = line.decode("latin-1")
            self.close_connection = True
            self.send_error(400, "Malformed request line")
            return False
        return super().parse_request()

    def send_head(self):
        try:
            return self.checked_head()
        except (UnicodeError, ValueError):
            self.send_error(400, "Malformed path")
            return None

    def checked_head(self):
        # A NUL or another control character in the path is no file name.
        if any(ord(c) < 0x20 or c == "\x7f" for c in self.path) or "%00" in self.path:
            self.send_error(400, "Malformed path")
            return None
        path = self.translate_path(self.path)
        # Raises UnicodeError for bytes that name no file here (a lone surrogate).
        os.fsencode(path)
        root = os.path.realpath(self.directory)

        def inside(name):
            return os.path.commonpath([root, os.path.realpath(name)]) == root

        if not inside(path):
            self.send_error(404, "File not found")
            return None
        if os.path.isdir(path):
            parts = urllib.parse.urlsplit(self.path)
            if not parts.path.endswith("/"):
                self.send_response(301)
                self.send_header("Location", urllib.parse.urlunsplit(
                    (parts[0], parts[1], parts[2] + "/", parts[3], parts[4])))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
            # No folder listings: a folder without its page is not found.
            if not os.path.isfile(path) or not inside(path):
                self.send_error(404, "File not found")
                return None
        zipped = path + ".gz"
        if (accepts_gzip(self.headers.get("Accept-Encoding", "")) and os.path.isfile(zipped)
                and inside(zipped)):
            try:
                body = open(zipped, "rb")
            except OSError:
                body = None
            if body:
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
                self.end_headers()
                return body
        try:
            body = open(path, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 128

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.slots = threading.BoundedSemaphore(MAX_THREADS)

    # The accept loop waits for a free thread; new connections queue meanwhile.
    def process_request(self, request, client_address):
        self.slots.acquire()
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = functools.partial(Handler, directory=folder)
    with Server(("127.0.0.1", port), handler) as server:
        print(f"Serving {folder} at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C to stop)",
              flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
