#!/usr/bin/env python3
"""The program's version: FileVersion in app/numbrook.rc, its one source.

    version.py [--root DIR]               prints it, once the rest of the version
                                          resource and the manifest repeat it
    version.py --statements [--root DIR]  also checks every other place that states
                                          it (STATEMENTS), and that no file of the
                                          tree states it outside them

A version bump is one edit of FileVersion; the checks then name every place
that still gives the old one. Exit status: 0 all agree, 1 not, 2 usage.
"""
import argparse
import os
import re
import subprocess
import sys

SOURCE = ("app/numbrook.rc", r'^ *VALUE "FileVersion", "([0-9.]+)\\0"$')

# Where the version is stated besides its source: each pattern's group must
# give it (commas stand for dots), and each must match at least once.
RESOURCE = [
    ("app/numbrook.rc", r"^FILEVERSION (\S+)$"),
    ("app/numbrook.rc", r"^PRODUCTVERSION (\S+)$"),
    ("app/numbrook.rc", r'^ *VALUE "ProductVersion", "([^"]+)\\0"$'),
    ("app/numbrook.manifest", r'<assemblyIdentity [^>]*version="([^"]+)"'),
]
STATEMENTS = [
    ("headless/MemoryHost.h", r'std::string version = "([^"]+)";'),
    ("README.md", r"dist/numbrook-([^-]+)-win32\.zip"),
    ("README.md", r"dist/numbrook-([^-]+)-setup\.exe"),
    ("README.md", r"in-memory\sstore, version ([0-9.]+)\)"),
    ("docs/guide.zh-CN.md", r"^版本 ([0-9.]+)。"),
    ("docs/guide.zh-CN.md", r"numbrook-([^-]+)-win32\.zip"),
    ("docs/guide.zh-CN.md", r"numbrook-([^-]+)-setup\.exe"),
    ("package/numbrook.nsi", r"-DVERSION=(\S+)"),
    ("tests/calc/helpabout_test.cpp", r'for \(const std::string v : \{"([^"]+)", ""\}\)'),
    ("tests/win/run-e2e.sh", r'"\$brand ([0-9.]+)"'),
    ("tests/win/window_test.cpp", r'Narrow\(L"柚石文本计算器 ([0-9.]+)"\)'),
]
# Test data that is no statement of the version.
NOT_STATEMENTS = ("fuzz/corpus/", "fuzz/regressions/")


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return f.read()


def found(root, path, pattern):
    """Each match of the pattern as (line number, stated version, its span)."""
    text = read(root, path)
    for m in re.finditer(pattern, text, re.MULTILINE):
        yield text.count("\n", 0, m.start()) + 1, m.group(1), m.span(1)


def program_version(root):
    versions = [v for _, v, _ in found(root, *SOURCE)]
    if len(versions) != 1 or not re.fullmatch(r"\d+\.\d+\.\d+\.\d+", versions[0]):
        raise SystemExit(f"version: no single FileVersion a.b.c.d in {SOURCE[0]}")
    return versions[0]


def disagreements(root, version, table):
    """What each place of the table states where it is not `version`."""
    problems = []
    for path, pattern in table:
        matches = list(found(root, path, pattern))
        if not matches:
            problems.append(f"{path}: no longer states the version (/{pattern}/)")
        for line, stated, _ in matches:
            if stated.replace(",", ".") != version:
                problems.append(f"{path}:{line}: {stated}, not {version}")
    return problems


def unlisted(root, version, table):
    """Statements of the version in tracked files outside the table."""
    listed = {}
    for path, pattern in table + RESOURCE + [SOURCE]:
        listed.setdefault(path, set()).update(span for _, _, span in found(root, path, pattern))
    files = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True, capture_output=True).stdout
    problems = []
    for path in files.decode().split("\0"):
        if not path or path.startswith(NOT_STATEMENTS):
            continue
        try:
            text = read(root, path)
        except UnicodeDecodeError:
            continue  # pictures and other binary files
        except FileNotFoundError:
            continue  # deleted in the work tree
        for form in {version, version.replace(".", ",")}:
            for m in re.finditer(re.escape(form), text):
                if m.span() not in listed.get(path, ()):
                    line = text.count("\n", 0, m.start()) + 1
                    problems.append(f"{path}:{line}: states {form} outside package/version.py's table")
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--statements", action="store_true", help="check every statement of the version")
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = ap.parse_args()
    version = program_version(args.root)
    table = RESOURCE + (STATEMENTS if args.statements else [])
    problems = disagreements(args.root, version, table)
    if args.statements:
        problems += unlisted(args.root, version, STATEMENTS)
    for problem in problems:
        print(f"version: {problem}", file=sys.stderr)
    if problems:
        print(f"version: the program's version is {version} ({SOURCE[0]}, FileVersion)", file=sys.stderr)
        return 1
    print(version)
    return 0


if __name__ == "__main__":
    sys.exit(main())
