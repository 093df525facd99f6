#!/usr/bin/env python3
"""dravelin-calc of two builds, byte for byte, for a change that must not
move a digit: single designs of all three arrangements (--json and the plain
table, under the default separators and under de_DE's, with and without the
check), designs that stop in the spectrum, the load or the heave sweeps, and
studies. stdout, stderr and the exit status must match; a study with
--check may append columns: each of its lines of AFTER starts with the line
of BEFORE and goes on with a delimiter (the check's further figures).

    bench/compare-calc-outputs.py BEFORE/src/apps/dravelin-calc AFTER/src/apps/dravelin-calc [N]

N random designs (default 1500) besides the fixed edge cases; the runs go
four at a time.

The check damps heave and pitch by the waves the hull radiates unless a
ratio is given, so every run with the check is made with --damping 0.05 (a
BEFORE that knew no radiation damping took that ratio as its default): its
figures must be BEFORE's to the bit, while AFTER may add figures of its own
(the motions, the points) beside them: in the JSON every key of BEFORE
holds BEFORE's value, in the table every line of BEFORE stands in AFTER in
its order, and the notes of BEFORE stand in AFTER's in their order (AFTER
adds the site's). The one sentence AFTER leaves out is a roll resonance in
head seas, which cannot roll the hull. The help lists the options of the
check's table and so grows with it: it is compared line by line the same
way.
"""

import concurrent.futures
import json
import random
import subprocess
import sys

MODES = [
    ["--json"],
    [],
    ["--json", "--locale", "de_DE"],
    ["--locale", "de_DE"],
    ["--json", "--check"],
]

STUDIES = [
    ["--capacity", "100:5000:250", "--payload", "0:20500:1000", "--hs", "0:12:0.5", "--variant", "40"],
    ["--capacity", "500:1500:100", "--payload", "-3000:9000:500", "--hs", "2.5:10:0.5", "--variant", "50"],
    ["--capacity", "0:8000:400", "--payload", "0:40000:2500", "--hs", "1:20:1", "--variant", "60"],
    # Heights whose sweeps are not proven, or fail.
    ["--capacity", "100:100000:9000", "--payload", "0:5000:5000", "--hs", "1e8:2.1e9:1e8", "--variant", "40"],
    ["--capacity", "-1000:1000:250", "--payload", "0:5000:2500", "--hs", "0:15:5", "--variant", "60", "--check"],
    # Every figure of the check, the site's too, and a check that stops.
    ["--capacity", "300:1500:600", "--payload", "-100000:900:50450", "--hs", "6:12:6", "--variant", "40", "--check",
     "--scatter", "data/sites/illustrative-scatter.csv"],
]


# The check's options: each option's bad values and what it needs, in both
# forms and both separators, and the help that lists them.
_SITE = "data/sites/illustrative-scatter.csv"
_ONE = ["--capacity", "1000", "--payload", "20000", "--hs", "10", "--variant", "40"]
OPTION_CASES = [
    ["--help"],
    _ONE + ["--help", "--tp", "x"],
    _ONE + ["--check", "--damping", "0"],
    _ONE + ["--check", "--damping", "1"],
    _ONE + ["--check", "--damping", "abc"],
    _ONE + ["--check", "--damping=", "--json"],
    _ONE + ["--check", "--damping", "0,5", "--locale", "de_DE", "--json"],
    _ONE + ["--check", "--damping", "0.5", "--locale", "de_DE"],
    _ONE + ["--damping", "0.1"],
    _ONE + ["--check", "--tp", "0"],
    _ONE + ["--check", "--tp", "-3", "--json"],
    _ONE + ["--check", "--tp", "1e999"],
    _ONE + ["--check", "--tp=", "--json"],
    _ONE + ["--check", "--tp", "12", "--json"],
    _ONE + ["--tp", "12"],
    _ONE + ["--check", "--gamma", "3"],
    _ONE + ["--check", "--tp", "12", "--gamma", "0.99"],
    _ONE + ["--check", "--tp", "12", "--gamma", "7.01"],
    _ONE + ["--check", "--tp", "12", "--gamma", "7", "--json"],
    _ONE + ["--check", "--tp", "12", "--gamma", "1", "--json"],
    _ONE + ["--gamma", "2", "--tp", "12"],
    _ONE + ["--check", "--scatter="],
    _ONE + ["--check", "--scatter", "no such file.csv"],
    _ONE + ["--scatter", _SITE],
    _ONE + ["--check", "--scatter", _SITE, "--json"],
    _ONE + ["--check", "--scatter", _SITE, "--gamma", "3.3", "--heave-limit", "2", "--years", "25"],
    _ONE + ["--check", "--heave-limit", "1"],
    _ONE + ["--check", "--scatter", _SITE, "--heave-limit", "0"],
    _ONE + ["--check", "--scatter", _SITE, "--heave-limit", "-1"],
    _ONE + ["--check", "--years", "10"],
    _ONE + ["--check", "--scatter", _SITE, "--years", "0"],
    _ONE + ["--years", "10"],
    _ONE + ["--check", "--kg", "0"],
    _ONE + ["--check", "--kg", "x"],
    _ONE + ["--check", "--kg", "14.5", "--json"],
    _ONE + ["--kg", "14"],
    _ONE + ["--check", "--kg", "14", "--kg", "15"],
    _ONE + ["--check", "--kg-ballast", "0"],
    _ONE + ["--check", "--kg", "14", "--kg-loaded", "17.5", "--json"],
    _ONE + ["--kg-loaded", "14"],
    _ONE + ["--check", "--double-bottom", "0"],
    _ONE + ["--check", "--double-bottom", "2,5", "--double-side", "3,5", "--locale", "de_DE", "--json"],
    _ONE + ["--check", "--double-side", "-1"],
    _ONE + ["--check", "--tanks-across", "0"],
    _ONE + ["--check", "--tanks-across", "13"],
    _ONE + ["--check", "--tanks-across", "2.5"],
    _ONE + ["--check", "--tanks-across", "12", "--json"],
    _ONE + ["--tanks-across", "3"],
    _ONE + ["--check", "--topsides-vcg", "-0.5"],
    _ONE + ["--check", "--topsides-vcg", "0"],
    _ONE + ["--check", "--free-surface", "-1"],
    _ONE + ["--check", "--free-surface", "0", "--json"],
    _ONE + ["--free-surface", "0"],
    _ONE + ["--check", "--tp"],
    _ONE + ["--check", "--tp", "--kg", "3"],
    _ONE + ["--tp", "0", "--damping", "2"],
    _ONE + ["--heave-limit", "1", "--gamma", "2", "--kg", "1"],
    _ONE + ["--check", "--heave-limit", "1", "--gamma", "2"],
    _ONE + ["--check", "--years", "1", "--heave-limit", "2", "--gamma", "2"],
    _ONE + ["--check", "--damping", "2", "--tp", "0"],
    _ONE + ["--check", "--kg", "0", "--tp", "0"],
    _ONE + ["--report", "out.pdf", "--tp", "0"],
    _ONE + ["--tp", "1", "--report="],
    ["--capacity", "100:500:100", "--payload", "0", "--hs", "10", "--variant", "40", "--check", "--tp", "12"],
    ["--capacity", "100:500:100", "--payload", "0", "--hs", "10", "--variant", "40", "--tp", "12"],
    ["--capacity", "100:500:100", "--payload", "0", "--hs", "10", "--variant", "40", "--check", "--kg", "-2"],
    ["--capacity", "100:500:100", "--payload", "0", "--hs", "10", "--variant", "40", "--check", "--tanks-across", "5"],
    ["--capacity", "100:500:100", "--payload", "0", "--hs", "10", "--variant", "40", "--check", "--scatter", _SITE],
    ["--check", "--tp", "0"],
    ["--tp", "5", "--check", "--bogus"],
    # The motions' options: their values and what each needs.
    _ONE + ["--check", "--heading", "361"],
    _ONE + ["--check", "--heading", "90", "--json"],
    _ONE + ["--check", "--roll-damping", "0"],
    _ONE + ["--check", "--roll-radius", "1"],
    _ONE + ["--check", "--point", "bow:1:2:3"],
    _ONE + ["--check", "--point", "turret:108:0:31", "--point", "riser:0:20:31", "--json"],
    _ONE + ["--check", "--point", "turret:108,5:0:31", "--locale", "de_DE"],
    _ONE + ["--check", "--pitch-limit", "2"],
    _ONE + ["--check", "--scatter", _SITE, "--pitch-limit", "2", "--roll-limit", "4", "--green-water-limit", "1",
            "--acceleration-limit", "bow:1", "--json"],
    _ONE + ["--check", "--scatter", _SITE, "--acceleration-limit", "turret:1"],
    _ONE + ["--check", "--scatter", _SITE, "--headings", "180:0.5,150:0.4"],
    _ONE + ["--check", "--scatter", _SITE, "--headings", "180:0.6,150:0.4", "--json"],
    # Every number to the last bit of its double: the table, a study, their
    # errors.
    _ONE + ["--check", "--digits", "exact"],
    _ONE + ["--check", "--scatter", _SITE, "--digits", "exact", "--locale", "de_DE"],
    _ONE + ["--digits", "exact", "--json"],
    _ONE + ["--digits", "all"],
    ["--capacity", "-1000:3000:250", "--payload", "-100000:40000:20000", "--hs", "0:15:5", "--variant", "60",
     "--check", "--digits", "exact"],
]


def designs(n):
    rng = random.Random(19)
    texts = ["0", "-100", "1e-300", "1e300", "abc", "", "-5", "0.0001", "20", "35", "100000", "2.5", "3.5", "-0.5"]

    def number(lo, hi):
        r = rng.random()
        if r < 0.05:
            return rng.choice(texts)
        x = rng.uniform(lo, hi)
        return rng.choice([f"{x:.0f}", f"{x:.2f}", f"{x:.6g}", f"{x:.4f}"])

    for _ in range(n):
        variant = rng.choice(["40", "50", "60"])
        kind = rng.random()
        if kind < 0.7:  # the designs people make
            yield variant, number(-100, 10000), number(-20000, 100000), number(-1, 25)
        elif kind < 0.85:  # heights where the force bound fails or the sweep overflows
            yield variant, number(-2000, 2e6), number(-1e5, 1e6), number(1e6, 2.2e9)
        else:  # hulls far from any design: negative draughts, zero beams
            yield variant, number(-1e7, 1e7), number(-1e7, 1e7), number(-1e4, 1e4)
    for variant in ["40", "50", "60"]:
        for capacity in ["1000", "0", "-1000", "1e6", "1e9", "5000"]:
            for hs in ["10", "0", "0.4", "1000000000", "2147483647", "2147483648", "1e12", "-10"]:
                yield variant, capacity, "5000", hs


def run(calc, args):
    done = subprocess.run([calc, *args], capture_output=True)
    return done.returncode, done.stdout, done.stderr


def appended_columns(before, after):
    """Whether each line of `after` is that of `before` with columns appended."""
    old, new = before.split(b"\n"), after.split(b"\n")
    return len(old) == len(new) and all(
        n == o or (n.startswith(o) and n[len(o):len(o) + 1] in (b",", b";")) for o, n in zip(old, new))


ROLL_IN_HEAD_SEAS = b"): roll resonance in this sea."


def kept_lines(before, after):
    """Whether every line of `before` (but a roll resonance) stands in `after`, in its order."""
    lines = iter(after.split(b"\n"))
    return all(any(line == other for other in lines) for line in before.split(b"\n")
               if not line.endswith(ROLL_IN_HEAD_SEAS))


def kept_figures(before, after):
    """Whether the JSON `after` holds every key of `before` with its value; notes but a roll resonance."""
    if isinstance(before, dict):
        return isinstance(after, dict) and all(k in after and kept_figures(v, after[k]) for k, v in before.items())
    if isinstance(before, list) and before and all(isinstance(n, str) for n in before):
        kept = iter(after)
        return all(any(n == other for other in kept) for n in before if not n.endswith(ROLL_IN_HEAD_SEAS.decode()))
    if isinstance(before, list):
        return isinstance(after, list) and len(before) == len(after) and all(
            kept_figures(a, b) for a, b in zip(before, after))
    return before == after


def with_ratio(args):
    """The check's runs at the ratio BEFORE took by default."""
    if "--check" in args and not any(a.startswith("--damping") for a in args):
        return args + ["--damping", "0.05"]
    return args


def compare(before, after, args):
    args = with_ratio(args)
    was, now = run(before, args), run(after, args)
    if was == now:
        return args, True
    if was[0] != now[0] or was[2] != now[2]:
        return args, False
    study = "--check" in args and any(":" in a for a in args)
    if study:
        return args, appended_columns(was[1], now[1])
    if "--help" in args:
        return args, kept_lines(was[1], now[1])
    if "--check" in args and "--json" in args:
        try:
            return args, kept_figures(json.loads(was[1]), json.loads(now[1]))
        except ValueError:
            return args, False
    if "--check" in args:
        return args, kept_lines(was[1], now[1])
    return args, False


def main():
    before, after = sys.argv[1], sys.argv[2]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 1500
    jobs = []
    for variant, capacity, payload, hs in designs(n):
        inputs = [f"--capacity={capacity}", f"--payload={payload}", f"--hs={hs}", "--variant", variant]
        jobs.extend(inputs + mode for mode in MODES)
    for study in STUDIES:
        jobs.extend([study + ["--threads", "1"], study + ["--threads", "4"]])
    jobs.extend(OPTION_CASES)
    differing = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for args, same in pool.map(lambda a: compare(before, after, a), jobs):
            if not same:
                differing += 1
                print("DIFF:", " ".join(args))
    print(f"{len(jobs)} runs compared, {differing} differ")
    if differing == 0:
        print("ALL IDENTICAL")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
