#!/bin/sh
# A measurement, not a test: single key strokes in the real window under
# Wine, each from key down until its key up is handled (key down, character,
# key up, sent to the pad as the keyboard delivers them): a digit, "=" after
# 1+1, and Enter after a non-command word. First in an empty pad, then in a
# pad holding about 1 MB of earlier lines (sums, results and Chinese text),
# with the caret at its end and at the start of its middle line. Printed are
# the medians, the mean processor time of the program's thread a stroke (a
# loaded machine moves it far less than the wall clock), every stroke, and
# the ratios of the 1 MB pad to the empty one (target: at most 1.5). The kept
# pad is off, so no save runs between strokes.
#   usage: tests/win/measure-keys.sh <build/win dir> [strokes] [megabytes]
#   strokes    measured strokes of each kind (default 15; one more warms up)
#   megabytes  the size of the full pad (default 1)
set -u
. "$(dirname "$0")/lib.sh"

strokes=${2:-15}
megabytes=${3:-1}
[ -f "$nbw_exe" ] || { nbw_log "no $nbw_exe"; exit 1; }
lines=$((megabytes * 23832))
perl -e "print \"123456789+987654321=1111111110 \\xe4\\xbd\\xa0\\xe5\\xa5\\xbd\\xe4\\xb8\\x96\\xe7\\x95\\x8c\\r\\n\" x $lines" \
  >"$nbw_work/pad.txt"

numbrook_display
nbw_locale en
nbw_prefix keys
nbw_reg_add /v KeepPad /t REG_DWORD /d 0
pad_win=$(winepath -w "$nbw_work/pad.txt")

# measure NAME FILE PLACE: one freshly started program, its medians kept in NAME.
measure() {
  nbw_start || exit 1
  nbw_log "$1:"
  nbw_probe key-times "$2" "$3" "$strokes" | tr -d '\r' | tee "$nbw_work/$1" | sed 's/^/  /'
  nbw_probe close >/dev/null 2>&1
  nbw_wait_exit 20 || nbw_log "  (the program did not end in time)"
}
measure empty - end
measure full-end "$pad_win" end
measure full-middle "$pad_win" middle

median_of() { sed -n "s/^$2 *median *\([0-9.]*\) ms.*/\1/p" "$nbw_work/$1"; }
processor_of() { sed -n "s/^$2 *median.*processor *\([0-9.]*\) ms a stroke.*/\1/p" "$nbw_work/$1"; }
ratio() { awk -v f="$1" -v e="$2" 'BEGIN {if (e > 0) printf "%.2f", f / e; else print "-"}'; }
nbw_log "1 MB pad against the empty one (target at most 1.5): medians; processor times"
for kind in digit '"=" after 1+1' 'Enter after a word'; do
  for place in end middle; do
    nbw_log "  $kind, caret at the $place: $(ratio "$(median_of "full-$place" "$kind")" "$(median_of empty "$kind")");" \
      "$(ratio "$(processor_of "full-$place" "$kind")" "$(processor_of empty "$kind")")"
  done
done
