#!/usr/bin/env python3
"""Writes the one-file page: index.html with the program's script (its wasm
inside, from the SINGLE_FILE build) and the favicon in it, for use from a
file: a teacher downloads it and double-clicks it, with no server.

usage: one_file.py INDEX_HTML PROGRAM_JS FAVICON_PNG OUT_HTML
"""
import base64
import re
import sys


def main(index_path, program_path, favicon_path, out_path):
    page = open(index_path, encoding="utf-8").read()
    program = open(program_path, encoding="utf-8").read()
    favicon = base64.b64encode(open(favicon_path, "rb").read()).decode("ascii")
    if re.search(r"</script", program, re.IGNORECASE):
        sys.exit("one_file.py: the program's script holds a closing script tag")

    def replace(old, new):
        nonlocal page
        if page.count(old) != 1:
            sys.exit(f"one_file.py: index.html no longer holds {old!r} once")
        page = page.replace(old, new)

    replace("const ONE_FILE = false;", "const ONE_FILE = true;")
    # No manifest or home-screen icon from a file; the favicon travels inside.
    replace('<link rel="manifest" href="manifest.webmanifest">\n', "")
    replace('<link rel="apple-touch-icon" href="icon-192.png">\n', "")
    # The program is inside: nothing to fetch ahead.
    replace('<!-- The program starts downloading at once, while the page is read. -->\n'
            '<link rel="preload" href="tamatsuki.js" as="script">\n'
            '<link rel="preload" href="tamatsuki.wasm" as="fetch" type="application/wasm" crossorigin>\n', "")
    replace('href="favicon.png"', f'href="data:image/png;base64,{favicon}"')
    replace("</script>\n</body>", "</script>\n<script>\n" + program + "\n</script>\n</body>")
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
