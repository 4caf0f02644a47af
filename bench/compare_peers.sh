#!/usr/bin/env bash
# Times the same 100,000-term pasted sum "1+1+...+1" in our evaluator (the
# benchmark's capture + evaluate), in bc -l and in qalc, and prints the
# ratios. Usage: bench/compare_peers.sh [build-dir] [terms]
set -euo pipefail

build=${1:-build/engine}
terms=${2:-100000}
bench="$build/bench/evaluator_bench"
[[ -x $bench ]] || { echo "no $bench: build the evaluator_bench target first" >&2; exit 1; }
for tool in bc qalc python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 -c "import sys; print('+'.join(['1'] * int(sys.argv[1])))" "$terms" >"$work/sum.txt"

# best_of RUNS INPUT COMMAND...: the best wall-clock seconds of RUNS runs
# with INPUT on standard input, and the last number the command printed.
best_of() {
  python3 - "$@" <<'PY'
import re, subprocess, sys, time
runs, source, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
best, out = None, ""
for _ in range(runs):
    with open(source) as stdin:
        t = time.perf_counter()
        out = subprocess.run(command, stdin=stdin, capture_output=True, text=True, check=True).stdout
        t = time.perf_counter() - t
    best = t if best is None or t < best else best
numbers = re.findall(r"^\s*=?\s*([-0-9.E]+)\s*$", re.sub(r"\x1b\[[0-9;]*m", "", out), re.M)
print(f"{best:.6f} {numbers[-1] if numbers else '?'}")
PY
}

# Ours: the benchmark's own measurement (mean wall time per evaluation).
ours=$("$bench" --benchmark_filter="BM_PastedSum/${terms}\$" --benchmark_format=csv 2>/dev/null |
  python3 -c "
import csv, sys
rows = [r for r in csv.reader(sys.stdin) if r and r[0].startswith('BM_PastedSum/')]
name, iterations, real, cpu, unit = rows[0][:5]
scale = {'ns': 1e-9, 'us': 1e-6, 'ms': 1e-3, 's': 1.0}[unit]
print(f'{float(real) * scale:.6f}')
")
[[ -n $ours ]] || { echo "the benchmark has no case for $terms terms (1000, 10000, 100000)" >&2; exit 1; }

read -r bc_time bc_out < <(best_of 3 "$work/sum.txt" bc -l)
# qalc reads the expression from standard input: its -f option splits
# lines longer than 100,000 bytes, and an argument that long exceeds the
# kernel's limit. One run: it takes seconds.
read -r qalc_time qalc_out < <(best_of 1 "$work/sum.txt" qalc -t)

printf '%-8s %12s  %s\n' tool seconds result
printf '%-8s %12.6f  %s\n' numbrook "$ours" "$terms"
printf '%-8s %12.6f  %s\n' bc "$bc_time" "$bc_out"
printf '%-8s %12.6f  %s\n' qalc "$qalc_time" "$qalc_out"
python3 - "$ours" "$bc_time" "$qalc_time" <<'PY'
import sys
ours, bc, qalc = map(float, sys.argv[1:])
print(f"ratio numbrook/bc   {ours / bc:8.2f}")
print(f"ratio numbrook/qalc {ours / qalc:8.2f}")
PY
