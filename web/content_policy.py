#!/usr/bin/env python3
"""Gives each built page its content security policy, as a meta element
right after its charset, so that the policy travels with the page to any
server and to a file opened with no server at all. The page may run only
its own scripts: those of its own origin and its inline ones, each by the
SHA-256 of its text, and compile WebAssembly ('wasm-unsafe-eval', which
Safari has from 16); no eval, no plug-in, no frame, no form, no base. Its
styles are its inline ones, by their hashes; its images, fetches, manifest
and service worker its own origin's (and data: URLs: the one-file page's
icon and program).

usage: content_policy.py PAGE...
"""
import base64
import hashlib
import re
import sys

CHARSET = '<meta charset="utf-8">'


def digests(page, tag):
    return [f"'sha256-{base64.b64encode(hashlib.sha256(text.encode('utf-8')).digest()).decode()}'"
            for text in re.findall(rf"<{tag}>(.*?)</{tag}>", page, re.DOTALL)]


def policy(page):
    styles = digests(page, "style")
    return "; ".join([
        "default-src 'none'",
        " ".join(["script-src 'self' 'wasm-unsafe-eval'", *digests(page, "script")]),
        " ".join(["style-src", *styles]) if styles else "style-src 'none'",
        "img-src 'self' data:", "connect-src 'self' data:", "manifest-src 'self'", "worker-src 'self'",
        "base-uri 'none'", "form-action 'none'", "object-src 'none'"])


def main(pages):
    if not pages:
        sys.exit(__doc__)
    for name in pages:
        with open(name, encoding="utf-8") as f:
            page = f.read()
        if page.count(CHARSET) != 1 or "Content-Security-Policy" in page:
            sys.exit(f"content_policy.py: {name} has no single {CHARSET}, or a policy already")
        meta = f'<meta http-equiv="Content-Security-Policy" content="{policy(page)}">'
        with open(name, "w", encoding="utf-8") as f:
            f.write(page.replace(CHARSET, CHARSET + meta))


if __name__ == "__main__":
    main(sys.argv[1:])
