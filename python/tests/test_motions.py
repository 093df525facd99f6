"""The check's roll curves and the motions of the points on the hull, against
dravelin-calc --check --json and Design.check()."""

import math

import numpy as np
import pytest

import dravelin

_ROLL = ["ballast_roll_rao", "ballast_roll_response", "loaded_roll_rao", "loaded_roll_response"]


@pytest.fixture(scope="module")
def rolling():
    """Cubic 50, 1,300 kbbl: both conditions roll."""
    return dravelin.design(1300, 20000, 10, arrangement=50)


@pytest.fixture(scope="module")
def lolling():
    """Cubic 60, 500 kbbl: the loaded condition's fluid GM is below 0."""
    return dravelin.design(500, 20000, 10, arrangement=60)


def test_the_roll_columns_lie_on_the_heave_axis_with_their_units(rolling):
    c = rolling.check_curves(heading=90)
    assert {*_ROLL} <= set(c)
    assert list(c.columns[-6:]) == ["loaded_heave_rao", "loaded_heave_response", "loaded_pitch_rao",
                                    "loaded_pitch_response", "loaded_roll_rao", "loaded_roll_response"]
    units = c.attrs["units"]
    assert units["ballast_roll_rao"] == "deg/m" and units["loaded_roll_response"] == "deg^2 s"
    # The response spectrum is RAO^2 S, at every frequency.
    for condition in ("ballast", "loaded"):
        rao = c[f"{condition}_roll_rao"]
        assert np.allclose(c[f"{condition}_roll_response"], rao**2 * c.sea, rtol=1e-12, atol=0)
    assert dravelin.to_xarray(c).ballast_roll_rao.attrs["units"] == "deg/m"


@pytest.mark.parametrize("heading, rolls", [(180, False), (0, False), (90, True), (135, True), (270, True)])
def test_roll_is_nought_where_the_heading_sets_up_no_roll_moment(rolling, heading, rolls):
    c = rolling.check_curves(heading=heading)
    for condition in ("ballast", "loaded"):
        rao = c[f"{condition}_roll_rao"].to_numpy()
        assert np.isfinite(rao).all()
        if rolls:
            assert (rao > 0).all(), condition
            # Long waves tilt the hull with their slope: RAO4 -> k |sin beta|.
            k = c.index[0] ** 2 / 9.81
            slope = math.degrees(k * abs(math.sin(math.radians(heading))))
            assert rao[0] == pytest.approx(slope, rel=0.01)
        else:
            assert (rao == 0).all(), condition


@pytest.mark.parametrize("variant, capacity, heading", [(50, 1300, 90), (40, 2000, 135), (60, 500, 90)])
def test_the_roll_is_the_jsons_at_the_grid_points_both_show(calc, variant, capacity, heading):
    expected = calc.json(str(capacity), "20000", "10", variant, "--check", "--curves", "--heading", str(heading))
    curves = expected["check"]["curves"]
    frame = dravelin.design(capacity, 20000, 10, arrangement=variant).check_curves(heading=heading)
    # Both axes step through whole thousandths of a rad/s: the JSON's every
    # 0.01 up to 5 rad/s, the frame's every 0.005 over the check's sea.
    at = {round(w * 1000): i for i, w in enumerate(frame.index)}
    shared = [(j, at[round(w * 1000)]) for j, w in enumerate(curves["omega"]) if round(w * 1000) in at]
    assert len(shared) == min(len(curves["omega"]), len(frame) // 2)
    for condition in ("ballast", "loaded"):
        rao = frame[f"{condition}_roll_rao"].to_numpy()
        amplitude = curves[condition]["roll_amplitude"]
        if amplitude is None:
            assert np.isnan(rao).all()
            continue
        json_rao = np.array([amplitude[j] for j, _ in shared])
        assert np.allclose(rao[[i for _, i in shared]], json_rao, rtol=1e-12, atol=1e-300)


def test_a_condition_without_roll_has_nan_roll_columns(lolling):
    check = lolling.check(heading=90)
    assert check["loaded"]["gm_fluid"] < 0 and check["loaded"]["significant_roll"] is None
    assert check["ballast"]["gm_fluid"] > 0
    c = lolling.check_curves(heading=90)
    assert c.loaded_roll_rao.isna().all() and c.loaded_roll_response.isna().all()
    assert c.ballast_roll_rao.notna().all() and (c.ballast_roll_rao > 0).all()
    # The heave and pitch of the lolling condition are there as ever.
    assert c.loaded_heave_rao.notna().all() and c.loaded_pitch_rao.notna().all()


def test_roll_reaches_over_a_short_sea_beyond_the_checks_grid(rolling):
    # A Tp of 3 s spreads the sea to 7 rad/s, past the 5 rad/s of the grid
    # the check's figures are summed on: the curves still have a roll there.
    c = rolling.check_curves(heading=90, tp=3.0)
    assert c.index[-1] > 5.0
    for name in _ROLL:
        assert np.isfinite(c[name]).all() and (c[name] >= 0).all(), name


def _as_points(figures: dict) -> list[tuple]:
    """A condition's points of check() as rows of the frame, None as NaN."""
    names = ["x", "y", "z", "significant_vertical_motion", "significant_vertical_acceleration",
             "max_vertical_acceleration_3h", "significant_relative_motion", "green_water_per_hour"]
    return [tuple(math.nan if p[n] is None else p[n] for n in names) for p in figures["points"]]


@pytest.mark.parametrize("design_name, options", [
    ("rolling", {}),
    ("rolling", {"heading": 90, "point": ["turret:108:0:31", "crane:-20:15:35"]}),
    ("lolling", {"heading": 90, "point": "crane:-20:15:35", "damping": 0.05}),
])
def test_points_are_the_checks_points(request, design_name, options):
    design = request.getfixturevalue(design_name)
    points = design.points(**options)
    check = design.check(**options)
    assert points.index.names == ["condition", "point"]
    given = options.get("point", [])
    names = ["bow", *(p.split(":")[0] for p in ([given] if isinstance(given, str) else given))]
    assert points.index.tolist() == [(c, n) for c in ("ballast", "loaded") for n in names]
    for condition in ("ballast", "loaded"):
        # The very doubles of check(), NaN where it has None.
        np.testing.assert_array_equal(points.loc[condition].to_numpy(), np.array(_as_points(check[condition])))
    assert (points.dtypes == np.float64).all()
    assert points.attrs["units"]["significant_vertical_acceleration"] == "m/s^2"
    assert points.attrs["units"]["x"] == "m" and points.attrs["units"]["green_water_per_hour"] == "per hour"


def test_a_point_off_the_centreline_has_no_motion_without_roll(lolling):
    points = lolling.points(heading=90, point="crane:-20:15:35")
    assert points.loc[("loaded", "crane")].iloc[3:].isna().all()
    assert points.loc[("loaded", "crane"), ["x", "y", "z"]].tolist() == [-20.0, 15.0, 35.0]
    assert points.loc[("ballast", "crane")].notna().all()
    # The bow lies on the centreline, and moves with heave and pitch alone.
    assert points.loc[("loaded", "bow")].notna().all()


def test_points_refuse_what_check_refuses(rolling):
    with pytest.raises(ValueError, match="damping"):
        rolling.points(damping=1)
    with pytest.raises(TypeError):
        rolling.points(nonsense=1)
    with pytest.raises(dravelin.CalculationError):
        dravelin.design(500, -100000, 10, arrangement=40).points()
