#!/usr/bin/python3
"""A build with one planted row in the check's table of quantities
(DRAVELIN_PLANTED_QUANTITY): the row reaches dravelin-calc's JSON and table,
a study's CSV and the Python module, with nothing written for it but the row.

    /usr/bin/python3 tests/planted/test_planted_quantity.py /path/to/dravelin-calc

with the built module's folder on PYTHONPATH.
"""

import csv
import io
import json
import subprocess
import sys
import unittest

CALC = None  # set from the command line
DESIGN = ["--capacity", "500", "--payload", "900", "--hs", "10", "--variant", "40"]


def run(*args):
    done = subprocess.run([CALC, *args], capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


class PlantedQuantity(unittest.TestCase):
    def test_json_has_the_planted_figure_of_each_condition(self):
        status, out, err = run(*DESIGN, "--check", "--json")
        self.assertEqual(status, 0, err)
        document = json.loads(out)
        depth = float(document["fields"]["MD1"].replace(",", ""))
        for condition in ("ballast", "loaded"):
            figures = document["check"][condition]
            # The table's rows come first, the planted one last of them; the
            # intact stability's figures, not yet rows, follow them.
            keys = list(figures)
            self.assertIn("planted_depth", keys)
            self.assertEqual(keys[keys.index("planted_depth") + 1:],
                             ["free_surface_correction", "gm_fluid", "liquid_centroid", "stability", "points"])
            self.assertAlmostEqual(figures["planted_depth"], depth, places=6)

    def test_table_has_the_planted_row(self):
        status, out, err = run(*DESIGN, "--check")
        self.assertEqual(status, 0, err)
        rows = [line for line in out.splitlines() if line.startswith("Planted depth")]
        self.assertEqual(len(rows), 1, out)
        self.assertEqual(rows[0].split()[-3:], ["(m)", "21.85", "21.85"])

    def test_study_csv_has_a_planted_column_of_each_condition(self):
        status, out, err = run("--capacity", "400:600:100", "--payload", "900", "--hs", "10", "--variant", "40",
                               "--check")
        self.assertEqual(status, 0, err)
        rows = list(csv.reader(io.StringIO(out, newline="")))
        header = rows[0]
        # After every column a study had before, at the end of the row.
        self.assertLess(header.index("error_at"), header.index("check_ballast_planted_depth"))
        self.assertLess(header.index("check_ballast_planted_depth"), header.index("check_loaded_planted_depth"))
        for row in rows[1:]:
            cells = dict(zip(header, row))
            self.assertEqual(cells["check_ballast_planted_depth"], cells["MD1"])
            self.assertEqual(cells["check_loaded_planted_depth"], cells["MD1"])

    def test_python_module_has_the_planted_figure_and_column(self):
        try:
            import dravelin
        except ImportError:
            self.skipTest("the Python module is not built")

        design = dravelin.design(500, 900, 10, arrangement=40)
        check = design.check()
        self.assertAlmostEqual(check["loaded"]["planted_depth"], 21.85, places=2)
        table = dravelin.study("400:600:100", 900, 10, arrangement=40, check=True, frame=False)
        self.assertIn("check_ballast_planted_depth", table)
        self.assertIn("check_loaded_planted_depth", dravelin.FIELDS)
        self.assertEqual(list(table["check_loaded_planted_depth"]), list(table["MD1"]))


if __name__ == "__main__":
    CALC = sys.argv.pop(1)
    unittest.main()
