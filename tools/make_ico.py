#!/usr/bin/env python3
"""Packs PNG pictures (the icon drawer's) into one Windows .ico file, each
size stored as PNG, as Windows has read them since Vista.

usage: make_ico.py OUT.ico IN.png ...
"""
import struct
import sys


def main(out, pictures):
    images = [open(p, "rb").read() for p in pictures]
    entries, offset = b"", 6 + 16 * len(images)
    for data in images:
        width, height = struct.unpack(">II", data[16:24])
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as ico:
        ico.write(struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(images))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
