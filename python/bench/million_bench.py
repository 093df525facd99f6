"""A study of a million designs, as a notebook makes it: study() without
texts, study(texts=True), and dravelin-calc's CSV read by pandas.read_csv,
each run in a process of its own so that its peak memory is its own, the
contenders alternating round by round; each figure the median of the rounds.

    PYTHONPATH=build/ci/python DRAVELIN_CALC=build/ci/src/apps/dravelin-calc \\
        python3 python/bench/million_bench.py [--threads N] [--rounds N] [--before PYTHONPATH]

--before names the package folder of another build (an older one), whose
study() runs beside this one's under the name "before", with texts as that
build makes them.
"""

import argparse
import os
import statistics
import subprocess
import sys

DESIGNS = 1_000_000
CAPACITIES = f"1000:{1000 + DESIGNS - 1}:1"

# One contender in a fresh interpreter: its seconds and its peak RSS (MiB).
_STUDY = r"""
import resource, sys, time
import dravelin
keywords = {"arrangement": 40} if hasattr(dravelin, "FIELDS") else {"arrangements": 40}
if sys.argv[3] == "texts":
    keywords["texts"] = True
start = time.perf_counter()
table = dravelin.study(sys.argv[1], 20000, 10, threads=int(sys.argv[2]), **keywords)
took = time.perf_counter() - start
assert len(table) == int(sys.argv[4])
print(took, resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024)
"""

_CSV = r"""
import io, resource, subprocess, sys, time
import pandas
start = time.perf_counter()
out = subprocess.run([sys.argv[5], "--capacity", sys.argv[1], "--payload", "20000", "--hs", "10", "--variant", "40",
                      "--threads", sys.argv[2]], capture_output=True, check=True).stdout
table = pandas.read_csv(io.BytesIO(out), thousands=",", low_memory=False)
took = time.perf_counter() - start
assert len(table) == int(sys.argv[4])
peak = (resource.getrusage(resource.RUSAGE_SELF).ru_maxrss + resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
print(took, peak / 1024)
"""


def run(code: str, path: str, threads: int, mode: str, calc: str = "") -> tuple[float, float]:
    env = dict(os.environ, PYTHONPATH=path)
    done = subprocess.run([sys.executable, "-c", code, CAPACITIES, str(threads), mode, str(DESIGNS), calc], env=env,
                          capture_output=True, text=True, check=True)
    seconds, peak = done.stdout.split()
    return float(seconds), float(peak)


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--threads", type=int, default=os.cpu_count())
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--before", help="the package folder of another build")
    args = parser.parse_args()
    here = os.environ.get("PYTHONPATH", "")
    calc = os.environ.get("DRAVELIN_CALC", "")

    contenders = []
    if args.before:
        contenders.append(("before: study()", _STUDY, args.before, "plain"))
    contenders += [("study()", _STUDY, here, "plain"), ("study(texts=True)", _STUDY, here, "texts")]
    if calc:
        contenders.append(("dravelin-calc + read_csv", _CSV, here, "csv"))
    figures: dict[str, list[tuple[float, float]]] = {name: [] for name, *_ in contenders}
    for _ in range(args.rounds):
        for name, code, path, mode in contenders:
            figures[name].append(run(code, path, args.threads, mode, calc))
    print(f"{DESIGNS:,} designs on {args.threads} threads, median of {args.rounds} rounds")
    for name, runs in figures.items():
        seconds = statistics.median(r[0] for r in runs)
        peak = statistics.median(r[1] for r in runs)
        print(f"  {name:26s} {seconds:6.3f} s   peak RSS {peak:6.0f} MiB")


if __name__ == "__main__":
    main()
