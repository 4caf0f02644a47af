#!/usr/bin/env python3
"""Reads resources out of a built Windows program, as the system finds them.

    exe_resource.py manifest EXE   the embedded manifest (RT_MANIFEST), as stored
    exe_resource.py version EXE    FileVersion of the string table 080403A8

Exit status: 0 found, 1 not found or not a PE file, 2 usage.
"""
import re
import struct
import sys

RT_VERSION = 16
RT_MANIFEST = 24


class NotFound(Exception):
    pass


def sections(pe):
    if pe[:2] != b"MZ":
        raise NotFound("no MZ header")
    nt = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[nt:nt + 4] != b"PE\0\0":
        raise NotFound("no PE header")
    count, opt_size = struct.unpack_from("<2xH12xH", pe, nt + 4)
    opt = nt + 24
    magic = struct.unpack_from("<H", pe, opt)[0]
    dirs = opt + (96 if magic == 0x10B else 112)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", pe, dirs + 2 * 8)
    table = []
    for i in range(count):
        vsize, va, rsize, raw = struct.unpack_from("<8xIIII", pe, opt + opt_size + 40 * i)
        table.append((va, max(vsize, rsize), raw))
    return rsrc_rva, rsrc_size, table


def to_offset(table, rva):
    for va, size, raw in table:
        if va <= rva < va + size:
            return raw + rva - va
    raise NotFound("address 0x%x outside every section" % rva)


def resource(pe, type_id):
    """The data of the first resource of TYPE_ID (first name, first language)."""
    rsrc_rva, rsrc_size, table = sections(pe)
    if not rsrc_size:
        raise NotFound("no resource section")
    base = to_offset(table, rsrc_rva)

    def entries(directory):
        named, ids = struct.unpack_from("<12xHH", pe, base + directory)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", pe, base + directory + 16 + 8 * i)
            yield name, target

    def first_subdirectory(directory, wanted=None):
        for name, target in entries(directory):
            if wanted is None or name == wanted:
                return target
        raise NotFound("no resource of type %d" % type_id)

    level = first_subdirectory(0, type_id)
    level = first_subdirectory(level & 0x7FFFFFFF)
    leaf = first_subdirectory(level & 0x7FFFFFFF)
    data_rva, size = struct.unpack_from("<II", pe, base + leaf)
    start = to_offset(table, data_rva)
    return pe[start:start + size]


def file_version(pe):
    text = resource(pe, RT_VERSION).decode("utf-16-le", "replace")
    table = text.find("080403A8")
    if table < 0:
        raise NotFound("no string table 080403A8")
    match = re.search("FileVersion\0+([^\0]*)", text[table:])
    if not match:
        raise NotFound("no FileVersion")
    return match.group(1)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("manifest", "version"):
        sys.stderr.write(__doc__)
        return 2
    with open(argv[2], "rb") as f:
        pe = f.read()
    try:
        if argv[1] == "manifest":
            sys.stdout.buffer.write(resource(pe, RT_MANIFEST))
        else:
            print(file_version(pe))
    except (NotFound, struct.error) as e:
        sys.stderr.write("exe_resource.py: %s: %s\n" % (argv[2], e))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
