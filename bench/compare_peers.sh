#!/usr/bin/env bash
# The whole user action on a long pasted sum, timed as processes side by side
# with bc -l on the same terms: `numbrook-pad --paste sum.txt` with the key
# script "=" against `bc -l <sum.txt`. Runs alternate between the two so both
# meet the same machine load; the median of each is compared, for the wall
# clock and for the processor time (user + system) of the process, which a
# busy machine disturbs less.
#
# Usage: bench/compare_peers.sh [build-dir] [runs]
#   build-dir  native build holding tools/numbrook-pad (default build/native)
#   runs       runs per program and size (default 7)
# Set QALC=1 to time qalc once on the 100,000-term sum as well (it takes
# seconds).
#
# Prints per size and kind of term the medians, the ratios numbrook/bc (the
# target is at most 1.0 for 100,000 terms) and the growth of numbrook's time
# per tenfold size (the target is at most 12). Both programs' results are
# checked against the expected sum.
set -euo pipefail

build=${1:-build/native}
runs=${2:-7}
pad="$build/tools/numbrook-pad/numbrook-pad"
[[ -x $pad ]] || { echo "no $pad: build the numbrook-pad target first" >&2; exit 1; }
for tool in bc python3; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
if [[ ${QALC:-0} == 1 ]]; then
  command -v qalc >/dev/null || { echo "qalc is not installed" >&2; exit 1; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$pad" "$runs" "$work" "${QALC:-0}" <<'PY'
import os, statistics, subprocess, sys, time

pad, runs, work, qalc = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4] == "1"
with open(f"{work}/equals.keys", "w") as f:
    f.write("=")

def terms(kind, n):
    # "ones": 1+1+...+1. "decimals": varied terms with up to six digits, so
    # that reading numbers counts too; their sum is exact at 15 digits.
    if kind == "ones":
        return ["1"] * n, str(n)
    values = [(i * 7919) % 100000 for i in range(n)]
    texts = [f"{v // 100}.{v % 100:02d}" for v in values]
    total = sum(values)
    whole, cents = divmod(total, 100)
    expected = f"{whole}.{cents:02d}".rstrip("0").rstrip(".")
    return texts, expected

def run(command, stdin_path):
    """Wall seconds, processor seconds and standard output of one run."""
    with open(stdin_path) as stdin, open(f"{work}/out.txt", "w+") as out:
        t = time.perf_counter()
        child = subprocess.Popen(command, stdin=stdin, stdout=out)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - t
        child.returncode = os.waitstatus_to_exitcode(status)
        if child.returncode != 0:
            sys.exit(f"{command[0]} failed with {child.returncode}")
        out.seek(0)
        return wall, usage.ru_utime + usage.ru_stime, out.read()

def last_number(out):
    lines = [l.strip() for l in out.replace("\\\n", "").splitlines() if l.strip()]
    return lines[-1].lstrip("=") if lines else "?"

def bc_value(out):
    text = last_number(out)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text

print(f"{'':>19} {'wall clock':-^38} {'processor time':-^38}")
print(f"{'terms':>9} {'kind':>9} " + f"{'numbrook s':>11} {'bc -l s':>9} {'ratio':>6} {'growth':>7}   " * 2)
failed = False
for kind in ("ones", "decimals"):
    previous, medians = None, [0.0, 0.0]
    for n in (1000, 10000, 100000, 1000000):
        texts, expected = terms(kind, n)
        sum_path = f"{work}/sum-{kind}-{n}.txt"
        with open(sum_path, "w") as f:
            f.write("+".join(texts) + "\n")  # bc reads a line only when it ends
        ours, theirs, ours_cpu, theirs_cpu = [], [], [], []
        for _ in range(runs):
            t, cpu, out = run([pad, "--paste", sum_path, f"{work}/equals.keys"], "/dev/null")
            ours.append(t)
            ours_cpu.append(cpu)
            ours_value = out.rstrip("\n").rsplit("=", 1)[-1]
            t, cpu, out = run(["bc", "-l"], sum_path)
            theirs.append(t)
            theirs_cpu.append(cpu)
            bc_result = bc_value(out)
        # numbrook writes 15 significant digits: compare that many.
        if ours_value != expected or bc_result != expected:
            print(f"wrong result for {n} {kind}: numbrook {ours_value}, bc {bc_result}, expected {expected}",
                  file=sys.stderr)
            failed = True
        line = f"{n:>9} {kind:>9} "
        for column, (mine, bc) in enumerate(((ours, theirs), (ours_cpu, theirs_cpu))):
            a, b = statistics.median(mine), statistics.median(bc)
            growth = f"{a / previous[column]:7.2f}" if previous else f"{'':>7}"
            line += f"{a:11.4f} {b:9.4f} {a / b:6.2f} {growth}   "
            medians[column] = a
        print(line, flush=True)
        previous = list(medians)

if qalc:
    sum_path = f"{work}/sum-ones-100000.txt"
    t, _, out = run(["qalc", "-t"], sum_path)
    print(f"qalc -t on 100000 ones: {t:.2f} s, result {last_number(out)}")
sys.exit(1 if failed else 0)
PY
