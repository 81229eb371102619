#!/usr/bin/env python3
"""Writes a page from the template index.html: its style and its script put
in, after the constants it shares with the console. The served page links
its manifest, icons and program (a script that the page's parser runs, so
that the program starts before the browser first paints the page); the
one-file page (--one-file) carries the program's script (its wasm inside,
from the SINGLE_FILE build) and the favicon in it, for use from a file: a
teacher downloads it and double-clicks it, with no server.

The template's markers: {{name}} for a value, and {{#served}} ... {{/served}}
around what only the served page has. Each must be there exactly once.

usage: build_page.py TEMPLATE STYLE SCRIPT CONSTANTS OUT [--one-file PROGRAM_JS FAVICON_PNG]
"""
import base64
import re
import sys


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def build(template, style, script, constants, one_file=None):
    values = {"style": style, "script": script, "constants": constants,
              "one-file": "true" if one_file else "false"}
    if one_file:
        program, favicon = one_file
        if re.search(r"</script", program, re.IGNORECASE):
            raise ValueError("the program's script holds a closing script tag")
        values["favicon"] = "data:image/png;base64," + base64.b64encode(favicon).decode("ascii")
        values["program"] = "<script>\n" + program + "\n</script>"
    else:
        values["favicon"] = "favicon.png"
        values["program"] = '<script src="tamatsuki.js"></script>'
    served = re.findall(r"\{\{#served\}\}\n(.*?)\{\{/served\}\}\n", template, re.DOTALL)
    if len(served) != 1:
        raise ValueError("the template needs one {{#served}} block")
    page = template.replace("{{#served}}\n" + served[0] + "{{/served}}\n", "" if one_file else served[0])
    # Each marker once, and the values put in one pass, so that a value's own
    # text (a script's "{{") is never taken for a marker.
    found = re.findall(r"\{\{([a-z-]+)\}\}", page)
    if sorted(found) != sorted(values):
        raise ValueError(f"the template's markers are {sorted(found)}, not {sorted(values)}")
    return re.sub(r"\{\{([a-z-]+)\}\}", lambda m: values[m.group(1)], page)


def main(argv):
    if len(argv) not in (6, 9) or (len(argv) == 9 and argv[6] != "--one-file"):
        sys.exit(__doc__)
    template, style, script, constants, out = argv[1:6]
    one_file = None
    if len(argv) == 9:
        with open(argv[8], "rb") as f:
            one_file = (read(argv[7]), f.read())
    try:
        page = build(read(template), read(style), read(script), read(constants), one_file)
    except ValueError as error:
        sys.exit(f"build_page.py: {error}")
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main(sys.argv)
