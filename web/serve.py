#!/usr/bin/env python3
"""Serves the page's folder, sending the precompressed .gz copy of a file to
browsers that accept gzip. By default on 127.0.0.1 for a quick look; with
--host, to the devices of a class.

Only files inside the folder are served: a symbolic link that leads out of
it is not found. No client can hold the others up: every connection waits
on its own, its request head must arrive whole within --head-seconds, and
its answer must be taken within --answer-seconds, however slowly either
trickles. A malformed request or path gets a 400, a request head too long
included; a folder is redirected to its slash by its own path, never by
what the client wrote; a body sent with a request is read and dropped after
the answer, so that closing does not reset the answer away. Each request,
and each connection closed before its answer was done, is logged in one
line, the client's words escaped and cut short. At its limit of
connections, which the file descriptors set, the address that holds the
most gives up the one of its connections that has gone longest without
progress, whether it waits for its request or stalls on its answer; a file
that cannot be opened for want of descriptors is a 503, never a 404. Every file carries an ETag
and a Last-Modified, is answered 304 where the browser holds it as it is,
is revalidated each time (no-cache, so that a new build is seen at once)
and is never sniffed for another type.
"""
import argparse
import asyncio
import collections
import email.utils
import errno
import os
import posixpath
import resource
import socket
import struct
import sys
import time
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".pdf": "application/pdf",
    ".svg": "image/svg+xml",
    ".css": "text/css",
}
MAX_HEAD_BYTES = 65536
# A request line logged is cut here; the log is read by people, not kept whole.
MAX_LOGGED = 200
# What a client still sends after its answer (a body nobody asked for) is read
# and dropped, this much at most and for this long, so that closing does not
# reset the connection before the answer has reached it.
MAX_DRAINED, DRAIN_SECONDS = 1 << 20, 2
CHUNK = 65536
SEND_BUFFER = 262144
# At most this many connections at once, fewer where the file descriptors
# allow fewer: each holds its socket and, while it is answered, one file; a
# few are kept for the server itself, and as many as it accepts in one go
# (its backlog) before any of them is seen, and as many again closed to make
# room for those but not yet gone. At the limit a new connection
# takes the place of one of the address that holds the most connections, the
# one that has gone longest without progress (a request not yet sent, an
# answer not taken): so that connections, however many one address opens and
# whatever they do, never keep another address out, and a class behind one
# address is cut only by its own.
MAX_CONNECTIONS, MAX_BACKLOG = 768, 128
KEPT_DESCRIPTORS = 16
# What the system runs short of: the client is asked to come back.
SHORT_OF = (errno.EMFILE, errno.ENFILE, errno.ENOMEM, errno.ENOBUFS)


def limits():
    """How many connections the server keeps at once, and its backlog."""
    soft, _ = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft == resource.RLIM_INFINITY:
        return MAX_CONNECTIONS, MAX_BACKLOG
    backlog = max(8, min(MAX_BACKLOG, soft // 8))
    # A burst of new sockets, and as many closed to make room for them whose
    # sockets go only once the loop comes round.
    return max(1, min(MAX_CONNECTIONS, (soft - KEPT_DESCRIPTORS - 2 * backlog) // 2)), backlog


class Throttled:
    """A line logged at most once a second, with how often it came since."""

    def __init__(self):
        self.last, self.unlogged = -1.0, 0

    def __call__(self, text):
        now = time.monotonic()
        if self.last >= 0 and now - self.last < 1:
            self.unlogged += 1
            return
        if self.unlogged:
            text += f" ({self.unlogged} more like it not logged)"
        log(text)
        self.last, self.unlogged = now, 0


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


class Answer:
    """A status with its headers, and a body: bytes or an open file."""

    def __init__(self, status, reason, headers=(), body=b""):
        self.status, self.reason, self.headers, self.body = status, reason, list(headers), body

    @staticmethod
    def error(status, reason, headers=()):
        page = f"<!doctype html><title>{status} {reason}</title><p>{status} {reason}</p>\n".encode()
        return Answer(status, reason, [("Content-Type", "text/html; charset=utf-8"),
                                       ("Content-Length", str(len(page))), *headers], page)

    @staticmethod
    def busy():
        return Answer.error(503, "Server busy", [("Retry-After", "1")])


def file_answer(path, kind, headers, extra=()):
    """A file's answer, with its validators: a 304 where the browser holds it
    as it is. Every answer is revalidated (no-cache), so that a new build is
    seen at once and an unchanged file costs a 304; nothing is sniffed."""
    body = open(path, "rb")
    status = os.fstat(body.fileno())
    tag = f'"{status.st_size:x}-{status.st_mtime_ns:x}{"-gzip" if extra else ""}"'
    modified = email.utils.formatdate(status.st_mtime, usegmt=True)
    common = [("Content-Type", kind), *extra, ("Vary", "Accept-Encoding"), ("ETag", tag),
              ("Last-Modified", modified), ("Cache-Control", "no-cache"),
              ("X-Content-Type-Options", "nosniff")]
    if not_modified(headers, tag, status.st_mtime):
        body.close()
        return Answer(304, "Not Modified", common)
    return Answer(200, "OK", common + [("Content-Length", str(status.st_size))], body)


def not_modified(headers, tag, mtime):
    if "if-none-match" in headers:
        return tag in [t.strip() for t in headers["if-none-match"].split(",")] or \
            headers["if-none-match"].strip() == "*"
    since = headers.get("if-modified-since")
    if since:
        try:
            when = email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        # A date still to come is no date the client saw the file at.
        return int(mtime) <= when <= time.time()
    return False


def answer_for(folder, request_line, headers):
    """What a request gets; never raises."""
    # A request line is ASCII: a raw byte above it or a control character is no request.
    if any(b < 0x20 or b > 0x7E for b in request_line):
        return Answer.error(400, "Malformed request line")
    parts = request_line.decode("ascii").split()
    if len(parts) != 3 or not parts[2].startswith("HTTP/"):
        return Answer.error(400, "Malformed request line")
    method, target, _ = parts
    if method not in ("GET", "HEAD"):
        return Answer.error(501, "Not implemented")
    try:
        # An absolute-form target is taken on this server's own host.
        split = urllib.parse.urlsplit(target)
        name = urllib.parse.unquote(split.path, errors="strict")
        if any(ord(c) < 0x20 or c == "\x7f" for c in name):
            return Answer.error(400, "Malformed path")
        words = [w for w in posixpath.normpath(name).split("/") if w and w not in (".", "..")]
        path = os.path.join(folder, *words)
        os.fsencode(path)  # a lone surrogate names no file here
    except (UnicodeError, ValueError):
        return Answer.error(400, "Malformed path")
    root = os.path.realpath(folder)

    def inside(name):
        return os.path.commonpath([root, os.path.realpath(name)]) == root

    if not inside(path):
        return Answer.error(404, "File not found")
    # A file is no folder: /index.html/ names nothing.
    if split.path.endswith("/") and not os.path.isdir(path):
        return Answer.error(404, "File not found")
    if os.path.isdir(path):
        if not split.path.endswith("/"):
            # Made from the folder's own words, never from what the client
            # sent: no other host, no backslash, no dot-dot.
            location = "/" + "".join(urllib.parse.quote(w) + "/" for w in words)
            if split.query:
                location += "?" + split.query
            return Answer(301, "Moved Permanently", [("Location", location), ("Content-Length", "0")])
        path = os.path.join(path, "index.html")
        # No folder listings: a folder without its page is not found.
        if not os.path.isfile(path) or not inside(path):
            return Answer.error(404, "File not found")
    kind = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
    zipped = path + ".gz"
    if accepts_gzip(headers.get("accept-encoding", "")) and os.path.isfile(zipped) and inside(zipped):
        try:
            return file_answer(zipped, kind, headers, [("Content-Encoding", "gzip")])
        except OSError as error:
            if error.errno in SHORT_OF:
                return Answer.busy()
    if not os.path.isfile(path):
        return Answer.error(404, "File not found")
    try:
        return file_answer(path, kind, headers)
    except OSError as error:
        # A file that is there is never said to be missing for want of a descriptor.
        return Answer.busy() if error.errno in SHORT_OF else Answer.error(404, "File not found")


class TooLong(Exception):
    """A request line or a header longer than a head may be."""


async def read_line(reader):
    try:
        return await reader.readline()
    except (ValueError, asyncio.LimitOverrunError) as error:
        raise TooLong() from error


async def read_head(reader):
    """The request line and the headers (names in lower case)."""
    request_line = (await read_line(reader)).rstrip(b"\r\n")
    headers, size = {}, len(request_line)
    while True:
        line = await read_line(reader)
        size += len(line)
        if size > MAX_HEAD_BYTES:
            raise TooLong()
        if not line.strip():
            return request_line, headers
        name, _, value = line.decode("latin-1").partition(":")
        headers[name.strip().lower()] = value.strip()


async def send(writer, answer, head_only, connection):
    lines = [f"HTTP/1.0 {answer.status} {answer.reason}",
             f"Date: {email.utils.formatdate(usegmt=True)}", "Connection: close"]
    lines += [f"{name}: {value}" for name, value in answer.headers]
    writer.write(("\r\n".join(lines) + "\r\n\r\n").encode("latin-1"))
    await writer.drain()
    if head_only:
        return
    if isinstance(answer.body, bytes):
        writer.write(answer.body)
        await writer.drain()
        return
    while chunk := answer.body.read(CHUNK):
        writer.write(chunk)
        await writer.drain()
        connection.progress = time.monotonic()


def log(text):
    print(text, file=sys.stderr, flush=True)


def shown(request_line):
    """A client's request line as it may stand in the log: every byte that is
    no printable ASCII as \\xNN, so that no client writes a line, moves the
    terminal's cursor or hides text, and cut short."""
    text = "".join(chr(b) if 0x20 <= b <= 0x7E and b != 0x5C else f"\\x{b:02X}"
                   for b in request_line[:MAX_LOGGED])
    return text + ("..." if len(request_line) > MAX_LOGGED else "")


async def drain(reader):
    """Reads and drops what the client still sends, for a while."""
    try:
        async def read_all():
            dropped = 0
            while dropped < MAX_DRAINED and (chunk := await reader.read(CHUNK)):
                dropped += len(chunk)
        await asyncio.wait_for(read_all(), DRAIN_SECONDS)
    except (asyncio.TimeoutError, ConnectionError):
        pass


class Connection:
    """One client's connection: its writer, its address, when it last made
    progress (was opened, or took part of its answer), and the file it is sent."""

    def __init__(self, writer, address):
        self.writer, self.address, self.progress = writer, address, time.monotonic()
        self.body = None


class Server:
    def __init__(self, folder, head_seconds, answer_seconds, limit):
        self.folder, self.head_seconds, self.answer_seconds = folder, head_seconds, answer_seconds
        self.limit = limit
        # Every open connection by its task; how many each address holds.
        self.open, self.held = {}, collections.Counter()
        self.making_room, self.short = Throttled(), Throttled()

    def handle_loop_error(self, loop, context):
        """The loop's own errors: running out of descriptors at accept is
        logged once a second, not as a traceback a connection."""
        error = context.get("exception")
        if isinstance(error, OSError) and error.errno in SHORT_OF:
            self.short(f"a connection waits: the server is short of {errno.errorcode[error.errno]}")
        else:
            loop.default_exception_handler(context)

    def make_room(self):
        """Room for one more connection, after closing, if need be, the one of
        the address that holds the most that has gone longest without progress."""
        if len(self.open) < self.limit:
            return
        heaviest = max((c.address for c in self.open.values()), key=self.held.__getitem__)
        task, connection = min(((t, c) for t, c in self.open.items() if c.address == heaviest),
                               key=lambda item: item[1].progress)
        del self.open[task]
        # Its file at once: the descriptor is wanted now, not when the task has ended.
        if connection.body is not None:
            connection.body.close()
        connection.writer.transport.abort()
        task.cancel()
        self.making_room(f"{heaviest}: a connection idle for {time.monotonic() - connection.progress:.0f} s "
                         f"was closed to make room, the address holding {self.held[heaviest]} of {self.limit}")

    async def serve(self, reader, writer):
        peer = writer.get_extra_info("peername")
        client = f"{peer[0]}:{peer[1]}" if peer else "a client"
        address = peer[0] if peer else None
        answer = None
        task = asyncio.current_task()
        # A small send buffer: a client that takes nothing keeps its answer
        # here, under the deadline, not in the kernel's buffers for minutes.
        sock = writer.get_extra_info("socket")
        if sock is not None:
            sock.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, SEND_BUFFER)
        self.make_room()
        connection = self.open[task] = Connection(writer, address)
        self.held[address] += 1
        try:
            try:
                request_line, headers = await asyncio.wait_for(read_head(reader), self.head_seconds)
            except asyncio.TimeoutError:
                log(f"{client}: closed, no whole request within {self.head_seconds:g} s")
                return
            except TooLong:
                request_line, headers = b"", None
            if headers == {} and not request_line and reader.at_eof():
                log(f"{client}: closed before sending a request")
                return
            answer = answer_for(self.folder, request_line, headers) if headers is not None else \
                Answer.error(400, "Request head too long")
            if not isinstance(answer.body, bytes):
                connection.body = answer.body
            log(f'{client} "{shown(request_line)}" {answer.status}')
            head_only = request_line.startswith(b"HEAD ")
            try:
                await asyncio.wait_for(send(writer, answer, head_only, connection), self.answer_seconds)
                if writer.can_write_eof():
                    writer.write_eof()
                await drain(reader)
            except asyncio.TimeoutError:
                if task not in self.open:
                    return  # closed to make room at its deadline, and logged there
                # What the client has not taken is dropped, not kept for it.
                sock = writer.get_extra_info("socket")
                if sock is not None:
                    sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                writer.transport.abort()
                log(f"{client}: closed, the answer was not taken within {self.answer_seconds:g} s")
        except asyncio.CancelledError:
            pass  # closed to make room, and logged there
        except (OSError, asyncio.IncompleteReadError, asyncio.LimitOverrunError, ValueError) as error:
            if task in self.open:
                log(f"{client}: closed, {type(error).__name__}: {error}")
        finally:
            self.open.pop(task, None)
            self.held[address] -= 1
            if not self.held[address]:
                del self.held[address]
            if answer and not isinstance(answer.body, bytes):
                answer.body.close()
            writer.close()
            try:
                await writer.wait_closed()
            except (ConnectionError, OSError, asyncio.CancelledError):
                pass


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder", help="the page's folder (build-web after make web)")
    parser.add_argument("port", nargs="?", type=int, default=8000, help="the port (default 8000; 0 for any free one)")
    parser.add_argument("--host", default="127.0.0.1",
                        help="the address to listen on (default 127.0.0.1; 0.0.0.0 for every network)")
    parser.add_argument("--head-seconds", type=float, default=10, help="time for a request's head (default 10)")
    parser.add_argument("--answer-seconds", type=float, default=300,
                        help="time for an answer to be taken (default 300)")
    args = parser.parse_args()
    if not os.path.isdir(args.folder):
        parser.error(f"no such folder: {args.folder}")
    if not 0 <= args.port <= 65535:
        parser.error(f"no such port: {args.port}")
    return args


async def main():
    args = arguments()
    connections, backlog = limits()
    server = Server(args.folder, args.head_seconds, args.answer_seconds, connections)
    asyncio.get_running_loop().set_exception_handler(server.handle_loop_error)
    listening = await asyncio.start_server(server.serve, args.host, args.port, limit=MAX_HEAD_BYTES,
                                           backlog=backlog)
    port = listening.sockets[0].getsockname()[1]
    print(f"Serving {args.folder} at http://{args.host}:{port}/ (Ctrl-C to stop)", flush=True)
    async with listening:
        await listening.serve_forever()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
