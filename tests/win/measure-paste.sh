#!/bin/sh
# A measurement, not a test: the real window under Wine pastes a long sum
# (as Ctrl+V: the text on the clipboard, WM_PASTE to the pad) and takes the
# "=" key; printed are the time of the paste, the time from the "=" until
# its result stands in the pad, and the pad's last line; or, with "preview",
# the time of one live result at the end of the pasted sum instead of "=".
#   usage: tests/win/measure-paste.sh <build/win dir> [terms] [runs] [per-line] [preview]
#   terms     the number of terms of the sum 1+1+...+1 (default 100000)
#   runs      measurements, each in a freshly started program (default 3)
#   per-line  terms per line, each line but the last ending in "+" (default:
#             all on one line). Wine's edit control takes time that grows
#             with the square of a line's length to lay out a pasted line.
set -u
. "$(dirname "$0")/lib.sh"

terms=${2:-100000}
runs=${3:-3}
per_line=${4:-$terms}
action=paste-equals
[ "${5:-}" = preview ] && action=paste-preview
[ -f "$nbw_exe" ] || { nbw_log "no $nbw_exe"; exit 1; }
python3 -c "
import sys
terms, per_line = int(sys.argv[1]), int(sys.argv[2])
lines = ['+'.join(['1'] * min(per_line, terms - i)) for i in range(0, terms, per_line)]
print('+\n'.join(lines))" "$terms" "$per_line" >"$nbw_work/sum.txt"

numbrook_display
nbw_locale en
nbw_prefix paste
# Each run starts from an empty pad: nothing is kept from the run before.
nbw_reg_add /v KeepPad /t REG_DWORD /d 0
sum_win=$(winepath -w "$nbw_work/sum.txt")
run=0
while [ "$run" -lt "$runs" ]; do
  nbw_start || exit 1
  nbw_log "$terms terms, $per_line a line: $(nbw_probe $action "$sum_win")"
  nbw_probe close >/dev/null 2>&1
  nbw_wait_exit 20 || nbw_log "  (the program did not end in time)"
  run=$((run + 1))
done
