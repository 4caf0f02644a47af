#!/usr/bin/env python3
"""Turns the Markdown user guide into a text file that Notepad shows well.

    guide_text.py GUIDE.md OUT.txt

UTF-8 with a byte-order mark and CR LF line ends (Notepad before Windows 10
1903 reads neither UTF-8 without the mark nor bare LF); headings underlined,
paragraphs and list items wrapped at 78 columns (a Chinese character is two),
code blocks indented, table columns aligned, Markdown marks and comments
dropped.
"""
import re
import sys
import unicodedata

WIDTH = 78
# Never at the start of a line: closing punctuation; never at its end: opening.
NO_LINE_START = set("，。、；：！？）》」』”’,.;:!?)")
NO_LINE_END = set("（《「『“‘(")


def display_width(text):
    # Ambiguous characters (“ ” ∷ ·) are wide in the Chinese fonts the guide's
    # readers see it in.
    return sum(2 if unicodedata.east_asian_width(c) in "WFA" else 1 for c in text)


def inline(text):
    text = re.sub(r"!\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"\[([^\]]+)\]\((https?://[^)]+)\)", r"\1 (\2)", text)
    text = re.sub(r"\[([^\]]+)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"\1", text)
    text = re.sub(r"`([^`]+)`", r"\1", text)
    return text


def pieces(text):
    """Words of ASCII text stay whole; every wide character stands alone."""
    return re.findall(r" +|[^\s\u2e80-\uffef]+|.", text)


def wrap(text, first, rest):
    lines, line = [], first
    width = display_width(first)
    for piece in pieces(text):
        w = display_width(piece)
        if (width + w > WIDTH and line.strip() and not piece.isspace()
                and piece[0] not in NO_LINE_START):
            carried = ""
            while line and line[-1] in NO_LINE_END:
                carried, line = line[-1] + carried, line[:-1]
            lines.append(line.rstrip())
            line = rest + carried
            width = display_width(line)
        if piece.isspace() and line == rest:
            continue
        line += piece
        width += w
    lines.append(line.rstrip())
    return lines


def table(rows):
    cells = [[inline(c.strip()) for c in row.strip().strip("|").split("|")] for row in rows
             if not re.fullmatch(r"\|?[\s:|-]+\|?", row.strip())]
    widths = [max(display_width(r[i]) for r in cells if i < len(r))
              for i in range(max(len(r) for r in cells))]
    out = []
    for r in cells:
        padded = [c + " " * (widths[i] - display_width(c)) for i, c in enumerate(r)]
        out.append(("  " + "   ".join(padded)).rstrip())
    return out


def convert(markdown):
    out, paragraph, rows = [], [], []
    in_code = in_comment = False

    def flush():
        if paragraph:
            out.extend(wrap(" ".join(paragraph), "", ""))
            paragraph.clear()
        if rows:
            out.extend(table(rows))
            rows.clear()

    for raw in markdown.splitlines():
        line = raw.rstrip()
        if in_comment or line.startswith("<!--"):
            in_comment = not line.endswith("-->")
            continue
        if line.startswith("```"):
            flush()
            in_code = not in_code
            continue
        if in_code:
            out.append(("    " + line).rstrip())
            continue
        heading = re.match(r"(#+)\s+(.*)", line)
        item = re.match(r"(\s*)([-*]|\d+\.)\s+(.*)", line)
        if heading:
            flush()
            if out and out[-1]:
                out.append("")
            title = inline(heading.group(2))
            out.append(title)
            if len(heading.group(1)) <= 2:
                mark = "=" if len(heading.group(1)) == 1 else "-"
                out.append(mark * display_width(title))
            else:
                out[-1] = "■ " + title
        elif line.startswith("|"):
            if paragraph:
                flush()
            rows.append(line)
        elif item:
            flush()
            indent = " " * len(item.group(1))
            bullet = "·" if item.group(2) in "-*" else item.group(2)
            first = indent + bullet + " "
            out.extend(wrap(inline(item.group(3)), first, " " * display_width(first)))
        elif not line.strip():
            flush()
            if out and out[-1]:
                out.append("")
        elif out and out[-1].startswith((" ", "·")) and raw.startswith("  ") and not paragraph:
            # The continuation of a list item.
            last = out.pop()
            indent = re.match(r"\s*(·|\d+\.)?\s*", last).end()
            out.extend(wrap(inline(line.strip()), last + " ", " " * indent))
        else:
            paragraph.append(inline(line.strip()))
    flush()
    while out and not out[-1]:
        out.pop()
    return "\r\n".join(out) + "\r\n"


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        text = convert(f.read())
    with open(argv[2], "w", encoding="utf-8-sig", newline="") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
