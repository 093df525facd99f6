#!/usr/bin/env python3
"""How fast a study answers a stop, in the dravelin module and in dravelin-calc.

For a study of cheap designs and one of designs checked at a site of 10,000
sea states (a third of a second each), the time from the signal to:

1. the KeyboardInterrupt out of dravelin.study(), the signal sent from
   another thread once the study is under way;
2. the end of dravelin-calc after SIGINT, its rows written whole.

Each figure is the median and the worst of the rounds.

    PYTHONPATH=build/ci/python DRAVELIN_CALC=build/ci/src/apps/dravelin-calc \\
        python3 python/bench/interrupt_bench.py [--rounds 5] [--threads N]
"""

import argparse
import os
import random
import signal
import statistics
import subprocess
import tempfile
import threading
import time

import dravelin


def site_text(rows=100, columns=100):
    periods = [f"{4 + i * 0.14:.2f}" for i in range(columns)]
    lines = ["Hs/Tp," + ",".join(periods)]
    for i in range(rows):
        lines.append(f"{0.5 + i * 0.15:.2f}," + ",".join("1" for _ in periods))
    return "\n".join(lines) + "\n"


def python_latency(threads, **study):
    """Seconds from SIGINT to the KeyboardInterrupt out of study()."""
    started = threading.Event()
    sent = []

    def interrupt():
        started.wait()
        time.sleep(random.uniform(0.3, 0.7))  # inside the study, anywhere in a design of a third of a second
        sent.append(time.perf_counter())
        os.kill(os.getpid(), signal.SIGINT)

    sender = threading.Thread(target=interrupt)
    sender.start()
    try:
        dravelin.study("1000:4000999:1", 900, 10, arrangement=40, threads=threads, frame=False,
                       progress=lambda done, total: started.set(), **study)
    except KeyboardInterrupt:
        caught = time.perf_counter()
    else:
        raise SystemExit("the study ended before the interrupt")
    finally:
        started.set()
        sender.join()
    return caught - sent[0]


def calc_latency(calc, threads, extra):
    """Seconds from SIGINT to the end of dravelin-calc."""
    process = subprocess.Popen([calc, "--capacity", "1000:4000999:1", "--payload", "900", "--hs", "10",
                                "--variant", "40", "--check", f"--threads={threads}", *extra],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    process.stdout.readline()
    process.stdout.readline()  # one design at least is written: the study is under way
    time.sleep(random.uniform(0.3, 0.7))
    sent = time.perf_counter()
    process.send_signal(signal.SIGINT)
    process.stdout.read()
    process.wait()
    return time.perf_counter() - sent


def show(label, seconds):
    print(f"{label:<44} median {statistics.median(seconds) * 1000:7.1f} ms   worst {max(seconds) * 1000:7.1f} ms")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--threads", type=int, default=os.cpu_count())
    args = parser.parse_args()
    random.seed(7)
    calc = os.environ.get("DRAVELIN_CALC")
    with tempfile.TemporaryDirectory() as folder:
        site = os.path.join(folder, "site.csv")
        with open(site, "w") as out:
            out.write(site_text())
        cases = [("cheap designs", {}, []),
                 ("designs at a site of 10,000 sea states", {"check": True, "scatter": site}, ["--scatter", site])]
        for label, study, extra in cases:
            show(f"study() {label}", [python_latency(args.threads, **study) for _ in range(args.rounds)])
            if calc:
                show(f"dravelin-calc {label}", [calc_latency(calc, args.threads, extra) for _ in range(args.rounds)])
    print(f"on {args.threads} threads, {args.rounds} rounds")


if __name__ == "__main__":
    main()
