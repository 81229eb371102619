#!/usr/bin/env python3
"""The program's code page 932 against a published table: Python's cp932
codec (Microsoft's CP932.TXT), with the places where the WHATWG Encoding
Standard's Shift_JIS, which the program follows, differs from it listed.

usage: cp932_reference.py CP932_DUMP
"""
import subprocess
import sys

# Codes Python reads as private-use characters and WHATWG as none.
NO_CHARACTER = {0xA0: "\uf8f0", 0xFD: "\uf8f1", 0xFE: "\uf8f2", 0xFF: "\uf8f3"}
# Code points WHATWG's encoder takes that Python's refuses, or the reverse;
# and the JIS forms Windows-31J encoders take one way.
ENCODED_ONLY_HERE = {0x00A5: "5C", 0x203E: "7E", 0x2212: "817C", 0x301C: "8160", 0x2014: "815C",
                     0x2016: "8161", 0x00A2: "8191", 0x00A3: "8192", 0x00AC: "81CA"}


def expected_decoding(code):
    if code in NO_CHARACTER:
        return "\ufffd"
    data = bytes([code]) if code < 0x100 else bytes([code >> 8, code & 0xFF])
    try:
        return data.decode("cp932")
    except UnicodeDecodeError:
        # An unmapped pair whose trail byte is ASCII: the byte stays text of
        # its own, as Python's codec and WHATWG's decoder both read it. Any
        # other trail goes with its lead (WHATWG; Python reads it again alone).
        if len(data) == 2 and data[1] < 0x80:
            return data.decode("cp932", errors="replace")
        return "\ufffd"


# Python encodes the NEC-selected IBM characters to their rows 0xED40-0xEEFC;
# WHATWG's encoder (as Windows) never does, and takes their IBM codes.
IBM_CODES = {}
for _code in range(0xFA40, 0xFC4C):
    try:
        IBM_CODES.setdefault(bytes([_code >> 8, _code & 0xFF]).decode("cp932"), f"{_code:04X}")
    except UnicodeDecodeError:
        pass


def expected_encoding(point):
    if point in ENCODED_ONLY_HERE:
        return ENCODED_ONLY_HERE[point]
    try:
        if 0xED40 <= int.from_bytes(chr(point).encode("cp932"), "big") <= 0xEEFC:
            return IBM_CODES[chr(point)]
    except UnicodeEncodeError:
        pass
    # Private use: Python encodes the user-defined area and its four extras; WHATWG does not.
    if 0xE000 <= point <= 0xF8FF:
        return "-"
    try:
        return chr(point).encode("cp932").hex().upper()
    except UnicodeEncodeError:
        return "-"


def main(dump):
    lines = subprocess.run([dump], check=True, capture_output=True, text=True).stdout.splitlines()
    wrong = []
    decoded = encoded = 0
    for line in lines:
        kind, key, value = line.split(" ")
        number = int(key, 16)
        if kind == "D":
            decoded += 1
            got = bytes.fromhex(value).decode("utf-8") if value != "-" else ""
            want = expected_decoding(number)
            if got != want:
                wrong.append(f"{key} reads as {got!r}, not {want!r}")
        else:
            encoded += 1
            want = expected_encoding(number)
            if value != want:
                wrong.append(f"U+{key} is typed as {value}, not {want}")
    for line in wrong[:40]:
        print("FAIL:", line)
    print(f"cp932: {decoded} codes read back, {encoded} code points typed, {len(wrong)} differ from the table")
    return 1 if wrong or decoded < 11000 or encoded < 60000 else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
