#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 for a quick look, sending the
precompressed .gz copy of a file to browsers that accept gzip. A malformed
request gets a 400; a client that sends nothing is dropped after a while.

usage: serve.py FOLDER [PORT]
"""
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".pdf": "application/pdf",
}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    timeout = 30  # seconds an idle connection may hold its thread

    def send_head(self):
        # A NUL or another control character in the path is no file name.
        if any(ord(c) < 0x20 or c == "\x7f" for c in self.path) or "%00" in self.path:
            self.send_error(400, "Malformed path")
            return None
        try:
            path = self.translate_path(self.path)
        except ValueError:
            self.send_error(400, "Malformed path")
            return None
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (accepts_gzip and os.path.isfile(path + ".gz")):
            return super().send_head()
        try:
            body = open(path + ".gz", "rb")
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.end_headers()
        return body


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = functools.partial(Handler, directory=folder)
    http.server.ThreadingHTTPServer.request_queue_size = 128
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving {folder} at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C to stop)",
              flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
