#!/usr/bin/env python3
"""Links a MinGW program so that --gc-sections also drops unwind entries.

usage: gc-link.py [--allow-plain-link] <compiler> <link arguments...>

The PE linker script KEEPs every .eh_frame input section, and the entry of
each function (.eh_frame$<name>) refers to its code (.text$<name>), so every
function stays in the program through its own unwind entry. The link runs
three times:
  0. as given plus --verbose, to read the linker script this link uses;
  1. with the unwind entries not kept, so that exactly the sections reachable
     from the entry point survive, and a map of them;
  2. as given, keeping the entries of the functions that survived pass 1 and
     the whole-file .eh_frame of every file with code left (their code,
     personality routines and handler tables come back with them).
Anything that does not match expectations stops the link with an error: the
plain link would give a program far over its size budget. A developer may
pass --allow-plain-link (CMake option NUMBROOK_ALLOW_PLAIN_LINK) to link
without unwind trimming instead, with a warning.
"""
import os
import re
import subprocess
import sys
import tempfile

KEEP_ALL = "KEEP(*(.eh_frame*))"


def output_index(args):
    for i, a in enumerate(args):
        if a == "-o" and i + 1 < len(args):
            return i + 1
    return None


def run(args):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def linker_script(verbose_output):
    parts = verbose_output.split("=" * 50)
    return parts[1].strip("\n") + "\n" if len(parts) >= 3 else None


def member_pattern(path):
    """Map-file name of an input file as a linker-script file pattern."""
    m = re.match(r"(.*)\((.*)\)$", path)
    return "*" + os.path.basename(m.group(1)) + ":" + m.group(2) if m else path


def unwind_sections(map_text):
    """What pass 2 keeps of .eh_frame: the entries of functions that survived
    pass 1, and the whole-file .eh_frame of files whose code survived (files
    built without a section per function hold all their entries in one)."""
    marker = "Linker script and memory map"
    at = map_text.find(marker)
    if at < 0:
        return None
    live = set()
    for name in re.findall(r"^ (\.[^\s$]+\$\S+)", map_text[at:], re.M):
        if not name.startswith(".eh_frame"):
            live.add(name.split("$", 1)[1])
    entries = set(re.findall(r"(\.eh_frame\$\S+)", map_text))
    kept = sorted(e for e in entries if e.split("$", 1)[1] in live)
    # An input section's line wraps after a long name.
    text = r"^ \.text\S*(?:[ \t]+|\n[ \t]+)0x[0-9a-f]+[ \t]+0x([0-9a-f]+) (\S+)$"
    live_files = {path for size, path in re.findall(text, map_text[at:], re.M) if int(size, 16)}
    dead_files = set()
    for size, path in re.findall(r"^ \.text[ \t]+0x[0-9a-f]+[ \t]+0x([0-9a-f]+) (\S+)$", map_text[:at], re.M):
        if int(size, 16) and path not in live_files:
            dead_files.add(member_pattern(path))
    return kept, sorted(dead_files)


def trimmed_link(args, out, tmp):
    """Runs the three passes; returns the exit code, or why it cannot."""
    trial = list(args)
    trial[out] = os.path.join(tmp, "trial.exe")

    verbose = run(trial + ["-Wl,--verbose"])
    script = linker_script(verbose.stdout) if verbose.returncode == 0 else None
    if script is None or script.count(KEEP_ALL) != 1:
        return "no default linker script with one kept .eh_frame rule"

    pass1 = os.path.join(tmp, "pass1.x")
    with open(pass1, "w") as f:
        f.write(script.replace(KEEP_ALL, "*(.eh_frame*)"))
    map_path = os.path.join(tmp, "pass1.map")
    first = run(trial + ["-Wl,-T," + pass1, "-Wl,-Map," + map_path])
    if first.returncode != 0:
        return "pass 1 failed: " + first.stderr.strip()
    with open(map_path) as f:
        unwind = unwind_sections(f.read())
    if unwind is None:
        return "pass 1 wrote no map"
    entries, dead_files = unwind
    plain = ".eh_frame"
    if dead_files:
        plain = "EXCLUDE_FILE(" + " ".join(dead_files) + ") .eh_frame"

    # One pattern list keeps the input order, so crtend's terminator stays
    # last.
    pass2 = os.path.join(tmp, "pass2.x")
    with open(pass2, "w") as f:
        f.write(script.replace(KEEP_ALL, "KEEP(*(" + " ".join([plain] + entries) + "))"))
    return subprocess.run(args + ["-Wl,-T," + pass2]).returncode


def main():
    args = sys.argv[1:]
    allow_plain = bool(args) and args[0] == "--allow-plain-link"
    if allow_plain:
        args = args[1:]
    out = output_index(args)
    if out is not None and "-Wl,--gc-sections" in args:
        keep_dir = os.environ.get("GC_LINK_DIR")  # leaves the passes' files for a look
        if keep_dir:
            os.makedirs(keep_dir, exist_ok=True)
            result = trimmed_link(args, out, keep_dir)
        else:
            with tempfile.TemporaryDirectory(prefix="gc-link-") as tmp:
                result = trimmed_link(args, out, tmp)
        if isinstance(result, int):
            sys.exit(result)
        if not allow_plain:
            print(f"gc-link: error: {result}; the trimmed link failed (NUMBROOK_ALLOW_PLAIN_LINK=ON "
                  "links without unwind trimming)", file=sys.stderr)
            sys.exit(1)
        print(f"gc-link: warning: {result}; linking without unwind trimming", file=sys.stderr)
    sys.exit(subprocess.run(args).returncode)


if __name__ == "__main__":
    main()
