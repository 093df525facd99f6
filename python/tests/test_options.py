"""The check's options from the core's one table: the keywords, their ranges
and needs worded as dravelin-calc words its flags, the stub's signatures,
and study inputs as ranges or lists of values."""

import ast
import importlib
import inspect
import pathlib
import warnings

import numpy
import pandas
import pytest

import dravelin

# The compiled module itself, whose test hooks the package's stub leaves out.
_core = importlib.import_module("dravelin._core")

_STUB = pathlib.Path(__file__).resolve().parents[1] / "dravelin" / "__init__.pyi"
_HS = 10


@pytest.fixture(scope="module")
def design():
    return dravelin.design(1000, 20000, _HS, arrangement=40)


def _keywords():
    return [row["keyword"] for row in dravelin.check_options()]


def _stub_parameters(function: str, owner: str | None = None) -> list[list[str]]:
    """The parameter names of each definition of ``function`` in the stub."""
    tree = ast.parse(_STUB.read_text(encoding="utf-8"))
    scope = tree.body
    if owner is not None:
        scope = next(n for n in tree.body if isinstance(n, ast.ClassDef) and n.name == owner).body
    found = []
    for node in scope:
        if isinstance(node, ast.FunctionDef) and node.name == function:
            a = node.args
            names = [p.arg for p in a.posonlyargs + a.args + a.kwonlyargs]
            found.append(names + (["**" + a.kwarg.arg] if a.kwarg else []))
    assert found, function
    return found


def test_the_stub_and_the_package_take_every_option_of_the_table_in_its_order():
    keywords = _keywords()
    assert keywords == [
        "damping",
        "tp",
        "gamma",
        "scatter",
        "heave_limit",
        "years",
        "kg",
        "kg_ballast",
        "kg_loaded",
        "double_bottom",
        "double_side",
        "tanks_across",
        "topsides_vcg",
        "free_surface",
        "heading",
        "roll_damping",
        "roll_radius",
        "point",
        "headings",
        "pitch_limit",
        "roll_limit",
        "acceleration_limit",
        "green_water_limit",
    ]
    signatures = {
        "Design.check": [list(inspect.signature(dravelin.Design.check).parameters)],
        "study": [list(inspect.signature(dravelin.study).parameters)],
        "stub Design.check": _stub_parameters("check", "Design"),
        # The curves and the points take the check's options as check() does.
        "stub Design.check_curves": _stub_parameters("check_curves", "Design"),
        "stub Design.points": _stub_parameters("points", "Design"),
        "stub study": _stub_parameters("study"),
    }
    for where, definitions in signatures.items():
        for names in definitions:
            names = [n.lstrip("*") for n in names]
            assert [n for n in names if n in keywords] == keywords, where
            # Options beyond these, planted or new, by keyword.
            assert names[-1] == "options", where


def test_the_table_says_what_each_option_is():
    rows = {row["keyword"]: row for row in dravelin.check_options()}
    assert rows["damping"]["flag"] == "--damping"
    assert (rows["damping"]["low"], rows["damping"]["low_end"]) == (0.0, "open")
    assert (rows["damping"]["high"], rows["damping"]["high_end"]) == (1.0, "open")
    # No ratio unless one is given: the hull's radiation damping.
    assert rows["damping"]["default"] is None
    assert rows["point"]["kind"] == "text" and rows["point"]["repeatable"]
    assert rows["headings"]["kind"] == "text" and not rows["headings"]["repeatable"]
    assert (rows["gamma"]["low_end"], rows["gamma"]["high_end"]) == ("closed", "closed")
    assert rows["gamma"]["needs_one_of"] == ["tp", "scatter"]
    assert rows["heave_limit"]["flag"] == "--heave-limit"
    assert rows["scatter"]["kind"] == "file"
    assert rows["kg"]["default"] is None
    assert rows["tanks_across"]["whole_number"] and not rows["kg"]["whole_number"]
    assert (rows["tanks_across"]["low"], rows["tanks_across"]["high"], rows["tanks_across"]["default"]) == (1, 12, 3)
    assert rows["tanks_across"]["range"] == "a whole number from 1 to 12 (the cargo tanks across the inner beam)"
    assert (rows["free_surface"]["low"], rows["free_surface"]["low_end"]) == (0.0, "closed")


@pytest.mark.parametrize(
    "options,message,said",
    [
        (
            {"damping": 1},
            "damping must be a number between 0 and 1, both excluded, not 1",
            '--damping must be a number between 0 and 1, both excluded, not "1"',
        ),
        (
            {"tp": -3},
            "tp must be a number above 0 (the peak period, s), not -3",
            '--tp must be a number above 0 (the peak period, s), not "-3"',
        ),
        (
            {"tp": 11, "gamma": 7.5},
            "gamma must be a number from 1 to 7 (the peakedness), not 7.5",
            '--gamma must be a number from 1 to 7 (the peakedness), not "7.5"',
        ),
        (
            {"kg": 0.0},
            "kg must be a number above 0 (KG above the keel, m), not 0.0",
            '--kg must be a number above 0 (KG above the keel, m), not "0.0"',
        ),
        (
            {"gamma": 2},
            "gamma sets the peakedness of the sea state of tp or of the scatter diagram's sea states; give one of them"
            " too",
            "--gamma sets the peakedness of the sea state of --tp or of the --scatter diagram's sea states; give one"
            " of them too",
        ),
        (
            {"heave_limit": 2},
            "heave_limit sets the operability limit at the site; give scatter too",
            "--heave-limit sets the operability limit at the site; give --scatter too",
        ),
        (
            {"scatter": ""},
            "scatter needs the name of the scatter diagram's CSV file",
            "--scatter needs the name of the scatter diagram's CSV file",
        ),
    ],
)
def test_a_problem_is_worded_as_on_the_command_line_with_the_keywords(design, calc, options, message, said):
    with pytest.raises(ValueError) as raised:
        design.check(**options)
    assert str(raised.value) == message
    arguments = ["--capacity", "1000", "--payload", "20000", "--hs", str(_HS), "--variant", "40", "--check"]
    flags = {row["keyword"]: row["flag"] for row in dravelin.check_options()}
    arguments += [f"{flags[keyword]}={value}" for keyword, value in options.items()]
    done = calc.run(*arguments)
    assert done.returncode == 2
    assert done.stderr.splitlines()[0] == "dravelin-calc: " + said


def test_a_value_that_is_not_a_number_is_a_type_error(design):
    for value in ("12", True, [1]):
        with pytest.raises(TypeError):
            design.check(tp=value)


def test_an_unknown_keyword_is_a_type_error(design):
    with pytest.raises(TypeError, match="unexpected keyword argument 'peak_period'"):
        design.check(peak_period=12)
    with pytest.raises(TypeError, match="unexpected keyword argument 'peak_period'"):
        dravelin.study(1000, 0, _HS, arrangement=40, check=True, peak_period=12)


@pytest.mark.parametrize(
    "option", [{"damping": 0.05}, {"tp": 11}, {"kg": 14.5}, {"years": 10}, {"scatter": "Hs/Tp,12\n10,1\n"}]
)
def test_a_study_without_the_check_refuses_its_options(option):
    with pytest.raises(ValueError, match="give check=True too"):
        dravelin.study(1000, 0, _HS, arrangement=40, **option)


def test_a_planted_option_reaches_the_module_from_its_one_row(design):
    planted = _core._plant_check_option(
        "--test-kg", "test_kg", "Test KG (m):", "m", 0.0, "open", 0.0, "none", "a planted KG, m", [], "kg"
    )
    try:
        assert _keywords()[-1] == "test_kg"
        assert design.check(test_kg=14.5)["loaded"]["kg"] == 14.5
        assert design.check(test_kg=14.5) == design.check(kg=14.5)
        with pytest.raises(ValueError, match=r"test_kg must be a number above 0 \(a planted KG, m\), not -1"):
            design.check(test_kg=-1)
        with pytest.raises(ValueError, match="test_kg belongs to the design check; give check=True too"):
            dravelin.study(1000, 0, _HS, arrangement=40, test_kg=14.5)
        frame = dravelin.study(1000, 20000, _HS, arrangement=40, check=True, test_kg=14.5)
        assert frame.iloc[0]["check_loaded_kg"] == 14.5
    finally:
        planted.remove()
    assert "test_kg" not in _keywords()
    with pytest.raises(TypeError):
        design.check(test_kg=14.5)


def _rows(frame):
    return frame[["capacity", "payload", "hs"]].values.tolist()


def test_a_range_is_a_range_and_any_other_sequence_a_list_of_values():
    expected = _rows(dravelin.study("1000:1200:100", 0, _HS, arrangement=40))
    assert len(expected) == 3
    for capacity in (dravelin.Range(1000, 1200, 100), dravelin.Range("1000", "1200", "100"), range(1000, 1201, 100)):
        assert _rows(dravelin.study(capacity, 0, _HS, arrangement=40)) == expected
    for capacity in ([1000, 1100, 1200], numpy.array([1000, 1100, 1200]), pandas.Series([1000, 1100, 1200])):
        assert _rows(dravelin.study(capacity, 0, _HS, arrangement=40)) == expected
    # A list of values is taken as it stands, not as the ends of a range.
    assert _rows(dravelin.study(pandas.Series([1200, 1000]), 0, _HS, arrangement=40)) == [
        [1200.0, 0.0, 10.0],
        [1000.0, 0.0, 10.0],
    ]
    assert _rows(dravelin.study((1000, 1200), 0, _HS, arrangement=40)) == [[1000.0, 0.0, 10.0], [1200.0, 0.0, 10.0]]


def test_a_triple_as_a_range_still_works_with_a_deprecation_warning():
    expected = _rows(dravelin.study(dravelin.Range(1000, 1200, 100), 0, _HS, arrangement=40))
    with pytest.warns(DeprecationWarning, match=r"dravelin.Range\(FROM, TO, STEP\)") as caught:
        rows = _rows(dravelin.study((1000, 1200, 100), 0, _HS, arrangement=40))
    assert rows == expected
    assert caught[0].filename == __file__
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        dravelin.study(dravelin.Range(1000, 1200, 100), 0, _HS, arrangement=40)


@pytest.mark.parametrize(
    "options,error,message",
    [
        ({"point": "bow:1:2:3"}, ValueError,
         "point must name a point other than the bow, which the check always works out, not 'bow:1:2:3'"),
        ({"point": ["a:1:2:3", "a:1:2:3"]}, ValueError, "point must name each point once, not 'a:1:2:3'"),
        ({"point": 3}, TypeError, "point is a str or a list of str"),
        ({"point": b"a:1:2:3"}, TypeError, "point is a str or a list of str"),
        ({"point": ["a:1:2:3", 5]}, TypeError, "point is a str or a list of str"),
        ({"heading": 400}, ValueError, "heading must be a number from 0 to 360 (the wave heading, degrees), not 400"),
        ({"pitch_limit": 2}, ValueError, "pitch_limit sets an operability limit at the site; give scatter too"),
    ],
)
def test_the_motions_options_are_refused_in_the_tables_words(options, error, message):
    d = dravelin.design(1000, 20000, 10, arrangement=40)
    with pytest.raises(error) as raised:
        d.check(**options)
    assert str(raised.value) == message


def test_a_point_as_a_str_or_a_list_is_the_same_point():
    d = dravelin.design(1000, 20000, 10, arrangement=40)
    one = d.check(point="turret:108:0:31")
    listed = d.check(point=["turret:108:0:31"])
    assert one == listed
    assert [p["name"] for p in one["loaded"]["points"]] == ["bow", "turret"]
    assert one["damping_ratio"] is None and d.check(damping=0.05)["damping_ratio"] == 0.05
