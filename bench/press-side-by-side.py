#!/usr/bin/env python3
"""press_bench of two builds, alternately, ROUNDS times (5 unless given), each
run pinned to one core and with --benchmark_repetitions=5
--benchmark_report_aggregates_only=true; prints each round's medians and, per
arrangement, the median over the rounds of each benchmark's median (us).

    bench/press-side-by-side.py BEFORE/bench/press_bench AFTER/bench/press_bench [ROUNDS] [CPU]

CPU: the core every run is pinned to (taskset), 12 unless given.
"""

import json
import statistics
import subprocess
import sys
import tempfile

BENCHMARKS = ["PressForWindows", "PressWithAllTexts", "PressWithoutTexts", "Floor", "DependencyFloor"]


def medians(binary, cpu):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(
            ["taskset", "-c", str(cpu), binary, "--benchmark_repetitions=5",
             "--benchmark_report_aggregates_only=true", f"--benchmark_out={out.name}",
             "--benchmark_out_format=json"],
            capture_output=True, check=True)
        report = json.load(open(out.name))
    return {run["run_name"]: run["real_time"] for run in report["benchmarks"] if run.get("aggregate_name") == "median"}


def main():
    builds = {"before": sys.argv[1], "after": sys.argv[2]}
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    cpu = int(sys.argv[4]) if len(sys.argv) > 4 else 12
    runs = {name: [] for name in builds}
    for r in range(1, rounds + 1):
        for name, binary in builds.items():
            found = medians(binary, cpu)
            runs[name].append(found)
            line = " ".join(f"{k}={v:.2f}" for k, v in sorted(found.items()) if k.endswith("/40"))
            print(f"round {r} {name}: {line}", flush=True)
    print()
    print(f"{'build':7} {'variant':7} " + " ".join(f"{b:>18}" for b in BENCHMARKS) + f" {'windows/dep':>12}")
    for name in builds:
        for variant in ["40", "50", "60"]:
            figures = [statistics.median(found[f"{b}/{variant}"] for found in runs[name]) for b in BENCHMARKS]
            ratio = figures[0] / figures[4]
            print(f"{name:7} {variant:7} " + " ".join(f"{f:18.2f}" for f in figures) + f" {ratio:12.2f}")


if __name__ == "__main__":
    main()
