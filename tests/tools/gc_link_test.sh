#!/bin/sh
# gc-link.py with a link it cannot trim (the stand-in compiler prints no
# linker script): an error that leaves no program, unless the developer
# switch allows the plain link, which then runs with a warning.
#   usage: gc_link_test.sh <python> <gc-link.py> <work dir>
set -eu
python=$1
gc_link=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cat >"$work/cc" <<'CC'
#!/bin/sh
# Writes the file after -o, as a link would, and prints nothing.
while [ $# -gt 0 ]; do
  if [ "$1" = -o ]; then : >"$2"; fi
  shift
done
CC
chmod +x "$work/cc"

fail() { echo "FAIL: $*"; cat "$work/err"; exit 1; }

if "$python" "$gc_link" "$work/cc" -Wl,--gc-sections -o "$work/a.exe" 2>"$work/err"; then
  fail "an untrimmable link succeeded"
fi
grep -q "^gc-link: error: no default linker script" "$work/err" || fail "no error message"
[ ! -e "$work/a.exe" ] || fail "the failed link left a program"

"$python" "$gc_link" --allow-plain-link "$work/cc" -Wl,--gc-sections -o "$work/a.exe" 2>"$work/err" ||
  fail "the allowed plain link failed"
grep -q "^gc-link: warning: .*linking without unwind trimming" "$work/err" || fail "no warning"
[ -e "$work/a.exe" ] || fail "the allowed plain link wrote no program"
echo "ok"
