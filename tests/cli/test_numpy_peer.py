#!/usr/bin/python3
"""The numpy peer of bench/peer writes dravelin-calc's study CSV byte for byte.

    /usr/bin/python3 tests/cli/test_numpy_peer.py /path/to/dravelin-calc

The side-by-side benchmark compares the two programs' times, which compare
the same work only while the two write the same CSV: so each study here is
run by both and the outputs compared whole, without and with the check. The
studies reach what the check writes in each of its branches: the three
arrangements, several wave heights in one study, hulls without a roll period
(GM <= 0), hulls too short for the hull girder rule, the damping ratio, and
blocks and stretches of the check's grid that do not divide the designs or
the grid evenly. A study the check stops in makes the peer stop with a
message and write nothing.

Two decimals hide most slips of a last bit, so the peer's check is also held
to the very doubles of dravelin-calc's JSON, figure by figure, for a few
designs: a formula grouped otherwise, or a sum taken in another order,
shows there.
"""

import csv
import importlib.util
import io
import json
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PEER = os.path.join(HERE, "..", "..", "bench", "peer", "dravelin_peer.py")
CALC = None  # set from the command line


def calc(args):
    result = subprocess.run([CALC, *args, "--threads", "1"], capture_output=True, text=True, timeout=120)
    return result.returncode, result.stdout


def peer(args):
    result = subprocess.run([sys.executable, PEER, *args], capture_output=True, text=True, timeout=120)
    return result.returncode, result.stdout, result.stderr


def study(capacity, payload, hs, variant):
    # --payload=-20000:... in one argument, so that a negative range reads as a value.
    return [f"--capacity={capacity}", f"--payload={payload}", f"--hs={hs}", f"--variant={variant}"]


class SameCsv(unittest.TestCase):
    # (what it reaches, the study, options of both programs with --check, options of the peer only)
    # The peer damps heave and pitch at a constant ratio of critical, which
    # --damping gives dravelin-calc in place of the radiation damping.
    RATIO = ["--damping", "0.05"]
    CASES = [
        ("arrangement 40, one sea", study("100:5000:700", "0:20500:3000", "10", "40"), RATIO, []),
        ("arrangement 50, several seas", study("250:4250:1000", "500:12500:4000", "2:12:2.5", "50"), RATIO, []),
        ("arrangement 60, decimal inputs", study("333.3:3333.3:750", "12.5:18012.5:4500", "3.75:11.25:3.75", "60"),
         RATIO, []),
        ("GM <= 0: no roll period", study("100:400:100", "10000:20000:5000", "6", "40"), RATIO, []),
        ("hulls shorter than the rule's 90 m", study("5:45:10", "0:300:100", "4", "60"), RATIO, []),
        ("another damping ratio", study("500:2500:1000", "0:9000:3000", "8", "40"), ["--damping", "0.2"], []),
        ("blocks and stretches that do not divide evenly", study("100:4900:1200", "0:20000:1000", "5:9:2", "50"),
         RATIO, ["--block", "7", "--points", "333"]),
    ]

    def test_the_peer_writes_what_dravelin_calc_writes(self):
        for what, args, both, own in self.CASES:
            for check in ([], ["--check"] + both):
                with self.subTest(what, check=bool(check)):
                    code, expected = calc(args + check)
                    self.assertEqual(code, 0)
                    got_code, got, err = peer(args + check + own)
                    self.assertEqual(got_code, 0, err)
                    # The peer writes the check's first columns; dravelin-calc
                    # writes the check's further figures after the error
                    # columns, which the peer leaves out.
                    got_rows = list(csv.reader(io.StringIO(got, newline="")))
                    width = len(got_rows[0])
                    expected_rows = [row[:width] for row in csv.reader(io.StringIO(expected, newline=""))]
                    self.assertEqual(got_rows[0], expected_rows[0], "the header")
                    self.assertEqual(got_rows, expected_rows)
                    if not check:
                        self.assertEqual(got, expected)

    def test_the_cases_reach_the_empty_columns(self):
        # The roll period of a hull with GM <= 0 and the hull girder of a
        # hull outside the rule's lengths are empty, not zero.
        for what, args, column in [("GM <= 0", self.CASES[3][1], "check_ballast_roll_period"),
                                   ("short hulls", self.CASES[4][1], "check_strength_utilisation")]:
            with self.subTest(what):
                _, out = calc(args + ["--check"])
                rows = list(csv.DictReader(io.StringIO(out)))
                self.assertIn("", [row[column] for row in rows])


def load_peer():
    spec = importlib.util.spec_from_file_location("dravelin_peer", PEER)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class SameDoubles(unittest.TestCase):
    # Among them a hull with GM <= 0 (no roll period) and one too short for the rule.
    DESIGNS = [("40", "500", "900", "10"), ("50", "2750.5", "15000", "2.5"), ("60", "4200", "0", "12"),
               ("40", "100", "20000", "6"), ("60", "5", "150", "3.3")]
    # The JSON's key of each condition figure, and the peer's.
    FIGURES = [("draft", "T"), ("freeboard", "freeboard"), ("natural_period", "tn"), ("period_ratio", "ratio"),
               ("significant_heave", "sig"), ("max_heave_3h", "max3h"), ("kg", "kg"), ("gm", "gm"),
               ("roll_period", "roll"), ("roll_period_ratio", "roll_ratio"), ("pitch_natural_period", "tn5"),
               ("pitch_rao_at_natural_frequency", "rao5"), ("significant_pitch", "sig5"),
               ("max_pitch_3h", "max5")]
    STRENGTH = ["required_section_modulus", "estimated_section_modulus", "utilisation"]

    def test_every_figure_is_the_checks_double(self):
        p = load_peer()
        for variant, capacity, payload, hs in self.DESIGNS:
            with self.subTest(variant=variant, capacity=capacity, payload=payload, hs=hs):
                _, out = calc(study(capacity, payload, hs, variant) + ["--json", "--check"] + SameCsv.RATIO)
                expected = json.loads(out)["check"]
                osc, pay, h = (p.np.array(p.axis(text)[0], dtype=p.np.int64) for text in (capacity, payload, hs))
                fields = p.study(osc, pay, h, int(variant))
                with p.np.errstate(all="ignore"):
                    cols = p.check(fields, osc, pay, h, 0.05)
                self.assertEqual(cols["tp"][0], expected["sea"]["peak_period"])
                for condition in ("ballast", "loaded"):
                    for key, mine in self.FIGURES:
                        value = expected[condition][key]
                        got = cols[condition][mine][0]
                        if value is None:  # no roll period: GM <= 0
                            self.assertFalse(cols[condition]["rolls"][0], key)
                        else:
                            self.assertEqual(got, value, f"{condition} {key}")
                strength = expected.get("strength")
                for key, got in zip(self.STRENGTH, cols["strength"]):
                    if strength is None:
                        self.assertTrue(p.np.isnan(got[0]), key)
                    else:
                        self.assertEqual(got[0], strength[key], key)


class CheckText(unittest.TestCase):
    # A figure's text as the check writes it: the exact binary value to the
    # nearest cent, an exact tie to the even cent; no sign on a zero; no
    # group separator; the texts looked up (below 1,000) and the ones written
    # one by one agree at the edge between them.
    CASES = [
        (0.125, "0.12"), (0.375, "0.38"), (2.675, "2.67"),  # exact ties, and 2.675 just below its tie
        (-0.004, "0.00"), (-1.005, "-1.00"), (-999.994, "-999.99"),
        (999.985, "999.99"), (999.995, "1000.00"), (1000000.125, "1000000.12"), (-12345.678, "-12345.68"),
        (float("nan"), ""),
    ]

    def test_two_decimals(self):
        p = load_peer()
        values = p.np.array([v for v, _ in self.CASES])
        self.assertEqual(p.two(values), [text for _, text in self.CASES])

    def test_a_figure_the_design_does_not_have_is_empty(self):
        p = load_peer()
        self.assertEqual(p.two(p.np.array([1.0, 2.0]), p.np.array([True, False])), ["1.00", ""])


class Stops(unittest.TestCase):
    def test_a_check_that_stops_stops_the_peer(self):
        # A strongly negative payload makes a negative mass: the check writes
        # its error, which the peer does not reproduce.
        args = study("100:1100:500", "-20000:0:10000", "6", "40") + ["--check"]
        _, out = calc(args)
        self.assertIn("the displacement of the ballast condition", out)
        code, got, err = peer(args)
        self.assertNotEqual(code, 0)
        self.assertEqual(got, "")
        self.assertIn("the displacement of the ballast condition", err)

    def test_a_damping_ratio_outside_zero_to_one_stops_the_peer(self):
        code, got, err = peer(study("100", "0", "6", "40") + ["--check", "--damping", "1"])
        self.assertNotEqual(code, 0)
        self.assertEqual(got, "")
        self.assertIn("damping ratio", err)


if __name__ == "__main__":
    CALC = sys.argv.pop(1)
    unittest.main()
