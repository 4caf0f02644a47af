#!/bin/sh
# The size of numbrook.exe, which must be at most 420 KB (430,080 bytes, as
# its About text says), and a measurement, not a timed test: the calculator's
# start-up time against a minimal captioned window under the same Wine
# (target: at most 1.5 times). The ratio is printed; only a gross regression
# fails the run, never timing noise.
#   usage: tests/win/run-perf.sh <build/win dir>
#   NUMBROOK_STARTUP_RUNS   start-ups per program (default 15)
# Noise under Wine only ever adds time, so the fastest start of each program
# is compared; the ratio of the medians is printed beside. The noise has a
# long tail (single starts of either program at three times its fastest), so
# fifteen starts each, not seven, make the fastest a stable figure.
set -u
. "$(dirname "$0")/lib.sh"

max_bytes=430080
target_ratio=1.5
gross_ratio=4

if [ ! -f "$nbw_exe" ]; then
  nbw_log "no $nbw_exe"
  exit 1
fi

size=$(stat -c %s "$nbw_exe")
nbw_log "numbrook.exe: $size bytes ($(( (size + 1023) / 1024 )) KB; limit $max_bytes, headroom $((max_bytes - size)))"
nbw_check_true "numbrook.exe at most $max_bytes bytes" [ "$size" -le "$max_bytes" ]

numbrook_display
nbw_locale en
nbw_prefix perf

runs=${NUMBROOK_STARTUP_RUNS:-15}
app_win=$(winepath -w "$nbw_exe")
peer_win=$(winepath -w "$nbw_peer_exe")
: >"$nbw_work/app.times"
: >"$nbw_work/peer.times"
# One start of each first, unmeasured: the first process in a new prefix pays
# for loading Wine's own libraries.
nbw_probe launch-time "$peer_win" >/dev/null 2>&1
nbw_probe launch-time "$app_win" >/dev/null 2>&1
i=0
while [ $i -lt "$runs" ]; do
  nbw_probe launch-time "$peer_win" >>"$nbw_work/peer.times" || nbw_fail "peer run $i"
  sleep 0.3
  nbw_probe launch-time "$app_win" >>"$nbw_work/app.times" || nbw_fail "numbrook run $i"
  sleep 0.3
  i=$((i + 1))
done
median() { sort -n "$1" | awk '{a[NR]=$1} END {if (NR) print (NR % 2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
fastest() { sort -n "$1" | head -1; }
peer=$(fastest "$nbw_work/peer.times")
app=$(fastest "$nbw_work/app.times")
nbw_log "start-up to the shown, painted window, ms (fastest of $runs; median; all):"
nbw_log "  minimal window: $peer; $(median "$nbw_work/peer.times"); $(tr '\n' ' ' <"$nbw_work/peer.times")"
nbw_log "  numbrook:       $app; $(median "$nbw_work/app.times"); $(tr '\n' ' ' <"$nbw_work/app.times")"
if [ -n "$peer" ] && [ -n "$app" ]; then
  ratio=$(awk -v a="$app" -v p="$peer" 'BEGIN {printf "%.2f", a / p}')
  median_ratio=$(awk -v a="$(median "$nbw_work/app.times")" -v p="$(median "$nbw_work/peer.times")" \
    'BEGIN {printf "%.2f", a / p}')
  nbw_log "  ratio: $ratio (target at most $target_ratio); of the medians: $median_ratio"
  awk -v r="$ratio" -v t="$target_ratio" 'BEGIN {exit !(r > t)}' && nbw_log "  note: above the $target_ratio target"
  nbw_check_true "start-up ratio below $gross_ratio" awk -v r="$ratio" -v g="$gross_ratio" 'BEGIN {exit !(r <= g)}'
fi
nbw_summary
