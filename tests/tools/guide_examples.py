#!/usr/bin/env python3
"""Checks every example of the user guide with numbrook-pad, so the guide
stays true to the calculator.

    guide_examples.py NUMBROOK-PAD GUIDE.md

Examples in the guide:
- a keys block (```keys [ARGS], or an HTML comment "<!-- keys [ARGS]" ...
  "-->" when the keys would confuse a reader) followed by a ```pad block:
  each line of the keys block is typed, followed by Enter unless it ends in
  "=" (the "=" key already leaves the caret on a new line); ARGS go to
  numbrook-pad (--now ...). The pad block is the pad's text afterwards;
- a table with the columns 键入 and 计算纸上得到: the keys and the pad, each
  as inline code;
- a table column 例子: each inline code "KEYS=RESULT" is the pad after
  typing KEYS and "=".
Trailing line breaks of the pad are not compared: the reader does not see them.
"""
import re
import shlex
import subprocess
import sys

KEYS_COLUMN, PAD_COLUMN, EXAMPLE_COLUMN = "键入", "计算纸上得到", "例子"


def code_spans(cell):
    return re.findall(r"`([^`]+)`", cell)


def cells(row):
    return [c.strip() for c in row.strip().strip("|").split("|")]


def typed(block):
    lines = block.split("\n")
    return "".join(l if l.endswith("=") or i == len(lines) - 1 and not l else l + "\n"
                   for i, l in enumerate(lines))


def examples(markdown):
    """(line number, args, keys, expected pad) for every example."""
    lines = markdown.split("\n")
    found = []
    pending = None  # (line, args, keys) of a keys block waiting for its pad
    header = None
    i = 0
    while i < len(lines):
        line = lines[i]
        fence = re.match(r"```(\S*)\s*(.*)", line)
        comment = re.match(r"<!--\s*keys\b(.*)", line)
        if fence or comment:
            start = i
            end = "-->" if comment else "```"
            i += 1
            body = []
            while i < len(lines) and lines[i].strip() != end:
                body.append(lines[i])
                i += 1
            if i == len(lines):
                raise SystemExit("line %d: block not closed" % (start + 1))
            kind = "keys" if comment else fence.group(1)
            args = (comment.group(1) if comment else fence.group(2)).strip()
            if kind == "keys":
                if pending:
                    raise SystemExit("line %d: keys block without a pad block" % (pending[0]))
                pending = (start + 1, shlex.split(args), "\n".join(body))
            elif kind == "pad":
                if not pending:
                    raise SystemExit("line %d: pad block without a keys block" % (start + 1))
                found.append((pending[0], pending[1], typed(pending[2]), "\n".join(body)))
                pending = None
        elif line.startswith("|"):
            row = cells(line)
            if header is None:
                header = row
            elif not re.fullmatch(r"[\s:|-]+", line):
                by_name = dict(zip(header, row))
                if KEYS_COLUMN in by_name and PAD_COLUMN in by_name:
                    keys, pad = code_spans(by_name[KEYS_COLUMN]), code_spans(by_name[PAD_COLUMN])
                    if len(keys) != 1 or len(pad) != 1:
                        raise SystemExit("line %d: a row wants one code span of keys and one of pad"
                                         % (i + 1))
                    found.append((i + 1, [], keys[0], pad[0]))
                for span in code_spans(by_name.get(EXAMPLE_COLUMN, "")):
                    if "=" not in span:
                        raise SystemExit("line %d: example %s has no '='" % (i + 1, span))
                    found.append((i + 1, [], span[:span.index("=") + 1], span))
        else:
            header = None
        i += 1
    if pending:
        raise SystemExit("line %d: keys block without a pad block" % pending[0])
    return found


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    tool, guide = argv[1], argv[2]
    with open(guide, encoding="utf-8") as f:
        found = examples(f.read())
    if not found:
        print("%s: no examples found; has their form changed?" % guide)
        return 1
    failures = 0
    for line, args, keys, expected in found:
        run = subprocess.run([tool] + args, input=keys.encode("utf-8"), capture_output=True)
        got = run.stdout.decode("utf-8", "replace").rstrip("\n")
        if run.returncode != 0 or got != expected.rstrip("\n"):
            failures += 1
            print("%s:%d: typing %r" % (guide, line, keys))
            print("  expected: %r" % expected.rstrip("\n"))
            print("  got:      %r (exit %d) %s" % (got, run.returncode, run.stderr.decode().strip()))
    print("%d examples of %s checked, %d wrong" % (len(found), guide, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
