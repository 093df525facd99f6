#!/usr/bin/env python3
"""Tests of the dravelin-calc command line, run against the built executable.

    python3 tests/cli/test_dravelin_calc.py /path/to/dravelin-calc [TestClass ...]

Whole designs are compared with the independent reference calculation in
tests/reference/reference.py, so these tests check what the command line adds
(argument forms, the numeric test, locales, the two output writers, exit
statuses) on top of numbers that are known to be right.
"""

import csv
import io
import json
import math
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "reference"))
import reference  # noqa: E402

CALC = None  # set from the command line

FIELD_ORDER = ["BC1", "BC2", "LBP", "Beam", "MD1", "MDD1", "WS", "Draft", "Draft2", "Th", "txtwn", "txtwnl", "vBM", "vSF"]
TOP_KEYS = ["variant", "fields", "spectrum", "force", "heave", "error"]


def run(*args, env=None):
    full_env = dict(os.environ)
    if env:
        full_env.update(env)
    result = subprocess.run([CALC, *args], capture_output=True, text=True, env=full_env, timeout=60)
    return result.returncode, result.stdout, result.stderr


def design_args(capacity="500", payload="900", hs="10", variant="40"):
    return [f"--capacity={capacity}", f"--payload={payload}", f"--hs={hs}", f"--variant={variant}"]


def ordered_json(text):
    """The JSON object with every object as a list of (key, value) pairs, to see key order."""
    return json.loads(text, object_pairs_hook=lambda pairs: pairs)


class UsageErrors(unittest.TestCase):
    CASES = [
        ("no arguments", []),
        ("missing --hs", ["--capacity", "500", "--payload", "900", "--variant", "40"]),
        ("missing --variant", ["--capacity", "500", "--payload", "900", "--hs", "10"]),
        ("unknown option", design_args() + ["--draft=3"]),
        ("stray argument", design_args() + ["extra"]),
        ("variant 45", design_args(variant="45")),
        ("variant empty", design_args(variant="")),
        ("variant 040", design_args(variant="040")),
        ("option twice", design_args() + ["--payload=1"]),
        ("flag with a value", design_args() + ["--json=yes"]),
        ("value missing at the end", design_args()[:3] + ["--variant"]),
        ("value missing before an option", ["--capacity", "--payload", "900", "--hs", "10", "--variant", "40"]),
        ("unknown locale", design_args() + ["--locale", "xx_QQ"]),
        ("empty locale", design_args() + ["--locale="]),
    ]

    def test_each_is_exit_2_with_a_usage_line_and_no_output(self):
        for label, args in self.CASES:
            with self.subTest(label):
                status, out, err = run(*args)
                self.assertEqual(status, 2, err)
                self.assertEqual(out, "")
                self.assertIn("usage: dravelin-calc --capacity TEXT", err)

    def test_usage_error_comes_before_the_numeric_test(self):
        status, _, err = run(*design_args(capacity="abc", variant="45"))
        self.assertEqual(status, 2)
        self.assertNotIn("Not a Number!", err)

    def test_help_prints_the_usage_and_succeeds(self):
        status, out, err = run("--help")
        self.assertEqual(status, 0)
        self.assertTrue(out.startswith("usage: dravelin-calc --capacity TEXT --payload TEXT --hs TEXT"), out)
        self.assertIn("--locale", out)
        self.assertIn("--version", out)
        self.assertEqual(err, "")

    def test_help_lists_every_exit_status(self):
        _, out, _ = run("--help")
        statuses = out[out.index("Exit status:"):]
        for status, meaning in (("0", "success"), ("1", "arithmetic error"), ("2", "usage error"),
                                ("2", "not a number"), ("3", "output could not be written")):
            with self.subTest(status=status):
                self.assertRegex(statuses, rf"\n  {status}  [^\n]*{meaning}")


class NotANumber(unittest.TestCase):
    # (capacity, payload, wave height) -> the option reported: only the first
    # failing input, in the main window's order capacity, payload, wave height.
    CASES = [
        (("", "", ""), "--capacity"),
        (("abc", "900", "10"), "--capacity"),
        (("500", "abc", "xyz"), "--payload"),
        (("500", "", "10"), "--payload"),
        (("500", "900", "abc"), "--hs"),
        (("500", "900", "1e"), "--hs"),
        (("500", "900", "  "), "--hs"),
        (("1,,000", "900", "10"), "--capacity"),
    ]

    def test_first_failing_input_is_reported_with_exit_2(self):
        for (capacity, payload, hs), option in self.CASES:
            for json_flag in ([], ["--json"]):
                with self.subTest(capacity=capacity, payload=payload, hs=hs, json=bool(json_flag)):
                    status, out, err = run(*design_args(capacity, payload, hs), *json_flag)
                    self.assertEqual(status, 2)
                    self.assertEqual(out, "", "nothing is computed or printed")
                    self.assertEqual(err.splitlines()[0].split(), ["Not", "a", "Number!", option])

    def test_numeric_test_accepts_what_the_main_window_accepts(self):
        # Blanks, a sign, a group separator and an exponent all pass the test.
        for capacity in (" 500 ", "+500", "5e2", "0,500"):
            with self.subTest(capacity=capacity):
                status, out, err = run(*design_args(capacity=capacity), "--json")
                self.assertEqual(status, 0, err)
                self.assertEqual(dict(ordered_json(out)[1][1])["CN40"], "200,000.00")


class ArgumentForms(unittest.TestCase):
    def test_equals_form_and_separate_form_give_the_same_output(self):
        separate = run("--capacity", "500", "--payload", "900", "--hs", "10", "--variant", "60", "--json")
        joined = run(*design_args(variant="60"), "--json")
        self.assertEqual(separate, joined)
        self.assertEqual(separate[0], 0)

    def test_option_order_does_not_matter(self):
        a = run("--json", "--variant=50", "--hs=7", "--payload=25000", "--capacity=1200")
        b = run(*design_args("1200", "25000", "7", "50"), "--json")
        self.assertEqual(a, b)

    def test_negative_value_in_equals_form_reaches_the_calculation(self):
        # A negative capacity passes the numeric test; the cubic number is
        # negative and its cube root an invalid argument at the length.
        status, out, err = run(*design_args(capacity="-500"), "--json")
        self.assertEqual(status, 1, err)
        doc = json.loads(out)
        self.assertEqual(list(doc["fields"]), ["CN40", "BC1", "BC2"])
        self.assertEqual(doc["fields"]["CN40"], "-200,000.00")
        self.assertEqual(doc["error"]["kind"], "invalid argument")

    def test_negative_value_in_separate_form(self):
        self.assertEqual(run("--capacity", "-500", "--payload", "900", "--hs", "10", "--variant", "40", "--json"),
                         run(*design_args(capacity="-500"), "--json"))

    def test_empty_value_in_equals_form_is_an_empty_input(self):
        status, out, err = run(*design_args(payload=""))
        self.assertEqual((status, out), (2, ""))
        self.assertTrue(err.startswith("Not a Number! --payload"), err)


class JsonOutput(unittest.TestCase):
    DESIGNS = [(v, c, p, h) for v in (40, 50, 60) for c, p, h in (("500", "900", "10"), ("873.45665", "12345.678", "4.5"))]

    def test_shape_and_key_order(self):
        status, out, err = run(*design_args(), "--json")
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")
        pairs = ordered_json(out)
        self.assertEqual([k for k, _ in pairs], TOP_KEYS)
        doc = dict(pairs)
        self.assertEqual(doc["variant"], 40)
        self.assertEqual([k for k, _ in doc["fields"]], ["CN40"] + FIELD_ORDER)
        for curve in ("spectrum", "force", "heave"):
            self.assertEqual(len(doc[curve]), 300, curve)
            self.assertTrue(all(isinstance(t, str) for t in doc[curve]), curve)
        self.assertIsNone(doc["error"])

    def test_whole_designs_match_the_reference(self):
        numbers = reference.Numbers()
        for variant, capacity, payload, hs in self.DESIGNS:
            with self.subTest(variant=variant, capacity=capacity, payload=payload, hs=hs):
                status, out, err = run(*design_args(capacity, payload, hs, str(variant)), "--json")
                self.assertEqual(status, 0, err)
                doc = json.loads(out)
                load = reference.run_load(variant, capacity, payload, hs, numbers)
                self.assertIsNone(load.error)
                self.assertEqual(doc["variant"], variant)
                self.assertEqual(list(doc["fields"].items()), load.fields)
                self.assertEqual(doc["spectrum"], [numbers.text_cy(v) for v in reference.wave_spectrum(hs, numbers)])
                self.assertEqual(doc["force"], [numbers.text_cy(v) for v in load.force])
                self.assertEqual(doc["heave"], [numbers.text_cy(v) for v in load.heave])

    def test_zero_capacity_stops_at_the_steel_weight(self):
        status, out, err = run(*design_args(capacity="0"), "--json")
        self.assertEqual(status, 1)
        pairs = ordered_json(out)
        self.assertEqual([k for k, _ in pairs], TOP_KEYS)
        doc = json.loads(out)
        self.assertEqual(doc["fields"], {n: "0.00" for n in ["CN40", "BC1", "BC2", "LBP", "Beam", "MD1", "MDD1"]})
        self.assertEqual(len(doc["spectrum"]), 300, "the spectrum ran before the load")
        self.assertIsNone(doc["force"])
        self.assertIsNone(doc["heave"])
        self.assertEqual(doc["error"], {"kind": "division by zero", "at": "the steel weight"})
        self.assertIn("division by zero", err)

    def test_the_message_follows_the_output_in_one_stream(self):
        # A script that sends both to one log reads the report, then what
        # stopped it, whatever the pipe's buffer size.
        for hs in ("0.4", "10"):
            with self.subTest(hs=hs):
                result = subprocess.run([CALC, *design_args(capacity="0", hs=hs), "--json"], stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, timeout=60)
                self.assertEqual(result.returncode, 1)
                report, _, message = result.stdout.rpartition("}\n")
                self.assertTrue(json.loads(report + "}"))
                self.assertTrue(message.startswith("dravelin-calc: division by zero"), message)

    def test_spectrum_error_stops_before_the_load(self):
        # A wave height of 0.4 m is 0 whole metres for the spectrum.
        status, out, _ = run(*design_args(hs="0.4"), "--json")
        self.assertEqual(status, 1)
        doc = json.loads(out)
        self.assertEqual(doc["fields"], {})
        self.assertEqual([doc["spectrum"], doc["force"], doc["heave"]], [None, None, None])
        self.assertEqual(doc["error"]["kind"], "division by zero")
        self.assertIn("spectrum", doc["error"]["at"])

    def test_error_kinds(self):
        cases = [
            (design_args(capacity="3e12"), "overflow", 0),  # the cubic number beyond the CY range
            (design_args(hs="3e9"), "overflow", 0),  # the wave height beyond a whole-metre Long
            (design_args(payload="-100000000", variant="60"), "invalid argument", 10),  # no square root
        ]
        for args, kind, shown in cases:
            with self.subTest(args=args):
                status, out, _ = run(*args, "--json")
                self.assertEqual(status, 1)
                doc = json.loads(out)
                self.assertEqual(doc["error"]["kind"], kind)
                self.assertTrue(doc["error"]["at"])
                self.assertEqual(len(doc["fields"]), shown)


class TableOutput(unittest.TestCase):
    # (field, caption, unit) of arrangement 40 below its description: the
    # captions with their runs of blanks collapsed, the unit split off.
    ROWS_40 = [
        ("BC1", "Ballast Capasity between", "(cu.m)"),
        ("BC2", "And", "(cu.m)"),
        ("LBP", "Length between perpendiculars", "(m)"),
        ("Beam", "Beam", "(m)"),
        ("MD1", "Moulded Depth", "(m)"),
        ("MDD1", "Maximum Design Draught", "(m)"),
        ("WS", "Calculation of Steel", "(tonnes)"),
        ("Draft", "Draft Ligthship", "(m)"),
        ("Draft2", "Draft Loaded", "(m)"),
        ("Th", "Heave Natural periods of motions", ""),
        ("txtwn", "Natural frequency (wn)", "(rad/sec)"),
        ("txtwnl", "Natural Frequency Loaded", "(rad/sec)"),
        ("vBM", "Bendingmoment BM", "(KN)"),
        ("vSF", "Shear Force SF", "(KN)"),
    ]
    # Where the other arrangements differ: their description, and a unit
    # written "( KN)" in their window.
    OTHERS = {
        "50": ("Cubic Number 50% Aft accommondation,Internal turret", {"vBM": "( KN)"}),
        "60": ("Cubic Number 60% Aft accommondation,external mooring", {"vSF": "( KN)"}),
    }

    @staticmethod
    def cells(row):
        """The row's cells: columns are two or more blanks apart, a caption holds single blanks."""
        return re.split(r" {2,}", row)

    def expected_rows(self, variant):
        if variant == "40":
            description, units = "Cubic Number 40% Forward accommondation,Internal turret", {}
        else:
            description, units = self.OTHERS[variant]
        rows = [(f"CN{variant}", description, "")]
        rows += [(name, caption, units.get(name, unit)) for name, caption, unit in self.ROWS_40]
        return rows

    def test_one_row_per_field_with_caption_unit_and_shown_text(self):
        for variant in ("40", "50", "60"):
            with self.subTest(variant=variant):
                status, out, err = run(*design_args(variant=variant))
                self.assertEqual(status, 0, err)
                fields = json.loads(run(*design_args(variant=variant), "--json")[1])["fields"]
                rows = out.splitlines()
                self.assertEqual(len(rows), len(fields))
                expected = self.expected_rows(variant)
                self.assertEqual([name for name, _, _ in expected], list(fields))
                for row, (name, caption, unit), text in zip(rows, expected, fields.values()):
                    cells = [name, caption, unit, text] if unit else [name, caption, text]
                    self.assertEqual(self.cells(row), cells, row)

    def test_columns_are_aligned(self):
        for variant in ("40", "50", "60"):
            with self.subTest(variant=variant):
                rows = run(*design_args(variant=variant))[1].splitlines()
                caption_starts, unit_starts = set(), set()
                for row in rows:
                    cells = self.cells(row)
                    caption_start = row.index(cells[1], len(cells[0]))
                    caption_starts.add(caption_start)
                    if len(cells) == 4:
                        unit_starts.add(row.index(cells[2], caption_start + len(cells[1])))
                self.assertEqual(len(caption_starts), 1, "captions start in one column")
                self.assertEqual(len(unit_starts), 1, "units start in one column")
                self.assertEqual(len({len(row) for row in rows}), 1, "texts end in one column")
                self.assertGreater(unit_starts.pop(), caption_starts.pop())

    def test_error_is_one_line_on_stderr_and_no_partial_table(self):
        status, out, err = run(*design_args(capacity="0"))
        self.assertEqual(status, 1)
        self.assertEqual(out, "")
        lines = err.splitlines()
        self.assertEqual(len(lines), 1, err)
        self.assertIn("division by zero", lines[0])
        self.assertIn("the steel weight", lines[0])


class Locales(unittest.TestCase):
    def test_de_DE_reads_and_writes_comma_decimals(self):
        status, out, err = run(*design_args(capacity="1.000,5", payload="900", hs="10,4"), "--locale", "de_DE", "--json")
        self.assertEqual(status, 0, err)
        doc = json.loads(out)
        numbers = reference.Numbers(",", ".")
        load = reference.run_load(40, "1.000,5", "900", "10,4", numbers)
        self.assertEqual(doc["fields"]["CN40"], "400.200,00")
        self.assertEqual(list(doc["fields"].items()), load.fields)
        self.assertEqual(doc["force"], [numbers.text_cy(v) for v in load.force])
        self.assertEqual(doc["spectrum"], [numbers.text_cy(v) for v in reference.wave_spectrum("10,4", numbers)])

    def test_de_DE_rejects_a_point_decimal_read_the_english_way(self):
        # Under de_DE "," is the decimal separator and "." groups digits, so
        # "1,000.5" has a group separator after its decimals: no number.
        status, _, err = run(*design_args(capacity="1,000.5"), "--locale", "de_DE")
        self.assertEqual(status, 2)
        self.assertTrue(err.startswith("Not a Number! --capacity"))

    def test_default_is_point_decimal_comma_group(self):
        status, out, _ = run(*design_args(capacity="1,000.5"), "--json")
        self.assertEqual(status, 0)
        self.assertEqual(json.loads(out)["fields"]["CN40"], "400,200.00")

    def test_multi_byte_separators_are_read_and_written_as_utf8(self):
        # A multi-byte separator comes from QLocale, is read,
        # written and passed into the JSON as UTF-8: fr_FR groups with U+202F
        # NARROW NO-BREAK SPACE, ar_EG has U+066B and U+066C for its decimal
        # and group separators.
        for name, capacity, cn40 in (("fr_FR", "1\u202f000,5", "400\u202f200,00"),
                                     ("ar_EG", "1\u066c000\u066b5", "400\u066c200\u066b00")):
            with self.subTest(locale=name):
                status, out, err = run(*design_args(capacity=capacity, hs="10"), "--locale", name, "--json")
                self.assertEqual(status, 0, err)
                self.assertEqual(json.loads(out)["fields"]["CN40"], cn40)

    def test_system_takes_the_user_settings(self):
        status, out, err = run(*design_args(capacity="1.000,5"), "--locale", "system", "--json",
                               env={"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"})
        self.assertEqual(status, 0, err)
        self.assertEqual(json.loads(out)["fields"]["CN40"], "400.200,00")


class LocaleLookup(unittest.TestCase):
    """dravelin-calc links QLocale itself: --locale needs no file beside it."""

    def test_a_copy_of_the_program_alone_reads_and_writes_a_locale(self):
        # A copy of the program in a folder of its own, with nothing that an
        # installation puts beside it.
        with tempfile.TemporaryDirectory() as folder:
            calc = shutil.copy2(CALC, folder)
            result = subprocess.run([calc, *design_args(capacity="1.000,5"), "--locale", "de_DE", "--json"],
                                    capture_output=True, text=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stderr, "")
            self.assertEqual(json.loads(result.stdout)["fields"]["CN40"], "400.200,00")


STUDY_INPUTS = ["capacity", "payload", "hs"]
ERROR_COLUMNS = ["error_kind", "error_at"]


def study_header(variant):
    return STUDY_INPUTS + [f"CN{variant}"] + FIELD_ORDER + ERROR_COLUMNS


def study(*args, delimiter=","):
    """Runs a study; its status, its rows (header first) read as CSV, the raw text and stderr."""
    status, out, err = run(*args)
    rows = list(csv.reader(io.StringIO(out, newline=""), delimiter=delimiter)) if out else []
    return status, rows, out, err


class Study(unittest.TestCase):
    def test_every_combination_capacity_outermost_then_payload_then_hs(self):
        status, rows, _, err = study(*design_args("500:700:100", "900:1000:100", "8:10:2", "60"))
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")
        self.assertEqual(rows[0], study_header(60))
        inputs = [row[:3] for row in rows[1:]]
        expected = [[c, p, h] for c in ("500", "600", "700") for p in ("900", "1000") for h in ("8", "10")]
        self.assertEqual(inputs, expected)
        self.assertTrue(all(len(row) == len(rows[0]) for row in rows))

    def test_each_row_is_the_design_computed_alone(self):
        numbers = reference.Numbers()
        status, rows, _, err = study(*design_args("873.45665", "12345:12346:0.5", "4.5", "50"))
        self.assertEqual(status, 0, err)
        header = rows[0]
        for row in rows[1:]:
            with self.subTest(row=row[:3]):
                load = reference.run_load(50, *row[:3], numbers)
                self.assertIsNone(load.error)
                self.assertEqual(list(zip(header[3:-2], row[3:-2])), load.fields)
                self.assertEqual(row[-2:], ["", ""])
        # A single value goes to the calculation as typed.
        self.assertEqual({row[0] for row in rows[1:]}, {"873.45665"})

    def test_grouped_numbers_are_quoted(self):
        status, rows, out, _ = study(*design_args("500", "900", "10:11:1"))
        self.assertEqual(status, 0)
        self.assertIn('500,900,10,"200,000.00","38,000.00","48,000.00",226.65,', out)
        self.assertEqual(rows[1][3], "200,000.00")
        self.assertEqual(len(out.splitlines()), 3, "one line per row, line feed ended")
        self.assertTrue(out.endswith("\n") and "\r" not in out)

    def test_decimal_steps_are_exact(self):
        # A running double sum of 0.1 would write 0.30000000000000004 and
        # stop short of TO.
        status, rows, _, _ = study(*design_args("500", "0.1:0.3:0.1", "10"))
        self.assertEqual(status, 0)
        self.assertEqual([row[1] for row in rows[1:]], ["0.1", "0.2", "0.3"])
        status, rows, _, _ = study(*design_args("1,000:-1,000:-750", "900", "10"))
        self.assertEqual([row[0] for row in rows[1:]], ["1000", "250", "-500"])

    def test_a_stopped_design_shows_its_inputs_and_its_error_only(self):
        status, rows, _, err = study(*design_args("-10:10:10", "900", "10"))
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")
        width = len(study_header(40))
        invalid, zero, complete = rows[1:]
        no_fields = [""] * 15
        self.assertEqual(invalid, ["-10", "900", "10"] + no_fields + ["invalid argument",
                         "the length between perpendiculars"])
        self.assertEqual(zero, ["0", "900", "10"] + no_fields + ["division by zero", "the steel weight"])
        self.assertEqual(len(complete), width)
        self.assertEqual(complete[3], "4,000.00")
        self.assertEqual(complete[-2:], ["", ""])
        self.assertTrue(all(complete[3:-2]))

    def test_spectrum_error_stops_the_design_as_a_press(self):
        # Wave heights below 0.5 m, and 0.5 itself (a tie to even), are 0
        # whole metres, and the spectrum divides by zero.
        status, rows, _, _ = study(*design_args("500", "900", "0:1.5:0.5"))
        self.assertEqual(status, 0)
        self.assertEqual([row[2] for row in rows[1:]], ["0", "0.5", "1", "1.5"])
        for row in rows[1:3]:
            self.assertEqual(row[3:-2], [""] * 15)
            self.assertEqual(row[-2:], ["division by zero", "the spectrum at point 1"])
        for row in rows[3:]:
            self.assertEqual(row[-2:], ["", ""])
            self.assertTrue(all(row[3:-2]))

    def test_output_is_the_same_for_any_number_of_threads(self):
        # Complete and stopped designs mixed, so blocks take unequal times.
        args = design_args("-20:300:20", "900:1000:50", "0:6:0.5")
        single = run(*args, "--threads", "1")
        self.assertEqual(single[0], 0, single[2])
        self.assertEqual(len(single[1].splitlines()), 1 + 17 * 3 * 13)
        for threads in ("2", "4", "7"):
            with self.subTest(threads=threads):
                self.assertEqual(run(*args, f"--threads={threads}"), single)
        self.assertEqual(run(*args), single, "default: one worker per core")

    def test_comma_decimal_locale_writes_semicolons(self):
        numbers = reference.Numbers(",", ".")
        status, rows, out, err = study(*design_args("1.000,5", "0,1:0,3:0,1", "10"), "--locale", "de_DE",
                                       delimiter=";")
        self.assertEqual(status, 0, err)
        self.assertEqual(rows[0], study_header(40))
        self.assertEqual([row[1] for row in rows[1:]], ["0,1", "0,2", "0,3"])
        self.assertNotIn('"', out, "no de_DE text holds a semicolon")
        for row in rows[1:]:
            load = reference.run_load(40, *row[:3], numbers)
            self.assertEqual(list(zip(rows[0][3:-2], row[3:-2])), load.fields)
        self.assertEqual(rows[1][3], "400.200,00")

    def test_output_that_cannot_be_written_is_exit_3_with_the_systems_reason(self):
        for args in (design_args("1:3000:1"), design_args(), design_args() + ["--json"], ["--help"],
                     design_args(hs="1e12") + ["--json"]):
            with self.subTest(args=args), open("/dev/full", "w") as full:
                result = subprocess.run([CALC, *args], stdout=full, stderr=subprocess.PIPE, text=True, timeout=60)
                self.assertEqual(result.returncode, 3)
                self.assertTrue(result.stderr.endswith(
                    "dravelin-calc: the output could not be written: No space left on device\n"), result.stderr)

    def test_threads_option_is_harmless_for_one_design(self):
        self.assertEqual(run(*design_args(), "--threads=3", "--json"), run(*design_args(), "--json"))


class StudyUsage(unittest.TestCase):
    CASES = [
        ("zero step", design_args("0:10:0"), "STEP must not be zero"),
        ("step away from TO", design_args("0:10:-1"), "STEP must be positive"),
        ("rising step of a falling range", design_args("900", "10:0:5"), "STEP must be negative"),
        ("step not a number", design_args(hs="1:10:x"), 'STEP "x" is not a number'),
        ("a fifth decimal", design_args(hs="1:10:0.00001"), "more than four decimals"),
        ("beyond the number model", design_args("1:1e16:1e15"), "beyond the range"),
        ("two parts", design_args("0:10"), "--capacity takes one number or FROM:TO:STEP"),
        ("four parts", design_args(payload="0:10:1:1"), "--payload takes one number or FROM:TO:STEP"),
        ("too many designs", design_args("1:1000:1", "1:1000:1", "1:11:1"),
         "the study has 11000000 designs; at most 10000000"),
        # 10^18 + 1 values each, a count beyond any machine integer, told exactly.
        ("far too many designs", design_args("0:1e14:0.0001", "0:1e14:0.0001", "0:1e14:0.0001"),
         f"the study has {(10**18 + 1) ** 3} designs"),
        ("json with a range", design_args("1:2:1") + ["--json"], "--json shows one design"),
        ("no threads", design_args("1:2:1") + ["--threads=0"], "--threads must be a whole number from 1 to 1024"),
        ("threads not a number", design_args() + ["--threads", "many"], "--threads must be"),
        ("negative threads", design_args() + ["--threads=-2"], "--threads must be"),
    ]

    def test_each_is_exit_2_with_its_reason_and_no_output(self):
        for label, args, reason in self.CASES:
            with self.subTest(label):
                status, out, err = run(*args)
                self.assertEqual(status, 2, err)
                self.assertEqual(out, "")
                self.assertIn(reason, err.splitlines()[0])
                self.assertIn("usage: dravelin-calc", err)

    def test_an_endpoint_that_is_no_number_is_not_a_number_for_its_option(self):
        # (capacity, payload, hs) -> the option reported, in the main window's order.
        cases = [
            (("abc:10:1", "900", "10"), "--capacity"),
            (("0:abc:1", "900", "10"), "--capacity"),
            (("0:10:1", "1e:5:1", "abc"), "--payload"),
            (("0:10:1", "900", "1:2,,0:1"), "--hs"),
            (("0:10:0", "abc", "10"), "--payload"),  # before the usage error of a zero step
            (("1:2:1", "900", ""), "--hs"),
        ]
        for (capacity, payload, hs), option in cases:
            with self.subTest(capacity=capacity, payload=payload, hs=hs):
                status, out, err = run(*design_args(capacity, payload, hs))
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(err, f"Not a Number! {option}\n")

    def test_help_tells_of_studies(self):
        _, out, _ = run("--help")
        self.assertIn("FROM:TO:STEP", out)
        self.assertIn("--threads N", out)


class Version(unittest.TestCase):
    def test_version_prints_the_project_version(self):
        expected = os.environ.get("DRAVELIN_EXPECTED_VERSION")
        for args in (["--version"], design_args() + ["--version"], ["--version", "--capacity=1"]):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, err), (0, ""))
                self.assertRegex(out, r"^dravelin-calc \d+\.\d+\.\d+\n$")
                if expected:
                    self.assertEqual(out, f"dravelin-calc {expected}\n")

    def test_version_takes_no_value_and_help_comes_first(self):
        status, out, err = run("--version=1")
        self.assertEqual((status, out), (2, ""))
        self.assertIn("--version takes no value", err)
        self.assertTrue(run("--version", "--help")[1].startswith("usage: dravelin-calc"))


class StudyShards(unittest.TestCase):
    # 21 capacities x 11 payloads x 45 wave heights: 10395 designs, of which
    # some 3000 stop (no capacity, a negative payload, a wave height below
    # 0.5 m), so the parts hold stopped and complete designs in uneven blocks.
    ARGS = design_args("0:2000:100", "-500000:900:50000", "-2:20:0.5")

    def parallel(self, *args, shards=4):
        """The shards 1..N of a study run through GNU parallel, their outputs in shard order."""
        self.assertIsNotNone(shutil.which("parallel"), "GNU parallel comes with scripts/setup")
        # parallel keeps its state in ~/.parallel unless told otherwise: a
        # folder of this run's own keeps the user's HOME as it was, and two
        # test runs side by side out of each other's way.
        with tempfile.TemporaryDirectory() as state:
            result = subprocess.run(["parallel", "--will-cite", "-k", CALC, *args, "--shard", "{}/" + str(shards),
                                     ":::", *map(str, range(1, shards + 1))],
                                    capture_output=True, timeout=300, env={**os.environ, "PARALLEL_HOME": state})
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        return result.stdout

    def whole(self, *args):
        result = subprocess.run([CALC, *args], capture_output=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        return result.stdout

    def test_parts_through_parallel_concatenate_to_the_whole_study(self):
        whole = self.whole(*self.ARGS)
        rows = list(csv.reader(io.StringIO(whole.decode(), newline="")))
        self.assertEqual(len(rows), 1 + 10395)
        stopped = sum(1 for row in rows[1:] if row[-2])
        self.assertGreater(stopped, 1000, "stopped designs are part of the test")
        self.assertLess(stopped, 10395)
        self.assertEqual(self.parallel(*self.ARGS), whole)
        self.assertEqual(self.parallel(*self.ARGS, "--threads=3", shards=7), whole, "7 unequal parts on 3 workers")

    def test_comma_decimal_locale_and_more_parts_than_designs(self):
        args = design_args("1.000,5", "0,1:0,3:0,1", "10") + ["--locale", "de_DE"]
        whole = self.whole(*args)
        self.assertEqual(self.parallel(*args, shards=5), whole)
        # Three designs in five parts: two parts are empty and write nothing.
        outputs = [self.whole(*args, f"--shard={k}/5") for k in range(1, 6)]
        self.assertEqual([len(out.splitlines()) for out in outputs], [1, 1, 0, 1, 1])

    def test_header_line_by_default_and_on_request(self):
        args = design_args("0:2000:100", "900", "10")
        header = self.whole(*args).splitlines(keepends=True)[0]
        cases = [
            ([], True),
            (["--shard=1/3"], True),
            (["--shard=2/3"], False),
            (["--shard=3/3"], False),
            (["--shard=2/3", "--header"], True),
            (["--shard=1/3", "--no-header"], False),
            (["--no-header"], False),
            (["--header"], True),
        ]
        for extra, expected in cases:
            with self.subTest(extra=extra):
                out = self.whole(*args, *extra)
                self.assertEqual(out.startswith(header), expected)
                self.assertEqual(out.count(header), 1 if expected else 0)
        self.assertEqual(self.whole(*args, "--no-header"), self.whole(*args)[len(header):])

    CASES = [
        ("part zero", ["--shard=0/4"], "--shard must be K/N"),
        ("part beyond the parts", ["--shard=5/4"], "--shard must be K/N"),
        ("no parts", ["--shard=0/0"], "--shard must be K/N"),
        ("more parts than a study has designs at most", ["--shard=1/10000001"], "<= 10000000"),
        ("a count beyond 64 bits", ["--shard=1/99999999999999999999"], "--shard must be K/N"),
        ("no slash", ["--shard=4"], "--shard must be K/N"),
        ("two slashes", ["--shard=1/4/2"], "--shard must be K/N"),
        ("not numbers", ["--shard=a/b"], 'not "a/b"'),
        ("a sign", ["--shard=+1/4"], "--shard must be K/N"),
        ("a negative part", ["--shard=-1/4"], "--shard must be K/N"),
        ("blanks", ["--shard= 1/4"], "--shard must be K/N"),
        ("empty", ["--shard="], "--shard must be K/N"),
        ("given twice", ["--shard=1/4", "--shard=2/4"], "--shard given twice"),
        ("both header options", ["--header", "--no-header"], "--header and --no-header exclude each other"),
        ("header with a value", ["--header=yes"], "--header takes no value"),
    ]

    def test_each_usage_error_is_exit_2_with_its_reason_and_no_output(self):
        for label, extra, reason in self.CASES:
            with self.subTest(label):
                status, out, err = run(*design_args("1:2:1"), *extra)
                self.assertEqual((status, out), (2, ""), err)
                self.assertIn(reason, err.splitlines()[0])
                self.assertIn("usage: dravelin-calc", err)

    def test_shard_and_header_belong_to_a_study(self):
        for extra in (["--shard=1/2"], ["--header"], ["--no-header", "--json"]):
            with self.subTest(extra=extra):
                status, out, err = run(*design_args(), *extra)
                self.assertEqual((status, out), (2, ""), err)
                self.assertIn("belong to a study", err)

    def test_help_tells_how_the_parts_make_the_whole(self):
        _, out, _ = run("--help")
        for text in ("--shard K/N", "--header", "--no-header", "byte for byte the whole study"):
            self.assertIn(text, out)


class LongValues(unittest.TestCase):
    # Linux carries at most 128 KiB in one argument; two such make a command
    # line of some 260 KB, the second one reached only after the first.
    LONG = "x" * 130000
    CASES = [
        ("stray argument", design_args() + [LONG, LONG]),
        ("unknown option", design_args(payload=LONG) + ["--" + LONG]),
        ("variant", design_args(payload=LONG, variant=LONG)),
        ("threads", design_args(payload=LONG) + ["--threads=" + LONG]),
        ("locale", design_args(payload=LONG) + ["--locale=" + LONG]),
        ("range of four parts", design_args(capacity="1:2:3:" + LONG, payload=LONG)),
        ("range step", design_args(capacity="1:2:" + LONG, payload="1:2:" + LONG)),
        ("shard", design_args(capacity="1:2:1") + ["--shard=" + LONG]),
    ]

    def test_a_usage_error_quotes_only_the_start_of_a_long_value(self):
        for label, args in self.CASES:
            with self.subTest(label):
                status, out, err = run(*args)
                self.assertEqual((status, out), (2, ""))
                self.assertLess(len(err), 500, err[:500])
                self.assertIn("x" * 50 + "...", err)
                self.assertNotIn("x" * 61, err)
                self.assertIn("usage: dravelin-calc", err)

    def test_a_multi_byte_character_is_not_cut(self):
        # stderr is decoded strictly: half a character would raise here.
        status, _, err = run(*design_args(variant="\u00e9" * 65000))
        self.assertEqual(status, 2)
        self.assertIn('not "' + "\u00e9" * 60 + '..."', err)


class StudyInterrupted(unittest.TestCase):
    # A study far longer than any test waits for, with the check's columns so
    # that each row is long and a cut row would show.
    ARGS = design_args("1:4000000:1", "900", "10") + ["--check", "--threads=3"]

    def interrupt(self, *sends, ignore_sigint=False):
        """Runs the study to a pipe and, for each (rows, signal) of `sends`, reads that many rows more, then sends
        the signal; the status, what was written and what was said."""
        ignoring = (lambda: signal.signal(signal.SIGINT, signal.SIG_IGN)) if ignore_sigint else None
        process = subprocess.Popen([CALC, *self.ARGS], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                   preexec_fn=ignoring)
        try:
            out = []
            for rows, number in sends:
                for _ in range(rows):
                    out.append(process.stdout.readline())
                    self.assertTrue(out[-1], f"the study ended before {number.name}")
                process.send_signal(number)
            # Read through the same buffered file as the first lines: what it
            # holds already is part of the output. Standard error holds one
            # short line, so it cannot fill its pipe meanwhile.
            out.append(process.stdout.read())
            err = process.stderr.read()
            process.wait(timeout=120)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        return process.returncode, b"".join(out), err.decode()

    def test_a_signal_stops_the_study_with_whole_rows_and_ends_by_the_signal(self):
        for number in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=number.name):
                status, out, err = self.interrupt((2, number))
                self.assertEqual(status, -number, err)
                rows = list(csv.reader(io.StringIO(out.decode(), newline="")))
                self.assertGreater(len(rows), 1)
                self.assertTrue(out.endswith(b"\n"))
                self.assertTrue(all(len(row) == len(rows[0]) for row in rows), "a row cut short")
                # The rows are the study's own from its first design on.
                self.assertEqual([row[0] for row in rows[1:4]], ["1", "2", "3"][: len(rows) - 1])
                match = re.fullmatch(r"dravelin-calc: the study was interrupted after (\d+) designs\n", err)
                self.assertIsNotNone(match, err)
                self.assertEqual(int(match.group(1)), len(rows) - 1)

    def test_a_signal_the_program_was_started_ignoring_stays_ignored(self):
        # As a study started in the background of a script: Ctrl+C at the
        # terminal is not for it. Rows still come after it, many more than a
        # block and the pipe's buffer hold, and SIGTERM then ends it.
        status, out, err = self.interrupt((1, signal.SIGINT), (20000, signal.SIGTERM), ignore_sigint=True)
        self.assertEqual(status, -signal.SIGTERM)
        self.assertGreater(out.count(b"\n"), 20000)
        self.assertIn("the study was interrupted after", err)


class StudyProgressLine(unittest.TestCase):
    # 300 designs, each with its own wave height and so its own spectrum, on
    # one worker. The progress's quiet second is cut to nothing, so even this
    # short study would show the line wherever it is shown at all.
    ARGS = design_args("500", "900", "1:30.9:0.1") + ["--threads=1"]
    QUIET = {"DRAVELIN_CALC_PROGRESS_QUIET_MS": "0"}

    def run_on_terminal(self, stdout_too, extra=()):
        """Runs the study with standard error (and standard output, if stdout_too) on a terminal; what it showed."""
        leader, follower = pty.openpty()
        with open(os.devnull, "w") as sink:
            process = subprocess.Popen([CALC, *self.ARGS, *extra], stdout=follower if stdout_too else sink, stderr=follower,
                                       env={**os.environ, **self.QUIET})
        os.close(follower)
        seen = b""
        while True:
            ready, _, _ = select.select([leader], [], [], 120)
            if not ready:
                process.kill()
                self.fail("the study did not end")
            try:
                chunk = os.read(leader, 4096)
            except OSError:  # the terminal closed with the process
                break
            if not chunk:
                break
            seen += chunk
        os.close(leader)
        self.assertEqual(process.wait(timeout=60), 0)
        return seen.decode()

    def test_a_study_shows_its_progress_on_a_terminal_while_writing_elsewhere(self):
        text = self.run_on_terminal(stdout_too=False)
        self.assertTrue(text.startswith("\rdravelin-calc: "), text)
        # The terminal turns the final line feed into CR LF.
        self.assertTrue(text.endswith("\rdravelin-calc: 300 of 300 designs\r\n"), text[-80:])

    def test_a_shard_counts_its_own_designs(self):
        text = self.run_on_terminal(stdout_too=False, extra=["--shard", "2/3"])
        self.assertTrue(text.endswith("\rdravelin-calc: 100 of 100 designs\r\n"), text[-80:])

    def test_no_progress_among_the_rows_on_the_same_terminal(self):
        text = self.run_on_terminal(stdout_too=True)
        at = text.find("dravelin-calc")
        self.assertEqual(at, -1, repr(text[max(at - 80, 0):at + 80]))
        _, expected, _ = run(*self.ARGS)
        self.assertEqual(text, expected.replace("\n", "\r\n"), "the rows alone, as the terminal shows them")

    def test_no_progress_when_stderr_is_not_a_terminal(self):
        status, out, err = run(*self.ARGS, env=self.QUIET)
        self.assertEqual(status, 0)
        self.assertEqual(err, "")
        self.assertEqual(len(out.splitlines()), 301)


import check_reference  # noqa: E402

CHECK_KEYS = ["damping_ratio", "heading", "roll_damping", "roll_radius", "sea", "ballast", "loaded", "tanks", "strength",
              "notes"]
CHECK_STRENGTH_KEYS = list(check_reference.STRENGTH_KEYS)
CHECK_SEA_KEYS = ["hs_from_spectrum", "peak_frequency", "peak_period"]
CHECK_CONDITION_KEYS = [
    "displacement", "draft", "freeboard", "exceeds_max_draft", "added_mass", "stiffness", "natural_frequency",
    "natural_period", "rao_at_natural_frequency", "significant_heave", "zero_crossing_period", "max_heave_3h",
    "period_ratio", "kg", "gm", "roll_period", "roll_period_ratio", "pitch_natural_period",
    "pitch_rao_at_natural_frequency", "significant_pitch", "max_pitch_3h", "heave_damping_ratio",
    "pitch_damping_ratio", "roll_natural_period", "roll_rao_peak", "roll_rao_peak_period", "significant_roll",
    "max_roll_3h", "pitch_rao_peak", "pitch_rao_peak_period", "free_surface_correction", "gm_fluid",
    "liquid_centroid", "stability", "points",
]
CHECK_POINT_KEYS = ["name", "x", "y", "z", "significant_vertical_motion", "significant_vertical_acceleration",
                    "max_vertical_acceleration_3h", "significant_relative_motion", "green_water_per_hour"]


def assert_matches_reference(test, check, expected):
    """Every figure of the check's JSON against the reference's, to 1e-12 relative; a roll period the
    reference has as NaN (GM <= 0) is null, and so is the strength outside the rule's range."""
    def close(actual, value, where):
        if isinstance(value, bool):
            test.assertIs(actual, value, where)
        elif value is None or math.isnan(value):
            test.assertIsNone(actual, where)
        elif value == 0:
            test.assertEqual(actual, 0, where)
        else:
            test.assertAlmostEqual(actual / value, 1.0, delta=1e-12, msg=where)

    for part, json_part in (("sea", "sea"), ("ballast", "ballast"), ("loaded", "loaded"),
                            ("ballast_hull", "ballast"), ("loaded_hull", "loaded")):
        for key, value in expected[part].items():
            close(check[json_part][key], value, (part, key))
    if expected["strength"] is None:
        test.assertIsNone(check["strength"])
    else:
        for key, value in expected["strength"].items():
            close(check["strength"][key], value, ("strength", key))


class Check(unittest.TestCase):
    """--check: the design check beside the design, in the JSON and the table."""

    def check_of(self, *args):
        status, out, err = run(*args, "--check", "--json")
        self.assertEqual(status, 0, err)
        return json.loads(out)["check"]

    def test_json_keys_in_order_and_numbers_that_round_trip(self):
        status, out, err = run(*design_args(), "--check", "--json")
        self.assertEqual(status, 0, err)
        pairs = ordered_json(out)
        self.assertEqual([k for k, _ in pairs], TOP_KEYS + ["check"])
        check = dict(pairs)["check"]
        self.assertEqual([k for k, _ in check], CHECK_KEYS)
        check = dict(check)
        self.assertEqual([k for k, _ in check["sea"]], CHECK_SEA_KEYS)
        for condition in ("ballast", "loaded"):
            self.assertEqual([k for k, _ in check[condition]], CHECK_CONDITION_KEYS, condition)
        # Every number is written with 17 significant digits, so it reads back
        # as the check's own double; the flag is a JSON boolean.
        numbers = re.findall(r'"(\w+)": (-?[0-9][^,}\]]*)', out[out.index('"check"'):])
        self.assertEqual([k for k, _ in check["strength"]], CHECK_STRENGTH_KEYS)
        # The sea's, each condition's and the girder's figures; the tanks' five;
        # each condition's free surface, fluid GM and liquid centroid, its
        # curve's six figures and each criterion's value and limit, less the
        # ballast curve's angle of vanishing stability, which is null; the
        # heading, roll damping and radius (the damping ratio is null: the
        # radiation damping), each condition's nine figures of its motions
        # less the period of the roll RAO's peak, null in head seas, which
        # do not roll the hull, and the bow's place and five figures.
        self.assertEqual(len(numbers), 3 + 2 * 20 + 8 + 5 + 2 * (3 + 6 + 2 * 6) - 1 + 3 + 2 * (9 - 1) + 2 * 8)
        for key, text in numbers:
            digits = re.sub(r"e.*$", "", text).replace("-", "").replace(".", "").lstrip("0")
            self.assertLessEqual(len(digits), 17, (key, text))
            self.assertEqual(float(repr(float(text))), float(text))
        self.assertIs(dict(check["loaded"])["exceeds_max_draft"], False)

    def test_numbers_match_the_reference_of_the_check(self):
        # The reference damps heave and pitch at a constant ratio, which a
        # ratio given chooses in place of the radiation damping.
        cases = [("500", "900", "10", "40", "0.05"), ("873.45665", "12345.678", "4.5", "60", "0.2"),
                 ("1200", "25000", "7", "50", "0.01")]
        for capacity, payload, hs, variant, damping in cases:
            with self.subTest(capacity=capacity, variant=variant, damping=damping):
                extra = ["--damping", damping] if damping else []
                status, out, err = run(*design_args(capacity, payload, hs, variant), "--check", "--json", *extra)
                self.assertEqual(status, 0, err)
                check = json.loads(out)["check"]
                x = check_reference.check_inputs(int(variant), capacity, payload, hs, reference.Numbers())
                expected = check_reference.design_check(x, float(damping or 0.05))
                assert_matches_reference(self, check, expected)
                # The heave check's notes end with its three comparisons; the
                # hull's notes follow, closing with their statements: vBM
                # beside the rule, how the rule is taken, the stability's
                # assumptions.
                comparisons = [i for i, n in enumerate(check["notes"]) if n.startswith("Draft Loaded shows ")]
                self.assertEqual(len(comparisons), 1, check["notes"])
                self.assertTrue(check["notes"][-3].startswith("The shown bending moment vBM"), check["notes"])
                self.assertTrue(check["notes"][-2].startswith("The still-water moment is combined with both wave"))
                self.assertTrue(check["notes"][-1].startswith("The double bottom and the wing ballast tanks are taken"))

    def test_design_fields_and_curves_are_unchanged_by_the_check(self):
        for args in (design_args(), design_args("873.45665", "12345.678", "4.5", "50"),
                     design_args(payload="-100000")):
            with self.subTest(args=args):
                plain = json.loads(run(*args, "--json")[1])
                checked = json.loads(run(*args, "--json", "--check")[1])
                self.assertEqual(checked.pop("check") is None, False)
                self.assertEqual(checked, plain)
                table = run(*args)[1]
                checked_table = run(*args, "--check")[1]
                self.assertTrue(checked_table.startswith(table + "\nDesign check\n"), checked_table[:200])

    def test_table_section(self):
        status, out, err = run(*design_args(), "--check")
        self.assertEqual(status, 0, err)
        section = out[out.index("\nDesign check\n") + 1:].splitlines()
        self.assertEqual(section[0], "Design check")
        cells = {re.split(r" {2,}", row)[0]: re.split(r" {2,}", row)[1:] for row in section[1:section.index("Notes")]}
        self.assertEqual(cells["Hs from the spectrum"], ["(m)", "10.01"])
        self.assertEqual(cells["Peak period"], ["(s)", "15.82"])
        self.assertEqual(cells[""], ["Ballast", "Loaded"])
        self.assertEqual(cells["Displacement"], ["(t)", "70,461.55", "90,421.02"])
        self.assertEqual(cells["Natural period"], ["(s)", "9.70", "10.13"])
        self.assertEqual(cells["Beyond the maximum design draught"], ["no", "no"])
        self.assertEqual(cells["Metacentric height GM"], ["(m)", "13.94", "6.89"])
        girder = section[section.index("Hull girder") + 1:section.index("Notes")]
        girder = {re.split(r" {2,}", row)[0]: re.split(r" {2,}", row)[1:] for row in girder}
        self.assertEqual(girder["Utilisation, required / estimated"], ["0.62"])
        self.assertEqual(girder["Wave bending moment, hogging"], ["(kN m)", "3,987,253"])
        self.assertNotIn("Site", section)
        # The stability's rows follow the condition's, in its columns; the tanks align on their own.
        self.assertEqual(cells["Fluid metacentric height GM"][0], "(m)")
        self.assertEqual(len(cells["Area under GZ, 0 to 30 deg"]), 3)
        self.assertEqual(cells["Intact stability criteria met"], ["yes", "yes"])
        tanks = section[section.index("Tanks") + 1:section.index("Hull girder")]
        tanks = {re.split(r" {2,}", row)[0]: re.split(r" {2,}", row)[1:] for row in tanks}
        self.assertEqual(tanks["Cargo tanks across"], ["3"])
        self.assertEqual(tanks["Double side width"], ["(m)", "2.00"])
        # The heave's three comparisons, then vBM beside the rule's moment and the statements.
        notes = section[section.index("Notes") + 1:]
        self.assertEqual(len(notes), 6)
        self.assertTrue(notes[3].startswith("- The shown bending moment vBM"))
        self.assertTrue(notes[4].startswith("- The still-water moment is combined with both wave moments"))
        self.assertTrue(all(n.startswith("- ") for n in notes))
        self.assertTrue(notes[0].startswith("- Draft Loaded shows 2.28 m where the check's loaded draft is 9.64 m"))

    def test_table_under_a_comma_decimal_locale(self):
        status, out, err = run(*design_args(hs="10,0"), "--locale", "de_DE", "--check", "--damping", "0,05")
        self.assertEqual(status, 0, err)
        self.assertRegex(out, r"\nDisplacement +\(t\) +70\.461,55 +90\.421,02\n")
        self.assertIn("- Draft Loaded shows 2,28 m", out)

    def test_damping_changes_the_response_only(self):
        light_ballast = self.check_of(*design_args(), "--damping", "0.02")["ballast"]
        heavy_ballast = self.check_of(*design_args(), "--damping=0.2")["ballast"]
        self.assertEqual(light_ballast["natural_period"], heavy_ballast["natural_period"])
        self.assertAlmostEqual(light_ballast["rao_at_natural_frequency"] / heavy_ballast["rao_at_natural_frequency"],
                               10.0, delta=1e-9)

    def test_damping_errors_are_usage_errors(self):
        cases = [
            ("without --check", ["--damping", "0.1"]),
            ("zero", ["--check", "--damping", "0"]),
            ("one", ["--check", "--damping", "1"]),
            ("negative", ["--check", "--damping=-0.1"]),
            ("not a number", ["--check", "--damping", "abc"]),
            ("empty", ["--check", "--damping="]),
            ("a comma under the default locale", ["--check", "--damping", "0,5"]),
            ("given twice", ["--check", "--damping", "0.1", "--damping", "0.2"]),
            ("missing value", ["--check", "--damping"]),
            ("a study", ["--check", "--damping=0", "--capacity=500:600:100", "--payload=900", "--hs=10",
                         "--variant=40"]),
        ]
        for label, args in cases:
            with self.subTest(label):
                full = args if label == "a study" else design_args() + args
                status, out, err = run(*full)
                self.assertEqual(status, 2, err)
                self.assertEqual(out, "")
                self.assertIn("usage: dravelin-calc", err)

    def test_check_error_is_reported_in_the_check_and_the_design_stands(self):
        # -100000 t makes the ballast mass negative, while the design's own
        # heave mass, with its larger added mass, stays positive.
        args = design_args(payload="-100000")
        status, out, err = run(*args, "--check", "--json")
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")
        doc = json.loads(out)
        self.assertIsNone(doc["error"])
        self.assertEqual(len(doc["fields"]), 15)
        self.assertEqual(doc["check"], {"error": {"kind": "invalid argument",
                                                  "at": "the displacement of the ballast condition"}})
        status, out, err = run(*args, "--check")
        self.assertEqual(status, 0, err)
        self.assertTrue(out.endswith("\nDesign check\nThe check stopped: invalid argument while computing the "
                                     "displacement of the ballast condition (negative mass)\n"), out[-300:])

    def test_a_design_that_stops_has_no_check(self):
        # -1e9 t stops the design itself, at the heave natural period.
        status, out, err = run(*design_args(payload="-1e9"), "--check", "--json")
        self.assertEqual(status, 1)
        doc = json.loads(out)
        self.assertEqual(doc["error"]["at"], "the heave natural period")
        self.assertIsNone(doc["check"])
        status, out, _ = run(*design_args(payload="-1e9"), "--check")
        self.assertEqual((status, out), (1, ""))

    def test_help_names_the_options(self):
        _, out, _ = run("--help")
        self.assertIn("--check", usage := out.splitlines()[0])
        self.assertIn("--damping Z", usage)
        self.assertRegex(out, r"\n  --check  ")
        self.assertRegex(out, r"\n  --damping Z  ")


CHECK_COLUMNS = [
    "check_ballast_draft", "check_loaded_draft", "check_loaded_freeboard", "check_loaded_exceeds_max_draft",
    "check_peak_period", "check_ballast_natural_period", "check_loaded_natural_period", "check_ballast_period_ratio",
    "check_loaded_period_ratio", "check_ballast_significant_heave", "check_loaded_significant_heave",
    "check_ballast_max_heave_3h", "check_loaded_max_heave_3h",
    "check_ballast_kg", "check_loaded_kg", "check_ballast_gm", "check_loaded_gm", "check_ballast_roll_period",
    "check_loaded_roll_period", "check_ballast_roll_period_ratio", "check_loaded_roll_period_ratio",
    "check_ballast_pitch_natural_period", "check_loaded_pitch_natural_period",
    "check_ballast_pitch_rao_at_natural_frequency", "check_loaded_pitch_rao_at_natural_frequency",
    "check_ballast_significant_pitch", "check_loaded_significant_pitch", "check_ballast_max_pitch_3h",
    "check_loaded_max_pitch_3h", "check_strength_required_section_modulus",
    "check_strength_estimated_section_modulus", "check_strength_utilisation",
    "check_error_kind", "check_error_at",
]
# With --scatter, before check_error_kind: each condition's operability and long-term heave.
SITE_COLUMNS = ["check_ballast_operability", "check_loaded_operability", "check_ballast_long_term_heave",
                "check_loaded_long_term_heave"]
# Each number column: the JSON part and key of --check --json it shows.
CHECK_COLUMN_SOURCES = {
    "check_ballast_draft": ("ballast", "draft"),
    "check_loaded_draft": ("loaded", "draft"),
    "check_loaded_freeboard": ("loaded", "freeboard"),
    "check_peak_period": ("sea", "peak_period"),
    "check_ballast_natural_period": ("ballast", "natural_period"),
    "check_loaded_natural_period": ("loaded", "natural_period"),
    "check_ballast_period_ratio": ("ballast", "period_ratio"),
    "check_loaded_period_ratio": ("loaded", "period_ratio"),
    "check_ballast_significant_heave": ("ballast", "significant_heave"),
    "check_loaded_significant_heave": ("loaded", "significant_heave"),
    "check_ballast_max_heave_3h": ("ballast", "max_heave_3h"),
    "check_loaded_max_heave_3h": ("loaded", "max_heave_3h"),
    **{f"check_{condition}_{key}": (condition, key) for condition in ("ballast", "loaded")
       for key in ("kg", "gm", "roll_period", "roll_period_ratio", "pitch_natural_period",
                   "pitch_rao_at_natural_frequency", "significant_pitch", "max_pitch_3h")},
    **{f"check_strength_{key}": ("strength", key)
       for key in ("required_section_modulus", "estimated_section_modulus", "utilisation")},
}
# The columns the damping lowers: the heave's and the pitch's response.
HEAVE_COLUMNS = ["check_ballast_significant_heave", "check_loaded_significant_heave", "check_ballast_max_heave_3h",
                 "check_loaded_max_heave_3h", "check_ballast_pitch_rao_at_natural_frequency",
                 "check_loaded_pitch_rao_at_natural_frequency", "check_ballast_significant_pitch",
                 "check_loaded_significant_pitch", "check_ballast_max_pitch_3h", "check_loaded_max_pitch_3h",
                 "check_ballast_pitch_rao_peak", "check_loaded_pitch_rao_peak"]

# The figures besides the heave's that the damping ratio moves.
DAMPED_COLUMNS = ["check_ballast_rao_at_natural_frequency", "check_loaded_rao_at_natural_frequency",
                  "check_ballast_zero_crossing_period", "check_loaded_zero_crossing_period",
                  "check_ballast_heave_damping_ratio", "check_loaded_heave_damping_ratio",
                  "check_ballast_pitch_damping_ratio", "check_loaded_pitch_damping_ratio"]
# Where the pitch RAO peaks may or may not move with the damping.
PEAK_PERIOD_COLUMNS = ["check_ballast_pitch_rao_peak_period", "check_loaded_pitch_rao_peak_period"]
SEA_KEYS = ["hs_from_spectrum", "peak_frequency", "peak_period"]
CONDITION_KEYS = ["displacement", "draft", "freeboard", "exceeds_max_draft", "added_mass", "stiffness",
                  "natural_frequency", "natural_period", "rao_at_natural_frequency", "significant_heave",
                  "zero_crossing_period", "max_heave_3h", "period_ratio", "kg", "gm", "roll_period",
                  "roll_period_ratio", "pitch_natural_period", "pitch_rao_at_natural_frequency", "significant_pitch",
                  "max_pitch_3h"]
STRENGTH_KEYS = ["wave_coefficient", "wave_moment_hogging", "wave_moment_sagging", "still_water_moment",
                 "min_section_modulus", "required_section_modulus", "estimated_section_modulus", "utilisation"]
SITE_FIGURE_KEYS = ["operability", "long_term_heave", "worst_significant_heave", "worst_hs", "worst_tp"]
# The site's figures of the motions, which a study writes after the tanks.
SITE_MOTION_KEYS = ["long_term_pitch", "long_term_roll", "long_term_relative_motion", "top_row_share",
                    "roll_resonance_share"]
# Each condition's intact stability as a study writes it, after the site: the figures the JSON writes beside the
# condition's others, those of its "stability" object, and each criterion's margin, its value less its limit.
STABILITY_FLAT_KEYS = ["free_surface_correction", "gm_fluid", "liquid_centroid"]
STABILITY_CURVE_KEYS = ["max_gz", "angle_of_max_gz", "angle_of_vanishing_stability", "area_0_30", "area_0_40",
                        "area_30_40", "criteria_met"]
CRITERIA = ["area_0_30", "area_0_40", "area_30_40", "max_gz_beyond_30", "angle_of_max_gz", "initial_gm"]
STABILITY_KEYS = STABILITY_FLAT_KEYS + STABILITY_CURVE_KEYS + [c + "_margin" for c in CRITERIA]
TANKS_KEYS = ["double_bottom", "double_side", "cargo_block_fraction", "tanks_across", "topsides_vcg"]
# Each condition's motions at the check's heading, after the tanks.
MOTION_KEYS = ["heave_damping_ratio", "pitch_damping_ratio", "roll_natural_period", "roll_rao_peak",
               "roll_rao_peak_period", "significant_roll", "max_roll_3h", "pitch_rao_peak", "pitch_rao_peak_period"]


def later_check_columns(site):
    """The check's figures a study writes after its error columns, in the JSON's order: those not among
    CHECK_COLUMNS and, with a site, SITE_COLUMNS (the site's operability and long-term heave)."""
    columns = ["check_" + key for key in SEA_KEYS]
    columns += [f"check_{c}_{key}" for c in ("ballast", "loaded") for key in CONDITION_KEYS]
    columns += ["check_strength_" + key for key in STRENGTH_KEYS]
    columns = [c for c in columns if c not in CHECK_COLUMNS]
    if site:
        columns += [f"check_site_{c}_{key}" for c in ("ballast", "loaded") for key in SITE_FIGURE_KEYS
                    if f"check_{c}_{key}" not in SITE_COLUMNS]
    columns += [f"check_{c}_{key}" for c in ("ballast", "loaded") for key in STABILITY_KEYS]
    columns += ["check_tanks_" + key for key in TANKS_KEYS]
    columns += [f"check_{c}_{key}" for c in ("ballast", "loaded") for key in MOTION_KEYS]
    if site:
        columns += [f"check_site_{c}_{key}" for c in ("ballast", "loaded") for key in SITE_MOTION_KEYS]
    return columns


def json_figure(check, column):
    """The figure of --check --json that a study's column shows."""
    key = column[len("check_"):]
    if key.startswith("site_"):
        condition, _, key = key[len("site_"):].partition("_")
        return check["site"][condition][key]
    if key.startswith("strength_"):
        return check["strength"][key[len("strength_"):]] if check["strength"] is not None else None
    if key.startswith("tanks_"):
        return check["tanks"][key[len("tanks_"):]]
    for condition in ("ballast", "loaded"):
        if not key.startswith(condition + "_"):
            continue
        figure = key[len(condition) + 1:]
        stability = check[condition]["stability"]
        if figure in STABILITY_CURVE_KEYS:
            return stability[figure] if stability is not None else None
        if figure.endswith("_margin") and figure[:-len("_margin")] in CRITERIA:
            if stability is None:
                return None
            criterion = stability["criteria"][figure[:-len("_margin")]]
            return criterion["value"] - criterion["limit"]
    for condition in ("ballast", "loaded"):
        if key.startswith(condition + "_"):
            return check[condition][key[len(condition) + 1:]]
    return check["sea"][key]


def check_number_text(value, decimal="."):
    """A check figure as a study column: two decimals rounded from the double, no group separator, no "-0";
    empty for a figure the check does not have (null in the JSON)."""
    if value is None:
        return ""
    text = f"{value:.2f}"
    if text.lstrip("-").strip("0.") == "":
        text = text.lstrip("-")
    return text.replace(".", decimal)


class StudyCheck(unittest.TestCase):
    """--check with a range: the check columns of a study."""

    def check_study(self, *args, delimiter=","):
        status, rows, out, err = study(*args, "--check", delimiter=delimiter)
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")
        return rows, out

    def cells(self, header, row):
        self.assertEqual(len(row), len(header))
        return dict(zip(header, row))

    def test_header_has_the_check_columns_before_the_error_columns(self):
        for variant in ("40", "60"):
            with self.subTest(variant=variant):
                rows, _ = self.check_study(*design_args("500:600:100", "900", "10", variant))
                today = STUDY_INPUTS + [f"CN{variant}"] + FIELD_ORDER + CHECK_COLUMNS + ERROR_COLUMNS
                self.assertEqual(rows[0][:len(today)], today)
                # The check's further figures follow the error columns.
                self.assertEqual(rows[0][len(today):], later_check_columns(False))
        # Without --check the study has no check columns.
        self.assertEqual(study(*design_args("500:600:100"))[1][0], study_header(40))

    def test_rows_show_the_check_of_each_design_alone(self):
        # Capacity 10 draws deeper than its maximum draught (exceeds: yes),
        # the others do not; two dampings, two locales.
        cases = [(design_args("10:1010:500", "900:25900:12500", "4.5:10:5.5", "50"), None, None),
                 (design_args("10:1010:500", "900", "7", "60"), "0.2", None),
                 (design_args("10:1.010:500", "900,5", "7,5", "40"), "0,02", "de_DE")]
        for args, damping, locale in cases:
            with self.subTest(args=args, damping=damping, locale=locale):
                extra = (["--damping", damping] if damping else []) + (["--locale", locale] if locale else [])
                delimiter, decimal = (";", ",") if locale else (",", ".")
                rows, _ = self.check_study(*args, *extra, delimiter=delimiter)
                exceeds = set()
                for row in rows[1:]:
                    cells = self.cells(rows[0], row)
                    status, out, err = run(*design_args(*row[:3], args[3].split("=")[1]), "--check", "--json",
                                           *extra)
                    self.assertEqual(status, 0, err)
                    check = json.loads(out)["check"]
                    for column, (part, key) in CHECK_COLUMN_SOURCES.items():
                        value = check[part][key] if check[part] is not None else None
                        self.assertEqual(cells[column], check_number_text(value, decimal),
                                         (row[:3], column))
                    flag = check["loaded"]["exceeds_max_draft"]
                    self.assertEqual(cells["check_loaded_exceeds_max_draft"], "yes" if flag else "no")
                    exceeds.add(flag)
                    self.assertEqual([cells["check_error_kind"], cells["check_error_at"]], ["", ""])
                    self.assertEqual([cells["error_kind"], cells["error_at"]], ["", ""])
                    # Every figure of the JSON is a column, each to its own decimals.
                    for column in later_check_columns(False):
                        value = json_figure(check, column)
                        if isinstance(value, bool):
                            self.assertEqual(cells[column], "yes" if value else "no", column)
                        elif value is None:
                            self.assertEqual(cells[column], "", column)
                        else:
                            shown = cells[column].replace(decimal, ".")
                            digits = len(shown.partition(".")[2])
                            self.assertLessEqual(abs(float(shown) - value), 0.5 * 10 ** -digits + 1e-9 * abs(value),
                                                 (row[:3], column))
                self.assertEqual(exceeds, {True, False})

    def test_the_check_columns_leave_the_rest_of_each_row_as_without_check(self):
        args = design_args("-10:1010:255", "-100000:25900:12500", "0:10:2.5", "40")
        plain = study(*args)[1]
        rows, _ = self.check_study(*args)
        first, last = len(study_header(40)) - 2, len(study_header(40)) - 2 + len(CHECK_COLUMNS)
        self.assertEqual([row[:first] + row[last:last + 2] for row in rows], plain)
        self.assertTrue(any(row[-2] for row in plain) and any(not row[-2] for row in plain))

    def test_a_stopped_design_leaves_every_check_column_empty(self):
        rows, _ = self.check_study(*design_args("-10:0:10", "900", "0:10:10"))
        self.assertEqual(len(rows), 1 + 4)
        for row in rows[1:]:
            cells = self.cells(rows[0], row)
            with self.subTest(inputs=row[:3]):
                self.assertNotEqual(cells["error_kind"], "")
                self.assertEqual([cells[c] for c in CHECK_COLUMNS], [""] * len(CHECK_COLUMNS))
        errors = len(study_header(40)) - 2 + len(CHECK_COLUMNS)
        self.assertEqual([row[errors:errors + 2] for row in rows[1:]],
                         [["division by zero", "the spectrum at point 1"],
                          ["invalid argument", "the length between perpendiculars"],
                          ["division by zero", "the spectrum at point 1"], ["division by zero", "the steel weight"]])

    def test_a_check_error_leaves_the_numbers_empty_and_names_the_error(self):
        # -100000 t makes the ballast mass negative while the design completes.
        rows, _ = self.check_study(*design_args("500", "-100000:900:100900", "10"))
        stopped, whole = (self.cells(rows[0], row) for row in rows[1:])
        self.assertEqual([stopped[c] for c in CHECK_COLUMNS[:-2]], [""] * (len(CHECK_COLUMNS) - 2))
        self.assertEqual([stopped["check_error_kind"], stopped["check_error_at"]],
                         ["invalid argument", "the displacement of the ballast condition"])
        self.assertEqual([stopped["error_kind"], stopped["error_at"]], ["", ""])
        self.assertTrue(all(stopped[f] for f in FIELD_ORDER), "the design itself stands")
        self.assertTrue(all(whole[c] for c in CHECK_COLUMNS[:-2]))
        self.assertEqual([whole["check_error_kind"], whole["check_error_at"]], ["", ""])

    def test_damping_changes_the_heave_columns_only(self):
        args = design_args("300:900:300", "900", "6:12:3")
        light, _ = self.check_study(*args, "--damping", "0.02")
        heavy, _ = self.check_study(*args, "--damping=0.2")
        default, _ = self.check_study(*args)
        # Unless a ratio is set, the hull's radiated waves damp it, far more than 0.05 of critical.
        self.assertNotEqual(default, self.check_study(*args, "--damping=0.05")[0], "the radiation damping unless set")
        header = light[0]
        for a, b in zip(light[1:], heavy[1:]):
            cells_a, cells_b = self.cells(header, a), self.cells(header, b)
            for column in header:
                with self.subTest(inputs=a[:3], column=column):
                    if column in HEAVE_COLUMNS:
                        self.assertGreater(float(cells_a[column]), float(cells_b[column]))
                    elif column in DAMPED_COLUMNS:
                        self.assertNotEqual(cells_a[column], cells_b[column])
                    elif column in PEAK_PERIOD_COLUMNS:
                        continue
                    else:
                        self.assertEqual(cells_a[column], cells_b[column])

    def test_shards_concatenate_to_the_whole_study(self):
        args = design_args("-100:2000:150", "-100000:900:50450", "0:12:1.5", "60") + ["--check"]
        whole = subprocess.run([CALC, *args], capture_output=True, timeout=120)
        self.assertEqual(whole.returncode, 0, whole.stderr.decode())
        rows = list(csv.reader(io.StringIO(whole.stdout.decode(), newline="")))
        self.assertEqual(len(rows), 1 + 15 * 3 * 9)
        self.assertTrue(any(row[-4] for row in rows[1:]), "check errors are part of the test")
        self.assertTrue(any(row[-2] for row in rows[1:]), "stopped designs are part of the test")
        for parts, threads in ((4, "1"), (7, "3")):
            with self.subTest(parts=parts):
                out = b"".join(subprocess.run([CALC, *args, f"--shard={k}/{parts}", f"--threads={threads}"],
                                              capture_output=True, timeout=120).stdout
                               for k in range(1, parts + 1))
                self.assertEqual(out, whole.stdout)

    def test_help_tells_of_the_check_columns(self):
        _, out, _ = run("--help")
        self.assertIn("check_error_at", out)
        self.assertNotIn("no check columns", out)


class ScatterFile:
    """A scatter diagram written to a temporary file for the length of a test."""

    def __init__(self, text):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "site.csv")
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(text)

    def __enter__(self):
        return self.path

    def __exit__(self, *exc):
        self.folder.cleanup()


SITE_KEYS = ["sea_states", "gamma", "heave_limit", "years", "ballast", "loaded"]


def close_to(test, actual, expected, where):
    test.assertAlmostEqual(actual / expected, 1.0, delta=1e-12, msg=where)


class CheckOptions(unittest.TestCase):
    """--tp, --gamma, --scatter, --heave-limit, --years and --kg: the check's sea, site and KG."""

    def check_of(self, *args, design=None):
        status, out, err = run(*(design or design_args()), "--check", "--json", *args)
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")
        return json.loads(out, object_pairs_hook=dict)["check"]

    def test_bad_values_are_usage_errors_naming_the_option_and_its_range(self):
        with ScatterFile(check_reference.SITE_TP) as site:
            cases = [
                ("--tp", ["--tp", "0"], "--tp must be a number above 0"),
                ("--tp", ["--tp=-3"], "--tp must be a number above 0"),
                ("--tp", ["--tp", "abc"], "--tp must be a number above 0"),
                ("--tp", ["--tp="], "--tp must be a number above 0"),
                ("--tp", ["--tp", "1e999"], "--tp must be a number above 0"),
                ("--gamma", ["--tp", "10", "--gamma", "0.99"], "--gamma must be a number from 1 to 7"),
                ("--gamma", ["--tp", "10", "--gamma", "7.01"], "--gamma must be a number from 1 to 7"),
                ("--gamma", ["--scatter", site, "--gamma", "x"], "--gamma must be a number from 1 to 7"),
                ("--gamma", ["--gamma", "3.3"], "--gamma sets the peakedness"),
                ("--heave-limit", ["--scatter", site, "--heave-limit", "0"],
                 "--heave-limit must be a number above 0"),
                ("--heave-limit", ["--heave-limit", "1"], "give --scatter too"),
                ("--years", ["--scatter", site, "--years", "-1"], "--years must be a number above 0"),
                ("--years", ["--years", "20"], "give --scatter too"),
                ("--kg", ["--kg", "0"], "--kg must be a number above 0"),
                ("--kg", ["--kg", "ten"], "--kg must be a number above 0"),
                ("--kg", ["--kg", "1", "--kg", "2"], "--kg given twice"),
                ("--kg-ballast", ["--kg-ballast", "0"], "--kg-ballast must be a number above 0"),
                ("--kg-loaded", ["--kg-loaded", "-3"], "--kg-loaded must be a number above 0"),
                ("--double-bottom", ["--double-bottom", "0"], "--double-bottom must be a number above 0"),
                ("--double-side", ["--double-side", "-1"], "--double-side must be a number above 0"),
                ("--tanks-across", ["--tanks-across", "0"], "--tanks-across must be a whole number from 1 to 12"),
                ("--tanks-across", ["--tanks-across", "13"], "--tanks-across must be a whole number from 1 to 12"),
                ("--tanks-across", ["--tanks-across", "2.5"],
                 '--tanks-across must be a whole number from 1 to 12 (the cargo tanks across the inner beam), '
                 'not "2.5"'),
                ("--topsides-vcg", ["--topsides-vcg", "-0.5"], "--topsides-vcg must be a number of at least 0"),
                ("--free-surface", ["--free-surface", "-0.01"], "--free-surface must be a number of at least 0"),
                ("--scatter", ["--scatter="], "--scatter needs the name"),
                ("--scatter", ["--scatter"], "missing value for --scatter"),
                # a comma under the default locale is a group separator: 1,5 is 15, beyond 7
                ("--gamma", ["--tp", "10", "--gamma", "1,5"], "--gamma must be a number from 1 to 7"),
            ]
            for option, args, message in cases:
                with self.subTest(args=args):
                    status, out, err = run(*design_args(), "--check", *args)
                    self.assertEqual(status, 2, err)
                    self.assertEqual(out, "")
                    self.assertIn(message, err)
                    self.assertIn("usage: dravelin-calc", err)
            # Every one of them belongs to the check.
            for args in (["--tp", "10"], ["--scatter", site], ["--kg", "10"], ["--tanks-across", "4"],
                         ["--free-surface", "0"], ["--kg-loaded", "15"]):
                with self.subTest(args=args, check=False):
                    status, out, err = run(*design_args(), *args)
                    self.assertEqual((status, out), (2, ""))
                    self.assertIn(f"{args[0]} belongs to the design check; give --check too", err)

    def test_the_tanks_hold_the_values_in_force(self):
        default = self.check_of()["tanks"]
        self.assertEqual((default["double_side"], default["tanks_across"], default["topsides_vcg"]), (2, 3, 12))
        tanks = self.check_of("--double-bottom", "1.5", "--double-side", "2.5", "--tanks-across", "4",
                              "--topsides-vcg", "0")["tanks"]
        self.assertEqual((tanks["double_bottom"], tanks["double_side"], tanks["tanks_across"], tanks["topsides_vcg"]),
                         (1.5, 2.5, 4, 0))
        # The KG of one condition stands beside --kg for the other.
        check = self.check_of("--kg", "9", "--kg-ballast", "7.5")
        self.assertEqual((check["ballast"]["kg"], check["loaded"]["kg"]), (7.5, 9))

    def test_the_sea_state_of_tp_matches_the_reference(self):
        for variant, capacity, payload, hs, tp, gamma, damping in check_reference.SEA_CHECKS:
            with self.subTest(variant=variant, tp=tp, gamma=gamma):
                check = self.check_of("--tp", repr(tp), "--gamma", repr(gamma), "--damping", repr(damping),
                                      design=design_args(capacity, payload, hs, str(variant)))
                x = check_reference.check_inputs(variant, capacity, payload, hs, reference.Numbers())
                expected = check_reference.design_check(x, damping, peak_period=tp, gamma=gamma)
                assert_matches_reference(self, check, expected)
                self.assertEqual(check["sea"]["peak_period"], tp)
                self.assertNotIn("site", check)

    def test_a_typed_kg_matches_the_reference(self):
        for case in check_reference.CHECKS:
            if len(case) < 8:
                continue
            variant, capacity, payload, hs, decimal, group, damping, kg = case
            with self.subTest(variant=variant, kg=kg):
                status, out, err = run(*design_args(capacity, payload, hs, str(variant)), "--check", "--json",
                                       "--damping", repr(damping), "--kg", repr(kg))
                self.assertEqual(status, 0, err)
                check = json.loads(out)["check"]
                x = check_reference.check_inputs(variant, capacity, payload, hs, reference.Numbers(decimal, group))
                try:
                    expected = check_reference.design_check(x, damping, kg=kg)
                except check_reference.CheckFault as fault:
                    self.assertEqual(check, {"error": {"kind": fault.kind, "at": fault.at}})
                    continue
                assert_matches_reference(self, check, expected)
                self.assertEqual(check["ballast"]["kg"], kg)
                self.assertEqual(check["loaded"]["kg"], kg)

    def test_gm_below_zero_has_null_roll_and_a_short_hull_no_strength(self):
        # Capacity 10: an 88 m hull, below the rule's 90 m, with GM < 0.
        check = self.check_of(design=design_args("10", "900", "10"))
        self.assertIsNone(check["strength"])
        for condition in ("ballast", "loaded"):
            self.assertLess(check[condition]["gm"], 0)
            self.assertIsNone(check[condition]["roll_period"])
            self.assertIsNone(check[condition]["roll_period_ratio"])
        status, out, err = run(*design_args("10", "900", "10"), "--check")
        self.assertEqual(status, 0, err)
        self.assertRegex(out, r"\nRoll period +\(s\)\n")
        self.assertIn("\nHull girder\nNo rule check: the length is outside the rule's 90 to 500 m\n", out)

    def test_the_site_matches_the_reference(self):
        for variant, capacity, payload, hs, scatter, gamma, limit, years in check_reference.SITE_CHECKS:
            with self.subTest(variant=variant, gamma=gamma, limit=limit, years=years), ScatterFile(scatter) as path:
                # The reference's heave is damped at the constant ratio.
                check = self.check_of("--scatter", path, "--gamma", repr(gamma), "--heave-limit", repr(limit),
                                      "--years", repr(years), "--damping", "0.05",
                                      design=design_args(capacity, payload, hs, str(variant)))
                self.assertEqual(list(check)[-2:], ["site", "notes"])
                site = check["site"]
                self.assertEqual(list(site), SITE_KEYS)
                self.assertEqual([site["gamma"], site["heave_limit"], site["years"]], [gamma, limit, years])
                kind, periods, heights, rows = check_reference.read_scatter(scatter)
                self.assertEqual(site["sea_states"], sum(1 for row in rows for p in row if p > 0))
                x = check_reference.check_inputs(variant, capacity, payload, hs, reference.Numbers())
                expected = check_reference.site_check(x, scatter, gamma, limit, years)
                for condition in ("ballast", "loaded"):
                    self.assertEqual(list(site[condition]), check_reference.SITE_KEYS + SITE_MOTION_KEYS +
                                     ["operability_by_limit", "long_term_acceleration"])
                    for key, value in expected[condition].items():
                        if value == 0:
                            self.assertEqual(site[condition][key], 0, (condition, key))
                        else:
                            close_to(self, site[condition][key], value, (condition, key))
                # The site leaves the check's own sea (the textbook sea of Hs) as it was.
                plain = self.check_of("--damping", "0.05", design=design_args(capacity, payload, hs, str(variant)))
                self.assertEqual(check["sea"], plain["sea"])
                self.assertEqual(check["ballast"], plain["ballast"])

    def test_the_table_gains_a_site_section(self):
        with ScatterFile(check_reference.SITE_TP) as path:
            status, out, err = run(*design_args(), "--check", "--scatter", path, "--heave-limit", "2.5",
                                   "--years", "25")
        self.assertEqual(status, 0, err)
        section = out[out.index("\nSite\n") + 1:out.index("\nNotes\n")].splitlines()
        cells = {re.split(r" {2,}", row)[0]: re.split(r" {2,}", row)[1:] for row in section[1:]}
        self.assertEqual(cells["Sea states that occur"], ["11"])
        self.assertEqual(cells["Heave limit, significant amplitude"], ["(m)", "2.50"])
        self.assertEqual(cells["Design life"], ["(years)", "25"])
        self.assertEqual(cells[""], ["Ballast", "Loaded"])
        self.assertEqual(list(cells)[-10:-5], ["Operability", "Long-term heave", "Worst significant heave amplitude",
                                               "Worst sea state's Hs", "Worst sea state's Tp"])
        self.assertEqual(list(cells)[-5:], ["Long-term pitch", "Long-term roll", "Long-term bow relative motion",
                                            "Top Hs row's exceedance share", "Occurrence near roll resonance"])
        self.assertLess(out.index("\nHull girder\n"), out.index("\nSite\n"))

    def test_numbers_are_read_under_the_locale(self):
        with ScatterFile(check_reference.SITE_TP) as path:
            german = self.check_of("--locale", "de_DE", "--tp", "12,5", "--gamma", "3,3", "--kg", "14,25",
                                   "--scatter", path, "--heave-limit", "1,25", "--years", "2,5",
                                   design=design_args(hs="10,0"))
            english = self.check_of("--tp", "12.5", "--gamma", "3.3", "--kg", "14.25", "--scatter", path,
                                    "--heave-limit", "1.25", "--years", "2.5")
        # The notes write their numbers under the locale; every figure is the same.
        self.assertEqual({**german, "notes": None}, {**english, "notes": None})
        self.assertEqual(german["sea"]["peak_period"], 12.5)
        self.assertEqual(german["site"]["years"], 2.5)

    def test_gamma_alone_shapes_the_scatter_sea_states_only(self):
        with ScatterFile(check_reference.SITE_TP) as path:
            plain = self.check_of("--scatter", path)
            peaked = self.check_of("--scatter", path, "--gamma", "3.3")
        self.assertEqual(plain["sea"], peaked["sea"])
        self.assertEqual(plain["loaded"], peaked["loaded"])
        self.assertEqual([plain["site"]["gamma"], peaked["site"]["gamma"]], [1, 3.3])
        self.assertNotEqual(plain["site"]["loaded"]["long_term_heave"], peaked["site"]["loaded"]["long_term_heave"])

    def test_a_scatter_file_that_cannot_be_used_names_its_line_and_column(self):
        cases = [
            ("Hs/Tp, 5, 8\n1, 3, x\n", "line 2, column 3: expected an occurrence (a number), found \"x\""),
            ("# a site\nHs/Tp, 5, 8\n1, 3, -1\n", "line 3, column 3:"),
            ("Hs/Tp, 5, 0\n1, 3, 1\n", "line 1, column 3:"),
            ("Hs/Tp, 5, 8\n1, 3\n", "line 2"),
            ("Hs/Tp, 5, 8\n1, 0, 0\n", "no occurrence at all"),
            ("5, 8\n1, 3, 4\n", "line 1, column 1:"),
        ]
        for text, message in cases:
            with self.subTest(text=text), ScatterFile(text) as path:
                status, out, err = run(*design_args(), "--check", "--json", "--scatter", path)
                self.assertEqual(status, 2, err)
                self.assertEqual(out, "")
                self.assertTrue(err.startswith(f"dravelin-calc: --scatter {path}: "), err)
                self.assertIn(message, err)
                self.assertNotIn("usage:", err)
        status, out, err = run(*design_args(), "--check", "--scatter", "/nonexistent/site.csv")
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(err, "dravelin-calc: --scatter: cannot read /nonexistent/site.csv: No such file or "
                              "directory\n")

    def test_a_site_that_fails_leaves_the_rest_of_the_check_with_its_error_under_site(self):
        plain = self.check_of()
        cases = [
            ("a sea state the heave cannot be worked out of", "Hs/Tp, 0.2, 8\n2, 1, 1\n", [],
             "the sea state Hs 2 m, Tp 0.2 s of the site"),
            ("a design life of less than one wave cycle", check_reference.SITE_TP, ["--years", "1e-9"],
             "the long-term heave of the"),
        ]
        for what, text, options, at in cases:
            with self.subTest(what), ScatterFile(text) as path:
                check = self.check_of("--scatter", path, *options)
                self.assertEqual(list(check), ["damping_ratio", "heading", "roll_damping", "roll_radius", "sea",
                                               "ballast", "loaded", "tanks", "strength", "site", "notes"])
                for part in ("sea", "ballast", "loaded", "strength", "notes"):
                    self.assertEqual(check[part], plain[part], part)
                self.assertEqual(list(check["site"]), ["error"])
                self.assertEqual(list(check["site"]["error"]), ["kind", "at"])
                self.assertIn(at, check["site"]["error"]["at"])

    def test_a_sea_state_the_frequency_grid_cannot_hold_is_told_in_a_note(self):
        held = self.check_of("--tp", "10", design=design_args(hs="10"))
        self.assertFalse([n for n in held["notes"] if "frequency grid" in n])
        for tp in ("0.8", "1e6"):
            with self.subTest(tp=tp):
                check = self.check_of("--tp", tp, design=design_args(hs="10"))
                notes = [n for n in check["notes"] if "frequency grid" in n]
                self.assertEqual(len(notes), 1, check["notes"])
                self.assertRegex(notes[0], r"^The sea state of Tp [0-9.,]+ s lies beyond the check's frequency grid "
                                           r"\(0\.001 to 5 rad/s\): its Hs on the grid is [0-9.]+ m against 10\.00 m, "
                                           r"so the heave and pitch in it are understated; at gamma 1\.00 the grid "
                                           r"holds the sea states of Tp [0-9.,]+ s to [0-9.,]+ s$")
                shortest, longest = (float(t.replace(",", "")) for t in re.search(r"Tp ([0-9.,]+) s to ([0-9.,]+) s$", notes[0]).groups())
                # The textbook spectrum holds 95 % of its Hs below 5 rad/s
                # for wp <= 5 (-ln(0.9025) / 1.25)^(1/4): Tp >= 2.35 s.
                self.assertEqual(shortest, 2.35)
                self.assertTrue(1000 < longest < 6283, longest)
                self.assertNotAlmostEqual(check["sea"]["hs_from_spectrum"] / 10, 1, delta=0.05)

    def test_a_file_that_is_no_regular_file_or_too_large_is_refused_at_once(self):
        with tempfile.TemporaryDirectory() as folder:
            pipe = os.path.join(folder, "site.csv")
            os.mkfifo(pipe)
            big = os.path.join(folder, "big.csv")
            with open(big, "w") as f:
                f.write("Hs/Tp, 5\n1, 1\n")
            os.truncate(big, 2 * 1024 ** 3)
            cases = [
                (pipe, "Is a named pipe (FIFO), not a regular file"),
                ("/dev/zero", "Is a device, not a regular file"),
                (folder, "it is a folder, not a file"),
                (big, "the file is larger than 16 MiB (2147483648 bytes), the most a scatter diagram may be"),
            ]
            for path, why in cases:
                with self.subTest(path=path):
                    status, out, err = run(*design_args(), "--check", "--scatter", path)
                    self.assertEqual((status, out), (2, ""))
                    self.assertEqual(err, f"dravelin-calc: --scatter: cannot read {path}: {why}\n")

    def test_mixed_decimal_marks_and_control_bytes_are_told_not_passed_on(self):
        with ScatterFile("Hs/Tp; 6; 8\n1; 0,5; 12.586\n") as path:
            status, out, err = run(*design_args(), "--check", "--scatter", path)
        self.assertEqual((status, out), (2, ""))
        self.assertEqual(err, f"dravelin-calc: --scatter {path}: line 2, column 3: the number \"12.586\" has a "
                              "decimal point, but line 2, column 2 has a decimal comma: a file's numbers take one "
                              "decimal mark\n")
        with ScatterFile("Hs/Tp, 6\n\x1b]0;owned\x07\x00, 1\n") as path:
            status, out, err = run(*design_args(), "--check", "--scatter", path)
        self.assertEqual(status, 2)
        self.assertNotIn("\x1b", err)
        self.assertNotIn("\x00", err)
        self.assertIn('found "\\x1B]0;owned\\x07\\x00"', err)

    def test_the_shipped_scatter_diagram_reads(self):
        shipped = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sites",
                               "illustrative-scatter.csv")
        site = self.check_of("--scatter", shipped)["site"]
        self.assertGreater(site["sea_states"], 50)
        self.assertTrue(0 < site["loaded"]["operability"] < 1)


class StudySite(unittest.TestCase):
    """A study with --scatter: each condition's operability and long-term heave, the file read once."""

    def test_site_columns_before_the_check_error_and_equal_to_each_design_alone(self):
        with ScatterFile(check_reference.SITE_TZ) as path:
            extra = ["--scatter", path, "--gamma", "2", "--heave-limit", "1.2"]
            status, rows, out, err = study(*design_args("300:1500:600", "900", "6:12:6"), "--check", *extra)
            self.assertEqual(status, 0, err)
            today = (STUDY_INPUTS + ["CN40"] + FIELD_ORDER + CHECK_COLUMNS[:-2] + SITE_COLUMNS + CHECK_COLUMNS[-2:] +
                     ERROR_COLUMNS)
            self.assertEqual(rows[0], today + later_check_columns(True))
            for row in rows[1:]:
                cells = dict(zip(rows[0], row))
                with self.subTest(inputs=row[:3]):
                    status, out, err = run(*design_args(*row[:3]), "--check", "--json", *extra)
                    site = json.loads(out)["check"]["site"]
                    for condition in ("ballast", "loaded"):
                        self.assertEqual(cells[f"check_{condition}_operability"],
                                         f"{site[condition]['operability']:.4f}")
                        self.assertEqual(cells[f"check_{condition}_long_term_heave"],
                                         check_number_text(site[condition]["long_term_heave"]))

    def test_without_scatter_there_are_no_site_columns(self):
        status, rows, out, err = study(*design_args("300:600:300"), "--check", "--kg", "12")
        self.assertEqual(status, 0, err)
        self.assertFalse(set(SITE_COLUMNS) & set(rows[0]))
        self.assertEqual({row[rows[0].index("check_ballast_kg")] for row in rows[1:]}, {"12.00"})

    def test_the_scatter_file_is_read_once_before_the_first_design(self):
        # One worker, a study of many more designs than the writer computes
        # ahead of the output (a few blocks of at most 256) and than a pipe
        # holds: the program blocks on the pipe after its first rows. The
        # file is then removed; most designs are computed after that, and
        # they must show the site all the same.
        args = [CALC, *design_args("100:2000:1", "0:2000:1000", "10"), "--check", "--threads", "1"]
        with ScatterFile(check_reference.SITE_TZ) as path:
            whole = subprocess.run(args + ["--scatter", path], capture_output=True, timeout=300)
            self.assertEqual(whole.returncode, 0, whole.stderr.decode())
            self.assertEqual(whole.stdout.count(b"\n"), 1 + 1901 * 3)
            self.assertNotIn(b"the sea state Hs", whole.stdout)
            # Unbuffered, so that reading the header line takes nothing more.
            with subprocess.Popen(args + ["--scatter", path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  bufsize=0) as process:
                first = process.stdout.readline()
                os.remove(path)
                rest, err = process.communicate(timeout=300)
        self.assertEqual(process.returncode, 0, err.decode())
        self.assertEqual(first + rest, whole.stdout)


def main():
    global CALC
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    CALC = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])


SHIPPED_SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sites",
                            "illustrative-scatter.csv")


class Motions(unittest.TestCase):
    """The check's motions on the command line: the options, the JSON's keys and nulls, the curves."""

    def check_of(self, *args, design=None):
        status, out, err = run(*(design or design_args()), "--check", "--json", *args)
        self.assertEqual(status, 0, err)
        return json.loads(out)["check"]

    def test_the_motions_options_refuse_what_they_cannot_take(self):
        usage = [
            (["--heading", "361"], '--heading must be a number from 0 to 360 (the wave heading, degrees), not "361"'),
            (["--heading=-1"], '--heading must be a number from 0 to 360 (the wave heading, degrees), not "-1"'),
            (["--roll-damping", "0"],
             '--roll-damping must be a number between 0 and 1, both excluded (the roll damping ratio), not "0"'),
            (["--roll-radius", "1"], "--roll-radius must be a number between 0 and 1, both excluded (the roll "
                                     'radius of gyration over the beam), not "1"'),
            (["--point", "bow:1:2:3"],
             '--point must name a point other than the bow, which the check always works out, not "bow:1:2:3"'),
            (["--point", "a:1:2:3", "--point", "a:4:5:6"], '--point must name each point once, not "a:4:5:6"'),
            (["--point", "a:1:2"], "--point must be NAME:X:Y:Z, a name and the point's x forward of midships, y to "
                                   'port and z above the keel, m, not "a:1:2"'),
            (["--pitch-limit", "2"], "--pitch-limit sets an operability limit at the site; give --scatter too"),
            (["--headings", "180:1"], "--headings sets the site's wave directions; give --scatter too"),
            (["--scatter", SHIPPED_SITE, "--pitch-limit", "0"],
             '--pitch-limit must be a number above 0 (the significant pitch amplitude, degrees), not "0"'),
            (["--scatter", SHIPPED_SITE, "--acceleration-limit", "turret:1"],
             '--acceleration-limit must name the bow or a point given with --point, not "turret:1"'),
            (["--scatter", SHIPPED_SITE, "--headings", "180:0.5,90:0.4"],
             "--headings must be H:P,..., headings from 0 to 360 degrees with shares above 0 that add up to 1, "
             'not "180:0.5,90:0.4"'),
            (["--heading", "90", "--heading", "180"], "--heading given twice"),
            (["--curves"], "--curves adds the check's RAOs to the JSON; give --check and --json too"),
        ]
        for extra, message in usage:
            with self.subTest(extra=extra):
                args = [*design_args(), *extra] if extra == ["--curves"] else [*design_args(), "--check", *extra]
                status, out, err = run(*args)
                self.assertEqual(status, 2)
                self.assertEqual(out, "")
                self.assertEqual(err.splitlines()[0], "dravelin-calc: " + message)

    def test_the_check_records_its_damping_and_heading(self):
        default = self.check_of()
        self.assertIsNone(default["damping_ratio"])
        self.assertEqual([default["heading"], default["roll_damping"], default["roll_radius"]], [180, 0.05, 0.4])
        given = self.check_of("--damping", "0.05", "--heading", "135", "--roll-damping", "0.1", "--roll-radius",
                              "0.35")
        self.assertEqual([given["damping_ratio"], given["heading"], given["roll_damping"], given["roll_radius"]],
                         [0.05, 135, 0.1, 0.35])
        # The radiation damping is far above 0.05 of critical: less heave at resonance.
        ratio = self.check_of("--damping", "0.05")
        for condition in ("ballast", "loaded"):
            self.assertGreater(default[condition]["heave_damping_ratio"], 0.1)
            self.assertLess(default[condition]["rao_at_natural_frequency"],
                            ratio[condition]["rao_at_natural_frequency"])
            self.assertAlmostEqual(ratio[condition]["heave_damping_ratio"], 0.05, delta=1e-12)

    def test_roll_is_zero_in_head_seas_and_none_without_gm(self):
        head = self.check_of()
        beam = self.check_of("--heading", "90")
        for condition in ("ballast", "loaded"):
            self.assertEqual(head[condition]["significant_roll"], 0)
            self.assertGreater(beam[condition]["significant_roll"], 0)
            self.assertEqual(beam[condition]["significant_pitch"], 0)
            # A motion the heading does not excite peaks nowhere: no period.
            self.assertIsNone(head[condition]["roll_rao_peak_period"])
            self.assertIsNone(beam[condition]["pitch_rao_peak_period"])
            self.assertGreater(beam[condition]["roll_rao_peak_period"], 0)
            self.assertGreater(head[condition]["pitch_rao_peak_period"], 0)
            self.assertEqual(head[condition]["roll_natural_period"], beam[condition]["roll_natural_period"])
        # KG far above the metacentre: no roll, and no motion off the centreline.
        lolling = self.check_of("--kg", "100", "--point", "riser:0:15:30", "--point", "turret:100:0:30")
        for condition in ("ballast", "loaded"):
            c = lolling[condition]
            for key in ("roll_natural_period", "roll_rao_peak", "roll_rao_peak_period", "significant_roll",
                        "max_roll_3h"):
                self.assertIsNone(c[key], key)
            self.assertEqual([p["name"] for p in c["points"]], ["bow", "riser", "turret"])
            self.assertEqual(list(c["points"][1]), CHECK_POINT_KEYS)
            self.assertTrue(all(c["points"][1][k] is None for k in CHECK_POINT_KEYS[4:]))
            self.assertTrue(all(c["points"][2][k] is not None for k in CHECK_POINT_KEYS[4:]))

    def test_the_points_are_read_under_the_locale(self):
        check = self.check_of("--locale", "de_DE", "--point", "turret:108,5:0:31,25")
        self.assertEqual(check["ballast"]["points"][1], dict(check["ballast"]["points"][1], name="turret", x=108.5,
                                                               y=0, z=31.25))

    def test_the_curves_hold_the_complex_raos(self):
        check = self.check_of("--curves", "--heading", "90")
        curves = check["curves"]
        self.assertEqual(len(curves["omega"]), 500)
        self.assertEqual(curves["omega"][0], 0.01)
        for condition in ("ballast", "loaded"):
            c = curves[condition]
            for motion in ("heave", "pitch", "roll"):
                self.assertEqual(len(c[motion + "_amplitude"]), 500)
                self.assertTrue(all(-180 <= p <= 180 for p in c[motion + "_phase"]))
            # In long waves the hull rides the wave: heave 1 m/m in phase.
            self.assertAlmostEqual(c["heave_amplitude"][0], 1.0, delta=1e-3)
            # Every tenth point of the grid: at most the peak, close below it.
            peak = check[condition]["roll_rao_peak"]
            self.assertTrue(0.9 * peak <= max(c["roll_amplitude"]) <= peak, (max(c["roll_amplitude"]), peak))
        self.assertNotIn("curves", self.check_of())


if __name__ == "__main__":
    main()
