#!/usr/bin/env python3
"""Checks that the sources' includes stack.

Every quoted include names a file by its path from the repository root. A file
and its header (Name.cpp and Name.h) are one unit. The units must form no
include cycle, and neither may the folders that hold them:
then folders, and the files inside each folder, can be stacked so that each
includes only what stands below it. The engine folder includes only itself
and the C++ standard library.

Usage: include_layers.py REPO_ROOT
"""
import os
import re
import sys

SOURCE_FOLDERS = ["engine", "platform", "calc", "headless", "skin", "app", "tools", "tests", "bench", "fuzz"]
ENGINE = "engine"
# The standard library headers the engine may use; anything else in angle
# brackets (a system or platform header) is refused.
STANDARD = set(
    "algorithm any array atomic bitset cassert cctype cerrno cfenv cfloat charconv chrono cinttypes climits "
    "cmath compare cstddef cstdint cstdio cstdlib cstring ctime cwchar deque exception functional initializer_list "
    "iomanip ios iosfwd iostream istream iterator limits list locale map memory mutex new numeric optional ostream "
    "queue random ratio set sstream stack stdexcept string string_view system_error thread tuple type_traits "
    "typeinfo unordered_map unordered_set utility variant vector".split())

QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ANGLED = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)


def sources(root):
    for top in SOURCE_FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d not in ("corpus", "regressions", "seeds")]
            for name in files:
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def find_cycle(graph):
    """One cycle of the directed graph as a list of nodes, or None."""
    state = {}
    for start in sorted(graph):
        if start in state:
            continue
        stack = [(start, iter(sorted(graph[start])))]
        path = [start]
        state[start] = "open"
        while stack:
            node, edges = stack[-1]
            nxt = next(edges, None)
            if nxt is None:
                state[node] = "done"
                stack.pop()
                path.pop()
            elif state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            elif nxt not in state:
                state[nxt] = "open"
                path.append(nxt)
                stack.append((nxt, iter(sorted(graph.get(nxt, ())))))
    return None


def main(root):
    files = sorted(sources(root))
    unit = lambda path: os.path.splitext(path)[0]
    file_graph = {unit(f): set() for f in files}
    folder_graph = {}
    problems = []
    for f in files:
        with open(os.path.join(root, f), encoding="latin-1") as stream:
            text = stream.read()
        folder = os.path.dirname(f)
        folder_graph.setdefault(folder, set())
        for target in QUOTED.findall(text):
            if not os.path.isfile(os.path.join(root, target)):
                problems.append(f"{f}: includes \"{target}\", which is no file of the repository")
                continue
            if unit(target) != unit(f):
                file_graph[unit(f)].add(unit(target))
            if os.path.dirname(target) != folder:
                folder_graph[folder].add(os.path.dirname(target))
            if folder == ENGINE and not target.startswith(ENGINE + "/"):
                problems.append(f"{f}: the engine includes \"{target}\"")
        if folder == ENGINE:
            for header in ANGLED.findall(text):
                if header not in STANDARD:
                    problems.append(f"{f}: the engine includes <{header}>, which is not the standard library's")
    for graph, what in ((folder_graph, "folders"), (file_graph, "units")):
        cycle = find_cycle(graph)
        if cycle:
            problems.append(f"these {what} include each other in a circle: " + " -> ".join(cycle))
    for problem in problems:
        print(problem)
    print(f"{len(files)} sources in {len(folder_graph)} folders: " + ("ok" if not problems else "includes run back up"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
