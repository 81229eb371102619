#!/usr/bin/python3
"""Sets, in place, what msibuild cannot in an MSI's summary information:
its code page, 932 like the database's (its strings are given in it), and
its two dates, creation and last save, to SOURCE_DATE_EPOCH, so that the
same source makes the same installer. Debian's python3 with python3-olefile.

usage: msi_summary.py MSI EPOCH
"""
import struct
import sys

import olefile

CODE_PAGE, CREATED, SAVED = 1, 12, 13
VT_I2, VT_FILETIME = 0x02, 0x40
FILETIME_AT_1970 = 116444736000000000  # 100 ns steps from 1601 to 1970


def main(msi, epoch):
    with olefile.OleFileIO(msi, write_mode=True) as ole:
        stream = bytearray(ole.openstream("\x05SummaryInformation").read())
        section = struct.unpack_from("<I", stream, 44)[0]
        count = struct.unpack_from("<I", stream, section + 4)[0]
        found = set()
        for i in range(count):
            pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * i)
            at = section + offset
            kind = struct.unpack_from("<I", stream, at)[0]
            if pid == CODE_PAGE and kind == VT_I2:
                struct.pack_into("<H", stream, at + 4, 932)
            elif pid in (CREATED, SAVED) and kind == VT_FILETIME:
                struct.pack_into("<Q", stream, at + 4, FILETIME_AT_1970 + int(epoch) * 10_000_000)
            else:
                continue
            found.add(pid)
        if found != {CODE_PAGE, CREATED, SAVED}:
            sys.exit(f"msi_summary.py: {msi} has no code page or dates to set")
        ole.write_stream("\x05SummaryInformation", bytes(stream))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
