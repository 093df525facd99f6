"""dravelin-calc --digits exact: every number of the CSV and of the table to
the last bit of its double, the very doubles the module's study holds."""

import csv
import io
import math

import pytest

import dravelin

_SITE = "Hs/Tp,8,10,12\n2,120,300,80\n4,20,90,60\n6,0,15,25\n"

EXACT_STUDIES = [
    ("100:104:2", "170000:182000:6000", "10", 40, ()),
    ("1000:3000:1000", "35000", "0:14:7", 60, ()),  # Hs 0 stops at the spectrum
    ("500:1500:500", "-100000:900:50450", "6", 50, ("--scatter", "SITE")),  # a check that stops
    ("1000,5:1001,5:0,5", "20.000", "10", 40, ("--locale", "de_DE")),
]


def _read(text: str, delimiter: str) -> list[list[str]]:
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter))


@pytest.mark.parametrize("capacity,payload,hs,variant,extra", EXACT_STUDIES)
def test_the_exact_csv_holds_the_studys_doubles(calc, tmp_path, capacity, payload, hs, variant, extra):
    site = tmp_path / "site.csv"
    site.write_text(_SITE, encoding="utf-8")
    extra = tuple(str(site) if a == "SITE" else a for a in extra)
    arguments = ("--capacity", capacity, "--payload", payload, "--hs", hs, "--variant", str(variant), "--check")
    exact = calc.run(*arguments, "--digits", "exact", *extra)
    shown = calc.run(*arguments, *extra)
    assert exact.returncode == shown.returncode == 0, exact.stderr
    german = "--locale" in extra
    delimiter, decimal, group = (";", ",", ".") if german else (",", ".", ",")
    exact_rows, shown_rows = _read(exact.stdout, delimiter), _read(shown.stdout, delimiter)
    header = exact_rows[0]
    assert header == shown_rows[0] and len(exact_rows) == len(shown_rows)

    options = {"scatter": _SITE} if "--scatter" in extra else {}
    frame = dravelin.study(capacity, payload, hs, arrangement=variant, check=True, texts=True,
                           locale="de_DE" if german else None, **options)
    for number, (row, plain) in enumerate(zip(exact_rows[1:], shown_rows[1:])):
        for name, cell, text in zip(header, row, plain):
            kind = dravelin.FIELDS.get(name, {}).get("kind")
            if kind != "number" or name in ("capacity", "payload", "hs"):
                # The inputs as given, the yes/no and the errors as always.
                assert cell == text, name
                continue
            value = frame[name].iloc[number]
            if math.isnan(value):
                assert cell == text == "", name
                continue
            assert group not in cell, (name, cell)
            # The shortest text that reads back as the module's double.
            assert float(cell.replace(decimal, ".")) == value, (name, cell, value)
            assert cell.replace(decimal, ".") == repr(value).removesuffix(".0") or "e" in cell, (name, cell)


def test_the_default_csv_is_the_shown_one(calc):
    arguments = ("--capacity", "100:104:2", "--payload", "176000", "--hs", "10", "--variant", "40", "--check")
    rows = _read(calc.run(*arguments).stdout, ",")
    utilisation = rows[0].index("check_strength_utilisation")
    assert [r[utilisation] for r in rows[1:]] == [f"{float(r[utilisation]):.2f}" for r in rows[1:]]
    exact = _read(calc.run(*arguments, "--digits=exact").stdout, ",")
    assert any(len(r[utilisation]) > 4 for r in exact[1:])


def test_the_exact_table_of_one_design(calc):
    shown = calc.run("--capacity", "1000", "--payload", "20000", "--hs", "10", "--variant", "40", "--check")
    exact = calc.run("--capacity", "1000", "--payload", "20000", "--hs", "10", "--variant", "40", "--check",
                     "--digits", "exact")
    assert shown.returncode == exact.returncode == 0
    check = calc.json("1000", "20000", "10", 40, "--check")["check"]
    lines = exact.stdout.splitlines()
    assert next(line for line in lines if line.startswith("WS ")).split()[-1] == "36375.34"
    assert next(line for line in shown.stdout.splitlines() if line.startswith("WS ")).split()[-1] == "36,375.34"
    significant = next(line for line in lines if line.startswith("Significant heave"))
    assert significant.split()[-1] == repr(check["loaded"]["significant_heave"])
    utilisation = next(line for line in lines if line.startswith("Utilisation") or "utilisation" in line.lower())
    assert utilisation.split()[-1] == repr(check["strength"]["utilisation"])


@pytest.mark.parametrize(
    "arguments,message",
    [
        (("--digits", "all"), '--digits takes exact, not "all"'),
        (("--digits=",), '--digits takes exact, not ""'),
        (("--digits", "exact", "--json"), "the JSON holds every number whole"),
        (("--digits", "exact", "--digits", "exact"), "--digits given twice"),
    ],
)
def test_digits_that_do_not_read_are_usage_errors(calc, arguments, message):
    done = calc.run("--capacity", "1000", "--payload", "20000", "--hs", "10", "--variant", "40", *arguments)
    assert done.returncode == 2 and done.stdout == ""
    assert message in done.stderr.splitlines()[0]
