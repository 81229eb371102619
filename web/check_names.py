#!/usr/bin/env python3
"""Checks, after the page's program is linked, that the build's function
lists still name functions of the program. Exception catching and ASYNCIFY
take their lists as names and patterns, and a name that matches nothing is
silently ignored: a rename would change how exceptions or waits behave.

- Each catching function (mangled, as the compiler takes them) must be
  defined in one of the libraries, as emnm lists them.
- Each pattern of the never-waits list must match a function of the linked
  program, as its symbol map (--emit-symbol-map) names them.

usage: check_names.py NM SYMBOL_MAP NEVER_WAITS CATCHING,... LIBRARY...
"""
import fnmatch
import re
import subprocess
import sys


def main(argv):
    if len(argv) < 6:
        sys.exit(__doc__)
    nm, symbol_map, never_waits, catching = argv[1:5]
    libraries = argv[5:]
    listed = subprocess.run([nm, "--defined-only", "--format=just-symbols", *libraries],
                            check=True, capture_output=True, text=True).stdout.split()
    defined = set(listed)
    with open(symbol_map, encoding="utf-8") as f:
        # "index:name", the name's special characters as \hh.
        functions = [re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), line.split(":", 1)[1].strip())
                     for line in f if ":" in line]
    with open(never_waits, encoding="utf-8") as f:
        patterns = f.read().split()
    faults = [f"the catching function {name} is defined in none of the libraries"
              for name in catching.split(",") if name not in defined]
    faults += [f"the never-waits pattern {pattern} matches no function of the program"
               for pattern in patterns if not any(fnmatch.fnmatchcase(name, pattern) for name in functions)]
    for fault in faults:
        print(f"check_names.py: {fault}", file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main(sys.argv)
