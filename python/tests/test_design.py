"""dravelin.design() against dravelin-calc --json, text for text."""

import math

import numpy as np
import pytest

import dravelin

# Designs of the three arrangements as a user gives them: numbers, texts with
# blanks, group separators and exponents, a wave height whose spectrum takes
# the even whole metre, a negative payload.
DESIGNS = [
    (1000, 20000, 10, 40),
    (500, 900, 10, 40),
    ("1,000", " 12 ", "1e1", 50),
    (873.45665, 900, 2.5, 50),
    (2000.5, 35000, 14, 60),
    (500, -900, 3.5, 60),
    ("1e3", "2E4", ".5e1", 60),
]


def _texts(capacity, payload, hs, decimal="."):
    return [dravelin.number_text(v, decimal) for v in (capacity, payload, hs)]


@pytest.mark.parametrize("capacity,payload,hs,variant", DESIGNS)
def test_design_agrees_with_the_json(calc, capacity, payload, hs, variant):
    expected = calc.json(*_texts(capacity, payload, hs), variant, "--check")
    d = dravelin.design(capacity, payload, hs, arrangement=variant)

    assert d.arrangement == expected["variant"]
    assert list(d.fields.items()) == list(expected["fields"].items())
    for name, text in expected["fields"].items():
        assert d.values[name] == float(text.replace(",", ""))
    for curve in ("spectrum", "force", "heave"):
        assert getattr(d, curve).tolist() == [float(t) for t in expected[curve]]
    assert d.check() == expected["check"]


def test_curves_lie_on_the_sweep_frequencies():
    d = dravelin.design(1000, 20000, 10, arrangement=40)
    omega, step = 0.0, 0.005
    expected = []
    for _ in range(300):
        omega += step  # a running sum, as the curves were computed on it
        expected.append(omega)
    assert d.frequency.tolist() == expected
    assert d.frequency.shape == d.spectrum.shape == d.force.shape == d.heave.shape == (300,)


def test_damping_is_the_check_option(calc):
    expected = calc.json("1000", "20000", "10", 40, "--check", "--damping", "0.1")
    assert dravelin.design(1000, 20000, 10, arrangement=40).check(damping=0.1) == expected["check"]
    for bad in (0, 1, -0.5, 1.5):
        with pytest.raises(ValueError, match="damping"):
            dravelin.design(1000, 20000, 10, arrangement=40).check(damping=bad)


@pytest.mark.parametrize("locale", ["de_DE", "de_DE.UTF-8", (",", ".")])
def test_a_comma_decimal_locale_agrees_with_calc_locale(calc, locale):
    expected = calc.json("1000,5", "20.000", "10", 60, "--locale", "de_DE", "--check")
    for capacity in ("1000,5", 1000.5):
        d = dravelin.design(capacity, "20.000", 10, arrangement=60, locale=locale)
        assert d.inputs["capacity"] == "1000,5"
        assert d.fields == expected["fields"]
        assert d.values["WS"] == float(expected["fields"]["WS"].replace(".", "").replace(",", "."))
        assert d.check() == expected["check"]


def test_separators_of_other_locales_agree_with_calc(calc):
    for name in ("fr_FR", "de_CH", "sv_SE", "en_US"):
        expected = calc.json("1000000", "1", "1", 40, "--locale", name)
        assert dravelin.design(1000000, 1, 1, arrangement=40, locale=name).fields == expected["fields"], name


def test_unknown_locale_and_bad_separators():
    with pytest.raises(ValueError, match="unknown locale"):
        dravelin.design(1000, 1, 1, arrangement=40, locale="xx_YY")
    with pytest.raises(ValueError):
        dravelin.design(1000, 1, 1, arrangement=40, locale=(",", ","))
    with pytest.raises(TypeError):
        dravelin.design(1000, 1, 1, arrangement=40, locale=42)


NUMBER_TEXTS = [
    (1000, "1000"),
    (-3, "-3"),
    (np.int32(7), "7"),
    (1000.0, "1000"),
    (1000.5, "1000.5"),
    (0.1, "0.1"),
    (0.1 + 0.2, "0.30000000000000004"),
    (-0.0, "-0"),
    (1e-05, "0.00001"),
    (1e20, "100000000000000000000"),
    (2.5e-7, "0.00000025"),
    (np.float64(873.45665), "873.45665"),
    ("1,000.5 ", "1,000.5 "),
]


@pytest.mark.parametrize("value,text", NUMBER_TEXTS)
def test_number_text(value, text):
    assert dravelin.number_text(value) == text


def test_number_text_under_a_comma_and_refusals():
    assert dravelin.number_text(1000.5, ",") == "1000,5"
    assert dravelin.number_text(1000, ",") == "1000"
    with pytest.raises(TypeError):
        dravelin.number_text(True)
    with pytest.raises(TypeError):
        dravelin.number_text(None)


def test_numbers_are_read_as_calc_reads_their_text(calc):
    # A float goes over as its shortest text, and that text is read with four
    # decimals, a tie to even: 873.45665 and 873.45675 round apart.
    for value in (873.45665, 873.45675, 1000.00005, 1e3):
        expected = calc.json(dravelin.number_text(value), "900", "10", 40)
        assert dravelin.design(value, 900, 10, arrangement=40).fields == expected["fields"]


def test_arrangements_say_what_their_results_window_says():
    assert dravelin.ARRANGEMENTS == {
        40: "Cubic Number 40% Forward accommondation,Internal turret",
        50: "Cubic Number 50% Aft accommondation,Internal turret",
        60: "Cubic Number 60% Aft accommondation,external mooring",
    }


NOT_A_NUMBER = [
    (("", "", ""), "capacity", "Oil Storage Capasity"),
    (("500", "abc", "10"), "payload", "Payload"),
    (("500", "900", "abc"), "hs", "Wave amplitude (Hs)"),
    (("12a", "abc", "x"), "capacity", "Oil Storage Capasity"),
    ((float("nan"), 900, 10), "capacity", "Oil Storage Capasity"),
    ((500, float("inf"), 10), "payload", "Payload"),
    (("500", "900", "1,0,,0"), "hs", "Wave amplitude (Hs)"),
]


@pytest.mark.parametrize("inputs,name,caption", NOT_A_NUMBER)
def test_not_a_number_names_the_first_input_that_fails(calc, inputs, name, caption):
    with pytest.raises(ValueError, match="Not a Number!") as raised:
        dravelin.design(*inputs, arrangement=40)
    assert isinstance(raised.value, dravelin.InputError)
    assert raised.value.input == name
    assert raised.value.caption == caption
    assert caption in str(raised.value)
    if all(isinstance(v, str) for v in inputs):
        done = calc.run("--capacity", inputs[0], "--payload", inputs[1], "--hs", inputs[2], "--variant", "40")
        assert done.returncode == 2
        assert done.stderr == "Not a Number! --" + ("capacity" if name == "capacity" else name) + "\n"


STOPS = [
    ("0", "0", "0", 40),        # the spectrum of 0 m divides by zero
    ("0", "900", "10", 50),     # a hull of no size
    ("1e15", "900", "10", 40),  # beyond the decimal model
    ("500", "900", "1e10", 60),  # beyond the spectrum's whole metres
]


@pytest.mark.parametrize("capacity,payload,hs,variant", STOPS)
def test_a_stopped_design_is_a_calculation_error_as_the_json_says(calc, capacity, payload, hs, variant):
    expected = calc.json(capacity, payload, hs, variant, "--check")
    assert expected["error"] is not None
    with pytest.raises(dravelin.CalculationError) as raised:
        dravelin.design(capacity, payload, hs, arrangement=variant)
    assert raised.value.kind == expected["error"]["kind"]
    assert raised.value.at == expected["error"]["at"]
    assert isinstance(raised.value, ArithmeticError)


def test_a_stopped_check_is_a_calculation_error(calc):
    # A strongly negative payload gives the check a negative mass, while the
    # design itself completes.
    expected = calc.json("500", "-100000", "10", 40, "--check")
    assert expected["error"] is None and "error" in expected["check"]
    d = dravelin.design(500, -100000, 10, arrangement=40)
    with pytest.raises(dravelin.CalculationError) as raised:
        d.check()
    assert raised.value.kind == expected["check"]["error"]["kind"]
    assert raised.value.at == expected["check"]["error"]["at"]


@pytest.mark.parametrize("arrangement,error", [(45, ValueError), (True, TypeError), ("40", TypeError), (40.0, TypeError)])
def test_the_arrangement_is_40_50_or_60(arrangement, error):
    with pytest.raises(error):
        dravelin.design(1000, 1, 1, arrangement=arrangement)


def test_help_and_type_hints_are_there():
    assert "Not a Number!" in dravelin.design.__doc__
    assert "DataFrame" in dravelin.study.__doc__
    stub = (pathlib_of(dravelin) / "__init__.pyi").read_text()
    for name in dravelin.__all__:
        assert name in stub, name
    assert (pathlib_of(dravelin) / "py.typed").exists()


def pathlib_of(module):
    import pathlib

    return pathlib.Path(module.__file__).parent


def test_the_values_are_the_shown_values():
    d = dravelin.design(500, 900, 10, arrangement=40)
    for name, text in d.fields.items():
        assert math.isclose(d.values[name], float(text.replace(",", "")), rel_tol=0, abs_tol=0)


def test_the_module_docstring_examples_hold():
    import doctest

    failed, attempted = doctest.testmod(dravelin)
    assert attempted > 0 and failed == 0
