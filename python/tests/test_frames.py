"""A study as a notebook reads it: numbers under the fields' names, the
check's exact doubles, the fields' captions and units, labelled curves, and
an API whose options are named."""

import concurrent.futures
import math
import pickle

import numpy as np
import pandas
import pytest

import dravelin

_SITE = "Hs/Tp,8,10,12\n2,120,300,80\n4,20,90,60\n6,0,15,25\n"


@pytest.fixture(scope="module")
def table() -> pandas.DataFrame:
    # Three arrangements, a wave height of 0 m that stops every design at its
    # spectrum, and the check.
    return dravelin.study("900:1100:50", 20000, [10, 0], check=True)


def test_every_numeric_field_is_a_float_under_its_name(table):
    for name in table.columns:
        kind = dravelin.FIELDS.get(name, {}).get("kind")
        if kind == "number":
            assert table[name].dtype == np.float64, name
        elif kind == "yes/no":
            assert table[name].dtype == "boolean", name
    assert table["arrangement"].dtype == np.int64
    assert table["ok"].dtype == bool
    assert not any(name.endswith(("_value", "_text")) for name in table.columns)


def test_the_questions_a_notebook_asks(table):
    complete = table[table.ok]
    assert table.WS.max() == max(dravelin.design(c, 20000, 10, arrangement=a).values["WS"]
                                 for c in (900, 950, 1000, 1050, 1100) for a in (40, 50, 60))
    assert len(table[table.capacity == 1000]) == 6
    assert table[table.capacity == 1000].hs.tolist() == [10.0, 0.0] * 3
    # The stopped designs are missing, not empty texts.
    assert table.WS.isna().sum() == 15 == (~table.ok).sum()
    assert table.error_kind.isna().sum() == 15
    assert complete.error_kind.isna().all() and complete.error_at.isna().all()
    assert table.error_kind[~table.ok].eq("division by zero").all()
    assert len(table.dropna(subset=["WS", "check_strength_utilisation"])) == 15


def test_a_plot_of_two_columns():
    matplotlib = pytest.importorskip("matplotlib")
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    t = dravelin.study(dravelin.Range(900, 1100, 50), 20000, 10, arrangement=40)
    axes = t.plot(x="capacity", y="WS")
    x, y = axes.get_lines()[0].get_data()
    assert list(x) == t.capacity.tolist() and list(y) == t.WS.tolist()
    plt.close("all")


def test_a_utilisation_filter_keeps_only_the_hulls_that_meet_the_rule():
    # Small, heavily loaded hulls whose two-decimal utilisation reads 1.00 on
    # both sides of the rule: the filter on the exact figure must split them.
    t = dravelin.study(dravelin.Range(100, 104, 1), dravelin.Range(170000, 182000, 200), 10, arrangement=40,
                       check=True, texts=True)
    exact = t.check_strength_utilisation
    shown = t.check_strength_utilisation_text.replace("", np.nan).astype(float)
    near = t[shown == 1.0]
    assert (near.check_strength_utilisation > 1).any() and (near.check_strength_utilisation <= 1).any()
    kept = t[exact <= 1]
    assert (kept.check_strength_utilisation <= 1).all()
    # Each kept row's check, made again one design at a time, meets the rule.
    assert len(kept) < len(t[shown <= 1.0])
    for _, row in kept[shown[kept.index] == 1.0].head(5).iterrows():
        d = dravelin.design(row.capacity, row.payload, row.hs, arrangement=int(row.arrangement))
        assert d.check()["strength"]["utilisation"] == row.check_strength_utilisation <= 1


STUDY_DESIGNS = [
    ("1000", "20000", "10", 40, ()),
    ("2500", "35000", "14", 60, ("--tp", "12", "--gamma", "3.3")),
    ("1500", "900", "6", 50, ("--scatter", "SITE", "--kg", "14.5")),
    ("500", "-100000", "10", 40, ()),  # the check stops; the design does not
]


@pytest.mark.parametrize("capacity,payload,hs,variant,extra", STUDY_DESIGNS)
def test_the_study_has_the_checks_doubles_of_the_json(calc, tmp_path, capacity, payload, hs, variant, extra):
    site = tmp_path / "site.csv"
    site.write_text(_SITE, encoding="utf-8")
    extra = tuple(str(site) if a == "SITE" else a for a in extra)
    expected = calc.json(capacity, payload, hs, variant, "--check", *extra)["check"]
    keywords = {a.removeprefix("--").replace("-", "_"): b for a, b in zip(extra[::2], extra[1::2])}
    options = {k: (v if k == "scatter" else float(v)) for k, v in keywords.items()}
    row = dravelin.study(capacity, payload, hs, arrangement=variant, check=True, **options).iloc[0]
    if "error" in expected:
        assert not row.ok and row.check_error_kind == expected["error"]["kind"]
        assert math.isnan(row.check_loaded_draft) and pandas.isna(row.check_loaded_exceeds_max_draft)
        return
    assert row.ok and pandas.isna(row.check_error_kind)
    compared = 0
    for code, field in dravelin.FIELDS.items():
        if code not in row.index or not code.startswith("check_"):
            continue
        part, _, key = code.removeprefix("check_").partition("_")
        if code.startswith("check_site_"):
            condition, _, key = key.partition("_")
            figure = expected["site"][condition][key]
        elif part in ("ballast", "loaded") and key in ("operability", "long_term_heave"):
            figure = expected["site"][part][key]
        elif part in ("ballast", "loaded") and key not in expected[part]:
            # The intact stability's figures stand in the JSON's stability
            # object, a criterion's margin as its value less its limit.
            stability = expected[part]["stability"]
            if key.endswith("_margin"):
                criterion = stability and stability["criteria"][key.removesuffix("_margin")]
                figure = criterion and criterion["value"] - criterion["limit"]
            else:
                figure = stability and stability[key]
        elif part in ("ballast", "loaded", "strength", "tanks"):
            figure = expected[part][key]
        elif part == "site":
            continue
        else:
            figure = expected["sea"][code.removeprefix("check_")]
        got = row[code]
        if figure is None:
            assert math.isnan(got), code
        elif field["kind"] == "yes/no":
            assert bool(got) is figure, code
        elif code.endswith("_margin"):
            assert got == pytest.approx(figure, rel=1e-12, abs=1e-12), code
        else:
            assert got == figure, code
        compared += 1
    assert compared > 40


def test_fields_say_what_each_column_is():
    fields = dravelin.FIELDS
    assert fields["WS"] == {"code": "WS", "caption": "Calculation of Steel (tonnes)", "unit": "tonnes",
                            "meaning": "Steel weight", "kind": "number"}
    assert fields["txtwnl"]["unit"] == "rad/sec" and fields["vBM"]["unit"] == "KN"
    assert fields["Draft2"]["meaning"] == "Loaded draft"
    assert fields["capacity"]["unit"] == "1000 bbls"
    assert fields["check_strength_utilisation"]["unit"] == ""
    assert fields["check_loaded_exceeds_max_draft"]["kind"] == "yes/no"
    assert {"CN40", "CN50", "CN60"} <= set(fields)
    # Every numeric column of a study with the check and a site is a field.
    t = dravelin.study(1000, 20000, 10, check=True, scatter=_SITE)
    loose = [c for c in t.columns if c not in fields and c not in ("arrangement", "ok") and "error" not in c]
    assert loose == []
    for code in ("MDD1", "Draft2", "txtwnl", "vBM"):
        assert code in dravelin.__doc__ or code in repr(dravelin.FIELDS)


def test_attrs_carry_units_version_and_inputs():
    t = dravelin.study(dravelin.Range(1000, 1100, 50), 20000, 10, arrangement=40, check=True, tp=12.0)
    assert t.attrs["units"]["WS"] == "tonnes" and t.attrs["units"]["capacity"] == "1000 bbls"
    assert t.attrs["units"]["check_loaded_significant_heave"] == "m"
    assert isinstance(t.attrs["version"], str) and t.attrs["version"]
    inputs = t.attrs["inputs"]
    assert inputs["capacity"] == dravelin.Range(1000, 1100, 50) and inputs["payload"] == 20000
    assert inputs["arrangement"] == [40] and inputs["check"] is True and inputs["tp"] == 12.0
    listed = dravelin.study(pandas.Series([1000, 1100]), np.array([900]), 10, arrangement=40).attrs["inputs"]
    assert (listed["capacity"], listed["payload"], listed["hs"]) == ([1000, 1100], [900], 10)


def test_texts_only_when_asked_and_under_their_own_names():
    t = dravelin.study(1000, 20000, 10, arrangement=40, check=True, texts=True)
    assert t.WS_text.tolist() == [dravelin.design(1000, 20000, 10, arrangement=40).fields["WS"]]
    assert t.WS.tolist() == [36375.34]
    assert t.check_loaded_exceeds_max_draft_text.tolist() == ["no"]
    assert t.check_loaded_exceeds_max_draft.tolist() == [False]
    assert "error_kind_text" not in t
    plain = dravelin.study(1000, 20000, 10, arrangement=40, check=True)
    pandas.testing.assert_frame_equal(t[plain.columns], plain)


def test_a_multiindex_on_the_inputs():
    t = dravelin.study([1000, 1100], 20000, [8, 10], arrangement=(40, 60), index=True)
    assert t.index.names == ["arrangement", "capacity", "payload", "hs"]
    assert t.loc[(60, 1100.0, 20000.0, 8.0), "WS"] == dravelin.design(1100, 20000, 8, arrangement=60).values["WS"]
    assert "capacity" not in t.columns
    with pytest.raises(ValueError, match="index=True"):
        dravelin.study(1000, 20000, 10, index=True, frame=False)


def test_one_name_for_one_or_several_arrangements():
    one = dravelin.study(1000, 20000, 10, arrangement=50)
    assert one.arrangement.tolist() == [50]
    several = dravelin.study(1000, 20000, 10, arrangement=[40, 60])
    assert several.arrangement.tolist() == [40, 60]
    for given in (np.array([40, 60]), pandas.Series([40, 60])):
        pandas.testing.assert_frame_equal(dravelin.study(1000, 20000, 10, arrangement=given), several)
    with pytest.warns(DeprecationWarning, match="arrangement="):
        old = dravelin.study(1000, 20000, 10, arrangements=[40, 60])
    pandas.testing.assert_frame_equal(old, several)


def test_values_as_series_and_arrays():
    capacities = pandas.Series([1000, 1100])
    by_series = dravelin.study(capacities, np.array([20000.0]), 10, arrangement=40)
    assert by_series.capacity.tolist() == [1000.0, 1100.0] and by_series.payload.tolist() == [20000.0] * 2
    # A value taken from a frame is a numpy number, which is a number too.
    d = dravelin.design(by_series.capacity[1], by_series.payload[1], np.int64(10), arrangement=np.int64(40))
    assert d.values["WS"] == by_series.WS[1]


@pytest.mark.parametrize(
    "call",
    [
        # What a type checker refuses too.
        lambda: dravelin.design(1000, 20000, 10, 40),  # type: ignore[misc]
        lambda: dravelin.design(1000, 20000, 10, 40, "de_DE"),  # type: ignore[misc]
        lambda: dravelin.study(1000, 20000, 10, 40),  # type: ignore[call-overload]
        lambda: dravelin.study(1000, 20000, 10, 40, True),  # type: ignore[call-overload]
        lambda: dravelin.design(1000, 20000, 10, arrangement=40).check(0.1),  # type: ignore[misc]
    ],
)
def test_everything_after_the_three_inputs_is_keyword_only(call):
    with pytest.raises(TypeError, match="positional argument"):
        call()


def test_a_design_is_picklable_and_comes_back_the_same():
    for d in (dravelin.design(1000.5, 20000, 10, arrangement=60),
              dravelin.design("1000,5", "20.000", 10, arrangement=40, locale="de_DE")):
        again = pickle.loads(pickle.dumps(d))
        assert (again.arrangement, again.inputs, again.fields, again.values) == (d.arrangement, d.inputs, d.fields,
                                                                               d.values)
        assert again.heave.tolist() == d.heave.tolist()
        assert again.check() == d.check()


def test_curves_on_their_frequencies_with_units():
    d = dravelin.design(1000, 20000, 10, arrangement=40)
    c = d.curves()
    assert c.index.name == "omega" and c.index.tolist() == d.frequency.tolist()
    assert list(c.columns) == ["freq", "spectrum", "force", "heave"]
    assert c.freq.tolist() == (d.frequency / (2 * math.pi)).tolist()
    assert c.heave.tolist() == d.heave.tolist() and c.spectrum.tolist() == d.spectrum.tolist()
    assert c.attrs["units"] == {"omega": "rad/s", "freq": "Hz", "spectrum": "m^2 s", "force": "kN", "heave": "m"}


def test_the_checks_curves_and_the_sites_sea_states():
    d = dravelin.design(1000, 20000, 10, arrangement=40)
    c = d.check_curves(tp=12.0)
    check = d.check(tp=12.0)
    assert c.index.name == "omega" and c.index.is_monotonic_increasing and c.index[0] > 0
    assert {"sea", "ballast_heave_rao", "loaded_heave_response", "loaded_pitch_rao", "ballast_pitch_response"} <= set(c)
    assert c.attrs["units"]["loaded_heave_rao"] == "m/m" and c.attrs["units"]["ballast_pitch_rao"] == "deg/m"
    # The response spectrum is RAO^2 S, at every frequency.
    assert np.allclose(c.loaded_heave_response, c.loaded_heave_rao**2 * c.sea, rtol=1e-12, atol=0)
    # The sea peaks at the check's peak frequency, within a step.
    peak = c.sea.idxmax()
    assert abs(peak - check["sea"]["peak_frequency"]) <= c.index[1] - c.index[0]

    states = d.sea_states(scatter=_SITE, heave_limit=1.0)
    assert states.index.names == ["hs", "tp"] and len(states) == 9
    assert states.loc[(4.0, 10.0), "occurrence"] == 90
    site = d.check(scatter=_SITE, heave_limit=1.0)["site"]["loaded"]
    occurring = states[states.occurrence > 0]
    assert occurring.loaded_significant_heave.max() == site["worst_significant_heave"]
    within = occurring.occurrence[occurring.loaded_significant_heave <= 1.0].sum() / occurring.occurrence.sum()
    assert within == pytest.approx(site["operability"], rel=1e-12)
    assert states.attrs["units"]["loaded_significant_heave"] == "m"


def test_curves_as_xarray_on_the_same_coordinates():
    pytest.importorskip("xarray")
    d = dravelin.design(1000, 20000, 10, arrangement=40)
    ds = d.to_xarray()
    assert list(ds.dims) == ["omega"]
    assert ds.omega.values.tolist() == d.frequency.tolist()
    assert ds.freq.values.tolist() == d.curves().freq.tolist() and ds.freq.dims == ("omega",)
    assert ds.heave.attrs["units"] == "m" and ds.omega.attrs["units"] == "rad/s"
    checked = dravelin.to_xarray(d.check_curves())
    assert checked.loaded_heave_rao.attrs["units"] == "m/m"


def test_bad_options_of_the_curves_are_the_checks_errors():
    d = dravelin.design(1000, 20000, 10, arrangement=40)
    with pytest.raises(ValueError, match="damping"):
        d.check_curves(damping=1)
    with pytest.raises(dravelin.ScatterError):
        d.sea_states(scatter="Hs/Tp,8\n2,x\n")
    with pytest.raises(dravelin.CalculationError):
        dravelin.design(500, -100000, 10, arrangement=40).check_curves()


def test_designs_and_checks_from_many_threads_are_those_of_one():
    inputs = [(c, p, 10, a) for c in (800, 1000, 1200) for p in (900, 20000) for a in (40, 50, 60)]

    def one(args):
        c, p, h, a = args
        d = dravelin.design(c, p, h, arrangement=a)
        return d.fields, d.check()

    alone = [one(args) for args in inputs]
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        together = list(pool.map(one, inputs * 4))
    assert together == alone * 4


def test_the_type_hints_take_a_plain_int_and_type_the_check():
    # mypy reads this test too: a plain int is an arrangement, and the
    # check's parts are typed down to their figures.
    def utilisation(arrangement: int) -> float | None:
        strength = dravelin.design(1000, 20000, 10, arrangement=arrangement).check()["strength"]
        return None if strength is None else strength["utilisation"]

    def heave(arrangement: int) -> float:
        return dravelin.design(1000, 20000, 10, arrangement=arrangement).check()["loaded"]["significant_heave"]

    for arrangement in (40, 50, 60):
        row = dravelin.study(1000, 20000, 10, arrangement=arrangement, check=True).iloc[0]
        assert utilisation(arrangement) == row.check_strength_utilisation
        assert heave(arrangement) == row.check_loaded_significant_heave
