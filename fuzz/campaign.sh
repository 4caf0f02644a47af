#!/bin/sh
# A long fuzz campaign: runs the given targets of a fuzz build one after the
# other, each until it has made RUNS executions (default 10 million), at the
# lowest priority, on inputs up to 1 KB.
#
#   fuzz/campaign.sh LOGDIR TARGET...     (targets from build/fuzz/fuzz)
#
# Each target starts from its corpus in the repository (fuzz/corpus/NAME)
# and its seeds (fuzz/seeds/NAME) and grows LOGDIR/corpus/NAME. The binaries
# are copied to LOGDIR/bin first, so rebuilding does not disturb a run.
# LOGDIR/NAME.log is libFuzzer's own log (the last "#N" line shows the
# executions so far, exec/s and the corpus size); a finding is written to
# LOGDIR/artifacts/NAME/ and ends that target. LOGDIR/summary.txt gets one
# line per finished target:
#   NAME exit=CODE runs=N exec_per_sec=N corpus_files=N
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
logs=$1
shift
runs=${RUNS:-10000000}
mkdir -p "$logs/bin"
for name in "$@"; do
  cp "$root/build/fuzz/fuzz/$name" "$logs/bin/$name"
done
for name in "$@"; do
  corpus="$logs/corpus/$name"
  art="$logs/artifacts/$name"
  mkdir -p "$corpus" "$art"
  inputs="$corpus"
  for extra in "$root/fuzz/corpus/$name" "$root/fuzz/seeds/$name"; do
    [ -d "$extra" ] && inputs="$inputs $extra"
  done
  # shellcheck disable=SC2086 # the input directories are separate arguments
  nice -n 19 "$logs/bin/$name" -runs="$runs" -max_len=1024 -print_final_stats=1 \
    -artifact_prefix="$art/" $inputs >"$logs/$name.log" 2>&1
  code=$?
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$logs/$name.log")
  echo "$name exit=$code runs=${executed:-?} exec_per_sec=${speed:-?} corpus_files=$(ls "$corpus" | wc -l)" \
    >>"$logs/summary.txt"
done
