#!/bin/sh
# The size of numbrook.exe, which must be at most 420 KB (430,080 bytes, as
# its About text says), and measurements, not timed tests: the calculator's
# start-up time against a minimal captioned window under the same Wine
# (target: at most 1.5 times), the start-up with a kept pad of 1 MB against
# the empty pad and against a bare edit control taking the same text (the
# floor Wine's edit control sets), and the save of a 1 MB pad. The figures are printed; only a
# gross regression fails the run, never timing noise.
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
kept_gross_ratio=25

nbw_need_exe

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
# The icon's images are PNGs in the resource: the system must read them.
nbw_check "the program icon at 32 and 16 pixels" "$(nbw_probe icon "$app_win" | tr -d '\r')" \
  "icon 32x32 2B2D33 16x16 2B2D33"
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
# The kept pad: pad.txt of 1 MB (sums and Chinese text, UTF-8, CR LF) in
# place before each start. The program is ended, not closed, so it stays.
mkdir -p "$nbw_pad_dir"
perl -e 'print "123456789+987654321=1111111110 \xe4\xbd\xa0\xe5\xa5\xbd\xe4\xb8\x96\xe7\x95\x8c\r\n" x 23832' \
  >"$nbw_pad_dir/pad.txt"
: >"$nbw_work/kept.times"
nbw_probe launch-time "$app_win" >/dev/null 2>&1
i=0
while [ $i -lt "$runs" ]; do
  nbw_probe launch-time "$app_win" >>"$nbw_work/kept.times" || nbw_fail "numbrook run $i with a 1 MB pad"
  sleep 0.3
  i=$((i + 1))
done
# The floor Wine sets: a bare edit control of the pad's style and font taking
# the same text after its window shows (numbrook-peer FILE).
: >"$nbw_work/bare.times"
pad_win=$(winepath -w "$nbw_pad_dir/pad.txt")
i=0
while [ $i -lt "$runs" ]; do
  nbw_probe launch-time "$peer_win" "$pad_win" >>"$nbw_work/bare.times" || nbw_fail "peer run $i with a 1 MB text"
  sleep 0.3
  i=$((i + 1))
done
kept=$(fastest "$nbw_work/kept.times")
nbw_log "start-up with a kept pad of $(stat -c %s "$nbw_pad_dir/pad.txt") bytes, ms (fastest; median; all):"
nbw_log "  numbrook:       $kept; $(median "$nbw_work/kept.times"); $(tr '\n' ' ' <"$nbw_work/kept.times")"
nbw_log "  bare edit:      $(fastest "$nbw_work/bare.times"); $(median "$nbw_work/bare.times"); $(tr '\n' ' ' <"$nbw_work/bare.times")"
if [ -n "$kept" ] && [ -n "$app" ]; then
  nbw_log "  against the bare edit control: $(awk -v k="$kept" -v b="$(fastest "$nbw_work/bare.times")" 'BEGIN {printf "%.2f", k / b}') (fastest)"
  nbw_log "  against the empty pad: $(awk -v k="$kept" -v a="$app" 'BEGIN {printf "%.2f", k / a}') (fastest), $(
    awk -v k="$(median "$nbw_work/kept.times")" -v a="$(median "$nbw_work/app.times")" 'BEGIN {printf "%.2f", k / a}') (medians)"
  # Wine's edit control lays out each line through its script layer: the
  # text alone costs it over a second per MB (Windows' control a small part
  # of that). The pad is filled once, in its final font and size; a second
  # layout pass would double the figure, which is what the gross bound holds.
  awk -v k="$kept" -v a="$app" -v t="$target_ratio" 'BEGIN {exit !(k > t * a)}' &&
    nbw_log "  note: above $target_ratio times the empty start (the edit control's layout of the text)"
  nbw_check_true "start-up with a 1 MB pad below $kept_gross_ratio times the empty one" \
    awk -v k="$kept" -v a="$app" -v g="$kept_gross_ratio" 'BEGIN {exit !(k <= g * a)}'
fi
rm -f "$nbw_pad_dir/pad.txt"

save_tool="$nbw_build/tests/win/numbrook-save-time.exe"
if [ -f "$save_tool" ]; then
  nbw_log "saving a 1 MB pad (read from the control, UTF-8, written, flushed, renamed), ms:"
  nbw_log "  $(wine "$save_tool" 1 9 2>/dev/null | tr -d '\r' | tr '\n' ' ')"
else
  nbw_fail "no $save_tool"
fi

nbw_summary
