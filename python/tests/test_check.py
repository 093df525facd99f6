"""Design.check() and study(check=True) with the check's sea, site and KG."""

import math
import os
import pathlib

import pandas
import pytest

import dravelin
from conftest import csv_cells

# A one-cell site whose only sea state is the check's own sea: Hs as typed,
# the same peak period and gamma. The site's heave in it is then the check's
# significant heave of each condition, worked out by the same core twice.
_HS, _TP = 10, 12.0


def _one_cell(hs=_HS, tp=_TP) -> str:
    return f"Hs/Tp,{tp}\n{hs},1\n"


@pytest.fixture(scope="module")
def design():
    return dravelin.design(1000, 20000, _HS, arrangement=40)


# A site of a few sea states, one of them never met.
_SITE = "# a site\nHs/Tp,8,10,12\n2,120,300,80\n4,20,90,60\n6,0,15,25\n"


@pytest.fixture(scope="module")
def site_file(tmp_path_factory):
    path = tmp_path_factory.mktemp("site") / "site.csv"
    path.write_text(_SITE, encoding="utf-8")
    return path


# The check's options as Design.check() takes them, and as dravelin-calc's.
OPTIONS = [
    ({"tp": 11}, ("--tp", "11")),
    ({"tp": 11, "gamma": 3.3, "damping": 0.1}, ("--tp", "11", "--gamma", "3.3", "--damping", "0.1")),
    ({"kg": 14.5}, ("--kg", "14.5")),
    ({"kg": 100}, ("--kg", "100")),  # GM <= 0: no roll period
    ({"scatter": "SITE"}, ("--scatter", "SITE")),
    (
        {"scatter": "SITE", "gamma": 2, "heave_limit": 1, "years": 25, "tp": 9},
        ("--scatter", "SITE", "--gamma", "2", "--heave-limit", "1", "--years", "25", "--tp", "9"),
    ),
    ({"kg": 15, "kg_loaded": 19.5}, ("--kg", "15", "--kg-loaded", "19.5")),
    ({"kg_ballast": 12}, ("--kg-ballast", "12")),
    (
        {"double_bottom": 2.5, "double_side": 3, "tanks_across": 5, "topsides_vcg": 8},
        ("--double-bottom", "2.5", "--double-side", "3", "--tanks-across", "5", "--topsides-vcg", "8"),
    ),
    ({"free_surface": 0}, ("--free-surface", "0")),
    ({"free_surface": 0.75, "tanks_across": 1}, ("--free-surface", "0.75", "--tanks-across", "1")),
    ({"damping": 0.05}, ("--damping", "0.05")),
    (
        {"heading": 90, "roll_damping": 0.1, "roll_radius": 0.35, "point": ["turret:108:0:31", "riser:0:20:31"]},
        ("--heading", "90", "--roll-damping", "0.1", "--roll-radius", "0.35", "--point", "turret:108:0:31",
         "--point", "riser:0:20:31"),
    ),
    (
        {"scatter": "SITE", "point": "turret:108:0:31", "headings": "180:0.6,150:0.4", "pitch_limit": 2,
         "roll_limit": 4, "acceleration_limit": ["bow:1", "turret:0.8"], "green_water_limit": 1},
        ("--scatter", "SITE", "--point", "turret:108:0:31", "--headings", "180:0.6,150:0.4", "--pitch-limit", "2",
         "--roll-limit", "4", "--acceleration-limit", "bow:1", "--acceleration-limit", "turret:0.8",
         "--green-water-limit", "1"),
    ),
]


def _with_site(options, arguments, site_file):
    options = {k: (site_file if v == "SITE" else v) for k, v in options.items()}
    arguments = [str(site_file) if a == "SITE" else a for a in arguments]
    return options, arguments


@pytest.mark.parametrize("variant", [40, 60])
@pytest.mark.parametrize("options,arguments", OPTIONS)
def test_the_options_agree_with_calc_json(calc, site_file, variant, options, arguments):
    options, arguments = _with_site(options, arguments, site_file)
    expected = calc.json("1000", "20000", "10", variant, "--check", *arguments)["check"]
    got = dravelin.design(1000, 20000, 10, arrangement=variant).check(**options)
    assert got == expected
    assert list(got) == list(expected)
    if "site" in expected:
        assert list(got["site"]) == list(expected["site"])


@pytest.mark.parametrize("options,arguments", OPTIONS)
def test_a_study_with_the_options_agrees_with_calc_csv(calc, site_file, options, arguments):
    options, arguments = _with_site(options, arguments, site_file)
    rows = calc.csv("1000:1400:200", "20000", "8:10:2", 50, "--check", *arguments)
    header, body = rows[0], rows[1:]
    frame = dravelin.study("1000:1400:200", 20000, "8:10:2", arrangement=50, check=True, texts=True, **options)
    assert isinstance(frame, pandas.DataFrame)
    assert list(frame.columns[: 1 + len(header)]) == ["arrangement", *header]
    assert csv_cells(frame, header) == body


def test_the_keys_come_in_the_json_order(calc, design):
    expected = calc.json("1000", "20000", "10", 40, "--check")["check"]
    got = design.check()
    assert list(got) == list(expected)
    for condition in ("ballast", "loaded"):
        assert list(got[condition]) == list(expected[condition])
    assert list(got["strength"]) == list(expected["strength"])


@pytest.mark.parametrize("gamma", [1.0, 3.3, 7.0])
def test_a_one_cell_site_is_the_checks_own_sea_state(design, gamma):
    plain = design.check(tp=_TP, gamma=gamma)
    sited = design.check(tp=_TP, gamma=gamma, scatter=_one_cell())
    assert plain["sea"]["peak_period"] == _TP
    # The scatter adds the site and its notes and changes nothing else.
    assert {k: v for k, v in sited.items() if k not in ("site", "notes")} == {
        k: v for k, v in plain.items() if k != "notes"
    }
    assert [n for n in sited["notes"] if n in plain["notes"]] == plain["notes"]
    site = sited["site"]
    assert (site["sea_states"], site["gamma"], site["heave_limit"], site["years"]) == (1, gamma, 1.5, 100.0)
    for condition in ("ballast", "loaded"):
        figures = site[condition]
        assert figures["worst_significant_heave"] == pytest.approx(plain[condition]["significant_heave"], rel=1e-12)
        assert (figures["worst_hs"], figures["worst_tp"]) == (_HS, _TP)
        assert figures["long_term_heave"] > plain[condition]["max_heave_3h"]


def test_the_peakedness_changes_the_sea(design):
    assert design.check(tp=_TP, gamma=3.3)["loaded"]["significant_heave"] != design.check(tp=_TP)["loaded"][
        "significant_heave"
    ]
    assert "site" not in design.check(tp=_TP)


def test_heave_limit_and_design_life_at_the_site(design):
    heave = design.check(tp=_TP, scatter=_one_cell())["site"]["loaded"]["worst_significant_heave"]
    above = design.check(tp=_TP, scatter=_one_cell(), heave_limit=heave * 1.01)["site"]["loaded"]
    below = design.check(tp=_TP, scatter=_one_cell(), heave_limit=heave * 0.99)["site"]["loaded"]
    assert (above["operability"], below["operability"]) == (1.0, 0.0)
    short = design.check(scatter=_one_cell(), years=1)["site"]["loaded"]["long_term_heave"]
    long = design.check(scatter=_one_cell(), years=1000)["site"]["loaded"]["long_term_heave"]
    assert short < long


def test_a_site_counts_the_sea_states_that_occur(design, tmp_path):
    text = "# a site\nHs/Tp,8,10,12\n2,5,0,1\n4,,2,0\n"
    path = tmp_path / "site.csv"
    path.write_text(text, encoding="utf-8")
    from_text = design.check(scatter=text)
    assert from_text["site"]["sea_states"] == 3
    assert design.check(scatter=path) == from_text
    assert design.check(scatter=str(path)) == from_text
    # Occurrences on any scale: only their ratios matter.
    scaled = design.check(scatter="Hs/Tp,8,10,12\n2,50,0,10\n4,,20,0\n")["site"]
    for condition in ("ballast", "loaded"):
        figures = {k: v for k, v in from_text["site"][condition].items() if isinstance(v, float)}
        assert {k: scaled[condition][k] for k in figures} == pytest.approx(figures, rel=1e-12)


def test_kg_is_the_engineers_for_both_conditions(design):
    estimated = design.check()
    given = design.check(kg=14.5)
    assert given["ballast"]["kg"] == given["loaded"]["kg"] == 14.5
    assert estimated["loaded"]["kg"] != 14.5
    assert given["loaded"]["gm"] != estimated["loaded"]["gm"]
    # High enough, the hull has no positive GM and then no roll period.
    capsizing = design.check(kg=100)
    assert capsizing["loaded"]["gm"] <= 0
    assert capsizing["loaded"]["roll_period"] is None and capsizing["loaded"]["roll_period_ratio"] is None
    assert isinstance(estimated["loaded"]["roll_period"], float)


def test_the_tanks_hold_the_values_in_force(design):
    default = design.check()["tanks"]
    assert default["double_side"] == 2 and default["tanks_across"] == 3 and default["topsides_vcg"] == 12
    given = design.check(double_bottom=2.5, double_side=3, tanks_across=6, topsides_vcg=0)
    tanks = given["tanks"]
    assert (tanks["double_bottom"], tanks["double_side"], tanks["tanks_across"], tanks["topsides_vcg"]) == (2.5, 3, 6, 0)
    assert isinstance(tanks["tanks_across"], int)
    # A whole number given as a float is the same count.
    assert design.check(tanks_across=6.0)["tanks"]["tanks_across"] == 6
    # Narrower cargo tanks, a lower payload: less free surface and a lower KG.
    assert given["loaded"]["free_surface_correction"] < design.check()["loaded"]["free_surface_correction"]
    assert given["loaded"]["kg"] < design.check(double_bottom=2.5, double_side=3)["loaded"]["kg"]


def test_a_kg_given_per_condition_and_a_given_free_surface(design):
    both = design.check(kg=15, kg_loaded=19)
    assert (both["ballast"]["kg"], both["loaded"]["kg"]) == (15, 19)
    none = design.check(free_surface=0)
    for condition in ("ballast", "loaded"):
        assert none[condition]["free_surface_correction"] == 0
        assert none[condition]["gm_fluid"] == none[condition]["gm"]


def test_strength_is_none_outside_the_rules_length():
    short = dravelin.design(10, 200, 2, arrangement=40)
    assert short.values["LBP"] < 90
    assert short.check()["strength"] is None


@pytest.mark.parametrize(
    "text,line,column",
    [
        ("Hs/Tp,8,10\n2,5,x\n", 2, 3),
        ("Hs/Tp,8,10\n2,5\n", 2, 0),
        ("Hs/Tp,8,10\n2,0,0\n", 0, 0),
        ("Hs/Xy,8\n2,5\n", 1, 1),
    ],
)
def test_a_scatter_that_does_not_read_is_a_value_error_at_its_place(design, text, line, column):
    with pytest.raises(dravelin.ScatterError) as raised:
        design.check(scatter=text)
    assert isinstance(raised.value, ValueError)
    assert (raised.value.line, raised.value.column) == (line, column)
    if line:
        assert str(raised.value).startswith(f"line {line}")


def test_a_scatter_path_is_taken_in_the_systems_bytes(design, tmp_path):
    text = b"Hs/Tp, 8, 10\n2, 1, 3\n"
    (tmp_path / "ok.csv").write_bytes(text)
    expected = design.check(scatter=tmp_path / "ok.csv")["site"]
    # A name that is not UTF-8, as str (surrogate-escaped), bytes or a Path.
    name = os.fsencode(tmp_path) + b"/site-\xe9t\xe9.csv"
    with open(name, "wb") as f:
        f.write(text)
    for path in (name, os.fsdecode(name), pathlib.Path(os.fsdecode(name))):
        assert design.check(scatter=path)["site"] == expected
    # A NUL byte would end the name early (at "ok.csv"): refused as open() refuses it.
    for path in (str(tmp_path / "ok.csv") + "\x00junk", os.fsencode(tmp_path / "ok.csv") + b"\x00junk"):
        with pytest.raises(ValueError, match="embedded null byte") as raised:
            design.check(scatter=path)
        assert not isinstance(raised.value, dravelin.ScatterError)


def test_a_scatter_file_that_is_not_utf8_is_a_scatter_error_at_its_place(design, tmp_path):
    latin1 = tmp_path / "latin1.csv"
    latin1.write_bytes(b"Hs/Tp, 8\n2, H\xf6he\n")
    with pytest.raises(dravelin.ScatterError) as raised:
        design.check(scatter=latin1)
    assert (raised.value.line, raised.value.column) == (2, 2)
    assert str(raised.value) == 'line 2, column 2: expected an occurrence (a number), found "H\\xF6he"'
    # The same bytes as a text read with surrogateescape.
    with pytest.raises(dravelin.ScatterError) as raised:
        design.check(scatter=latin1.read_bytes().decode("utf-8", "surrogateescape"))
    assert (raised.value.line, raised.value.column) == (2, 2)


def test_a_scatter_file_that_does_not_open(design, tmp_path):
    missing = tmp_path / "no such site.csv"
    with pytest.raises(dravelin.ScatterError, match="cannot read") as raised:
        design.check(scatter=missing)
    assert (raised.value.line, raised.value.column) == (0, 0)
    with pytest.raises(TypeError):
        design.check(scatter=42)


@pytest.mark.parametrize(
    "options,message",
    [
        ({"damping": 0}, "damping"),
        ({"damping": 1}, "damping"),
        ({"tp": 0}, "peak period"),
        ({"tp": -3}, "peak period"),
        ({"tp": math.nan}, "peak period"),
        ({"tp": 10, "gamma": 0.5}, r"gamma must be a number from 1 to 7 \(the peakedness\), not 0.5"),
        ({"scatter": _one_cell(), "gamma": 7.5}, "gamma must be a number from 1 to 7"),
        ({"scatter": _one_cell(), "heave_limit": 0}, "heave_limit must be a number above 0"),
        ({"scatter": _one_cell(), "years": -1}, r"years must be a number above 0 \(the design life, years\), not -1"),
        ({"kg": math.inf}, "kg"),
        ({"kg": 0}, "kg must be a number above 0"),
        ({"kg_ballast": 0}, r"kg_ballast must be a number above 0 \(the ballast condition's KG above the keel, m\)"),
        ({"kg_loaded": -1}, "kg_loaded must be a number above 0"),
        ({"double_bottom": 0}, r"double_bottom must be a number above 0 \(the double bottom height, m\), not 0"),
        ({"double_side": -2}, "double_side must be a number above 0"),
        ({"tanks_across": 0}, r"tanks_across must be a whole number from 1 to 12 \(the cargo tanks across"),
        ({"tanks_across": 13}, "tanks_across must be a whole number from 1 to 12"),
        ({"tanks_across": 2.5}, r"tanks_across must be a whole number from 1 to 12 .*, not 2.5"),
        ({"topsides_vcg": -0.5}, "topsides_vcg must be a number of at least 0"),
        ({"free_surface": -0.1}, r"free_surface must be a number of at least 0 \(the free-surface correction, m\)"),
        # An option that would change nothing is refused, as dravelin-calc refuses it.
        ({"gamma": 3.3}, "give one of them too"),
        ({"heave_limit": 1}, "heave_limit sets the operability limit at the site; give scatter too"),
        ({"years": 50, "tp": 10}, "years sets the design life of the site's long-term heave; give scatter too"),
    ],
)
def test_options_out_of_range_are_value_errors(design, options, message):
    with pytest.raises(ValueError, match=message):
        design.check(**options)
    with pytest.raises(ValueError, match=message):
        dravelin.study(1000, 20000, _HS, arrangement=40, check=True, **options)


def test_a_study_checks_with_the_same_options(design):
    options = {"damping": 0.08, "tp": _TP, "gamma": 2.0, "kg": 14.5, "scatter": _one_cell()}
    expected = design.check(**options)
    frame = dravelin.study(1000, 20000, _HS, arrangement=40, check=True, **options)
    row = frame.iloc[0]
    assert row["check_peak_period"] == _TP
    # The study's figures are the check's doubles, not their two-decimal texts.
    for condition in ("ballast", "loaded"):
        for key in ("natural_period", "period_ratio", "significant_heave", "max_heave_3h"):
            assert row[f"check_{condition}_{key}"] == expected[condition][key], key
    # Without check=True an option would change nothing, and is refused as
    # dravelin-calc refuses it without --check.
    for option in ({"tp": _TP}, {"kg": 14.5}, {"scatter": _one_cell()}, {"heave_limit": 1.0}, {"tanks_across": 4}):
        with pytest.raises(ValueError, match="belongs to the design check; give check=True too"):
            dravelin.study(1000, 20000, _HS, arrangement=40, **option)
    with pytest.raises(ValueError, match="damping sets the damping of the design check; give check=True too"):
        dravelin.study(1000, 20000, _HS, arrangement=40, damping=0.05)
