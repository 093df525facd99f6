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
import os
import pty
import select
import subprocess
import sys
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
        self.assertEqual(err, "")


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
    def test_one_row_per_field_with_caption_and_shown_text(self):
        for variant in ("40", "50", "60"):
            with self.subTest(variant=variant):
                status, out, err = run(*design_args(variant=variant))
                self.assertEqual(status, 0, err)
                fields = json.loads(run(*design_args(variant=variant), "--json")[1])["fields"]
                rows = out.splitlines()
                self.assertEqual(len(rows), len(fields))
                for row, (name, text) in zip(rows, fields.items()):
                    self.assertTrue(row.startswith(name + " "), row)
                    self.assertTrue(row.endswith(" " + text), row)
                self.assertIn(f"Cubic Number {variant}%", rows[0])
                self.assertIn("Ballast Capasity between (cu.m)", rows[1])
                self.assertIn("Length between perpendiculars", rows[3])
                self.assertIn("Shear Force             SF", rows[-1])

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

    def test_fr_FR_groups_with_a_narrow_no_break_space(self):
        # A multi-byte group separator is read, written and passed into the
        # JSON as UTF-8.
        status, out, err = run(*design_args(capacity="1\u202f000,5", hs="10"), "--locale", "fr_FR", "--json")
        self.assertEqual(status, 0, err)
        self.assertEqual(json.loads(out)["fields"]["CN40"], "400\u202f200,00")

    def test_system_takes_the_user_settings(self):
        status, out, err = run(*design_args(capacity="1.000,5"), "--locale", "system", "--json",
                               env={"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"})
        self.assertEqual(status, 0, err)
        self.assertEqual(json.loads(out)["fields"]["CN40"], "400.200,00")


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

    def test_output_that_cannot_be_written_is_exit_3(self):
        with open("/dev/full", "w") as full:
            result = subprocess.run([CALC, *design_args("1:3000:1")], stdout=full, stderr=subprocess.PIPE, text=True,
                                    timeout=60)
        self.assertEqual(result.returncode, 3)
        self.assertEqual(result.stderr, "dravelin-calc: the output could not be written\n")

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


class StudyProgressLine(unittest.TestCase):
    def test_a_long_study_shows_its_progress_on_a_terminal(self):
        # Some 30000 designs, each with its own wave height and so its own
        # spectrum, on one worker: seconds on any machine.
        args = design_args("500", "900", "1:3000.9:0.1") + ["--threads=1"]
        leader, follower = pty.openpty()
        with open(os.devnull, "w") as sink:
            process = subprocess.Popen([CALC, *args], stdout=sink, stderr=follower)
        os.close(follower)
        seen = b""
        while True:
            ready, _, _ = select.select([leader], [], [], 120)
            if not ready:
                process.kill()
                self.fail("no end of the progress line")
            try:
                chunk = os.read(leader, 4096)
            except OSError:  # the terminal closed with the process
                break
            if not chunk:
                break
            seen += chunk
        os.close(leader)
        self.assertEqual(process.wait(timeout=60), 0)
        text = seen.decode()
        self.assertTrue(text.startswith("\rdravelin-calc: "), text)
        # The terminal turns the final line feed into CR LF.
        self.assertTrue(text.endswith("\rdravelin-calc: 30000 of 30000 designs\r\n"), text[-80:])

    def test_no_progress_when_stderr_is_not_a_terminal(self):
        status, out, err = run(*design_args("500", "900", "1:3000.9:0.1"), "--threads=1")
        self.assertEqual(status, 0)
        self.assertEqual(err, "")
        self.assertEqual(len(out.splitlines()), 30001)


def main():
    global CALC
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    CALC = sys.argv[1]
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[2:]])


if __name__ == "__main__":
    main()
