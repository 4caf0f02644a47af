#!/bin/sh
# package/version.py on a copy of the files that state the version: they
# agree; a FileVersion bumped alone gets every stale place named; a new
# statement outside the script's table is named too.
#   usage: version_test.sh <python> <source root> <work dir>
set -eu
python=$1
root=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
version=$("$python" "$root/package/version.py" --root "$root")
commas=$(printf '%s' "$version" | tr . ,)
(cd "$root" && git ls-files -z | xargs -0 grep -lIF -e "$version" -e "$commas" -- |
  grep -v '^fuzz/' | while read -r f; do mkdir -p "$work/$(dirname "$f")" && cp "$f" "$work/$f"; done)
cp "$root/package/version.py" "$work/version.py"
git -C "$work" init -q && git -C "$work" add -A

fail() { echo "FAIL: $*"; cat "$work/err"; exit 1; }
check() { "$python" "$work/version.py" --statements --root "$work" >"$work/out" 2>"$work/err"; }

check || fail "the tree's own statements disagree"
[ "$(cat "$work/out")" = "$version" ] || fail "printed '$(cat "$work/out")', not $version"

sed -i 's/"FileVersion", "[0-9.]*\\0"/"FileVersion", "9.8.7.6\\0"/' "$work/app/numbrook.rc"
if check; then fail "a bumped FileVersion passed"; fi
for place in "app/numbrook.rc: $commas" "app/numbrook.manifest: $version" "headless/MemoryHost.h: $version" \
  "README.md: $version" "docs/guide.zh-CN.md: $version" "tests/win/window_test.cpp: $version"; do
  file=${place%%:*}
  grep -q "^version: $file:[0-9]*:${place#*:}, not 9.8.7.6\$" "$work/err" || fail "not named: $place"
done
git -C "$work" checkout -q -- app/numbrook.rc

printf 'Numbrook %s\n' "$version" >"$work/notes.txt"
git -C "$work" add notes.txt
if check; then fail "a statement outside the table passed"; fi
grep -qF "version: notes.txt:1: states $version outside" "$work/err" || fail "notes.txt not named"
echo "ok"
