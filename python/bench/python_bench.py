#!/usr/bin/env python3
"""The dravelin module's figures, side by side in one run.

1. One design() call against the press's own time (timed in C++ around the
   very call design() makes): the module's overhead per design.
2. study() of 100,000 designs, DataFrame included, against dravelin-calc
   writing the same study as CSV, on the same number of threads.
3. The same study written by hand in numpy, the formulas of docs/model.md
   vectorised in plain doubles as a user would write them, and how many of
   its rows show the same two-decimal fields.

Rounds alternate between the contenders, and each figure is the median, so
that a load on the machine falls on all of them alike.

    PYTHONPATH=build/ci/python DRAVELIN_CALC=build/ci/src/apps/dravelin-calc \\
        python3 python/bench/python_bench.py [--rounds 7] [--threads N]
"""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

import numpy as np
import pandas

import dravelin
from dravelin import _core

DESIGNS = 100_000
CAPACITIES = f"1000:{1000 + DESIGNS - 1}:1"


def by_hand(capacity: np.ndarray, payload: float, hs: float) -> pandas.DataFrame:
    """The 40 arrangement's fields in numpy, as docs/model.md writes them."""
    r4 = lambda x: np.round(x, 4)  # noqa: E731  four decimals
    r2 = lambda x: np.round(x, 2)  # noqa: E731  as shown
    osc = capacity
    cn = osc * 400
    bc1, bc2 = r4(cn * 0.19), r4(cn * 0.24)
    x = r2(cn) ** (1 / 3)
    L, B, D, T = (r4(k * x**p) for k, p in ((11.865, 0.725), (0.577, 1.044), (0.146, 1.231), (0.064, 1.326)))
    e = r4(L * (T + B)) + r4(0.85 * L * (D - T)) + r4(0.85 * r4(L * D)) + 168.75
    cb = r4(0.7 + 0.3 * (0.8 * (D - T)) / (3 * T))
    ws = r4(0.032 * e**1.36) * (1 + 0.5 * (cb - 0.7))
    lb = r4(L * B)
    w = r4(1.025 * bc2 + ws) + payload
    draft = r4(w / (lb * 1.025))
    w2 = (r4(ws) + payload) + r4(osc * 1000 * 0.87 * 0.159 / 1000)
    draft2 = r4(w2 / (lb * 1.025))
    cm = r4(1.5508 * r4(r2(B) / (2 * T)) ** -0.1482)
    added = (3.14 / 2) * 1.025 * (B / 2) ** 2 * cm * L
    th = r4(2 * 3.14 * np.sqrt(r4(1.025 * L * B * draft + added) / (1.025 * 9.81 * L * B)))
    wn = r4((1.025 * 9.81 * B * L) / (1.025 * L * B * (r2(D) - draft) + added))
    wnl = r4((1.025 * 9.81 * B * L) / (1.025 * L * B * (r2(D) - draft2) + added))
    # The two heave curves, 300 frequencies each, as the study computes them.
    omega = np.cumsum(np.full(300, 0.005))
    lam = 2 * 3.14 * 9.81 / omega**2
    zeta = r4(hs / 2)
    force = r4(
        (1.025 * 9.81 * zeta * B[:, None] * np.exp(-2 * 3.14 * T[:, None] / lam))
        * (2 * lam / (2 * 3.14) - 3.14 * B[:, None] * cm[:, None] / 4)
        * np.sin(2 * 3.14 * L[:, None] / (2 * lam))
    )
    with np.errstate(divide="ignore"):  # omega == txtwn: the resonance itself
        heave = r4(np.abs((r4(force / 1000) / (1.025 * 9.81 * B * L)[:, None]) / (1 - omega / wn[:, None])))
    n = r4(1.025 * B * draft) - w
    vbm, vsf = r4(np.abs(n * (L / 2) ** 2 / 1000)), r4(np.abs(r4(n * L) / 1000))
    frame = pandas.DataFrame(
        {"capacity": osc, "CN40": cn, "BC1": bc1, "BC2": bc2, "LBP": L, "Beam": B, "MD1": D, "MDD1": T, "WS": ws,
         "Draft": draft, "Draft2": draft2, "Th": th, "txtwn": wn, "txtwnl": wnl, "vBM": vbm, "vSF": vsf}
    )
    frame["heave_peak"] = heave.max(axis=1)
    return frame


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--threads", type=int, default=os.cpu_count())
    args = parser.parse_args()
    calc = os.environ.get("DRAVELIN_CALC", "build/ci/src/apps/dravelin-calc")

    # 1. One design.
    press, call = [], []
    repeat = 2000
    for _ in range(args.rounds):
        press.append(_core.press_seconds(40, "1000", "20000", "10", repeat))
        start = time.perf_counter()
        for _ in range(repeat):
            dravelin.design(1000, 20000, 10, arrangement=40)
        call.append((time.perf_counter() - start) / repeat)
    p, c = statistics.median(press), statistics.median(call)
    print(f"design():   {c * 1e6:8.1f} us per call   the press alone {p * 1e6:8.1f} us   "
          f"ratio {c / p:.2f}   overhead {(c - p) * 1e6:.1f} us")

    # 2. A study of 100,000 designs.
    module, frame_less, freeing, cli, numpy_times = [], [], [], [], []
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "study.csv")
        for _ in range(args.rounds):
            start = time.perf_counter()
            with open(out, "wb") as sink:
                subprocess.run([calc, "--capacity", CAPACITIES, "--payload", "20000", "--hs", "10", "--variant", "40",
                                "--threads", str(args.threads)], stdout=sink, check=True)
            cli.append(time.perf_counter() - start)

            # The previous round's table is let go before the clock starts:
            # freeing its 800,000 strings is the cost of dropping a study,
            # not of making one (dravelin-calc's rows are freed by its exit,
            # which the kernel does, at no cost to its time).
            frame = None
            start = time.perf_counter()
            # With every text, as the figures of docs/python.md were measured;
            # million_bench.py measures the study without them.
            frame = dravelin.study(CAPACITIES, 20000, 10, arrangement=40, threads=args.threads, texts=True)
            module.append(time.perf_counter() - start)
            assert len(frame) == DESIGNS

            start = time.perf_counter()
            arrays = dravelin.study(CAPACITIES, 20000, 10, arrangement=40, threads=args.threads, frame=False,
                                    texts=True)
            frame_less.append(time.perf_counter() - start)
            start = time.perf_counter()
            del arrays
            freeing.append(time.perf_counter() - start)

            start = time.perf_counter()
            hand = by_hand(np.arange(1000, 1000 + DESIGNS, dtype=np.float64), 20000.0, 10.0)
            numpy_times.append(time.perf_counter() - start)

    m, f, k, h = (statistics.median(t) for t in (module, frame_less, cli, numpy_times))
    print(f"study():    {DESIGNS / m:10,.0f} designs/s  ({m:.3f} s, DataFrame included; "
          f"{DESIGNS / f:,.0f}/s as numpy arrays; freeing them {statistics.median(freeing):.3f} s)")
    print(f"calc CSV:   {DESIGNS / k:10,.0f} designs/s  ({k:.3f} s, process start included)   "
          f"study()/calc {k / m:.2f}x   on {args.threads} threads")
    print(f"numpy:      {DESIGNS / h:10,.0f} designs/s  ({h:.3f} s, one thread)   numpy/study() {m / h:.2f}x")

    # How close the by-hand study comes to what the fields show.
    shown = frame
    same = np.ones(DESIGNS, dtype=bool)
    for name in ("CN40", "BC1", "BC2", "LBP", "Beam", "MD1", "MDD1", "WS", "Draft", "Draft2", "Th", "txtwn",
                 "txtwnl", "vBM", "vSF"):
        mine = np.floor(np.abs(hand[name].to_numpy()) * 100 + 0.5) / 100 * np.sign(hand[name].to_numpy())
        same &= np.isclose(mine, shown[name].to_numpy(), rtol=0, atol=1e-9)
    complete = shown["ok"].to_numpy()
    print(f"numpy rows whose 15 fields all show as the module's: {same.sum():,} of the {complete.sum():,} "
          f"complete designs ({100 * same.sum() / complete.sum():.1f} %); the module stops "
          f"{(~complete).sum():,} designs, for which numpy gives numbers")


if __name__ == "__main__":
    main()
