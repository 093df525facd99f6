"""Dravelin: the preliminary design of an FPSO hull, from Python.

The exact design chain of Dravelin's windows and of ``dravelin-calc``, as
Python objects and numpy arrays::

    >>> import dravelin
    >>> d = dravelin.design(1000, 20000, 10, arrangement=40)
    >>> d.fields["WS"]
    '36,375.34'
    >>> d.values["LBP"]
    267.98
    >>> dravelin.FIELDS["MDD1"]["caption"], dravelin.FIELDS["MDD1"]["unit"]
    ('Maximum Design Draught (m)', 'm')
    >>> round(d.check()["loaded"]["significant_heave"], 3)
    2.027
    >>> round(d.check(damping=0.05)["loaded"]["significant_heave"], 3)
    3.195

``design()`` computes one design as one press of a variant button,
``study()`` every combination of ranges of the inputs, on all cores.

Inputs are what a user types: a text is handed over as it is; an ``int`` or
``float`` becomes its plain decimal text first (see ``number_text``), so that
``design(1000.5, ...)`` is exactly ``dravelin-calc --capacity 1000.5``.
Everything after the three inputs is given by keyword.

Threads: ``design()``, ``Design.check()`` and ``study()`` release the GIL
while they compute, so calls from several threads run in parallel; a
``Design`` is never changed after it is made and may be shared between
threads and pickled.
"""

from __future__ import annotations

import decimal as _decimal
import math as _math
import numbers as _numbers
import os as _os
import warnings as _warnings
from collections.abc import Sequence as _Sequence
from collections.abc import Sequence

import numpy as _np

try:
    from . import _core
except ImportError as _error:
    from ._extension import explain as _explain

    raise _explain(_error, _os.path.dirname(__file__)) from None
from ._version import __version__

__all__ = [
    "ARRANGEMENTS",
    "CalculationError",
    "Design",
    "FIELDS",
    "InputError",
    "LOCALES",
    "Range",
    "ScatterError",
    "check_options",
    "design",
    "number_text",
    "separators",
    "study",
    "to_xarray",
]

#: The three hull arrangements, by the percentage of their cubic number, and
#: what each is, as its results window says it.
ARRANGEMENTS: dict[int, str] = _core.arrangements()

# The three inputs, from the core's table: the keyword, the main window's
# label of the box, and dravelin-calc's option.
_INPUTS: tuple[tuple[str, str, str], ...] = _core.design_inputs()


def _field_table() -> dict[str, dict[str, str]]:
    return {row["code"]: row for row in _core.fields()}


#: What each number of a design and a study is, from the core's tables, by
#: its code: the three inputs, the results window's fields and every figure
#: of the design check. Each is a dict of "code" ("MDD1"), "caption" (the
#: window's label, "Maximum Design Draught (m)"), "unit" ("m"; empty for a
#: ratio), "meaning" (in words, "Maximum design draught") and "kind"
#: ("number" or "yes/no").
FIELDS: dict[str, dict[str, str]] = _field_table()

_NBSP = "\u00a0"
_NNBSP = "\u202f"
_APOSTROPHE = "\u2019"

#: Decimal and group separators of the locale names ``locale=`` knows, as
#: ``dravelin-calc --locale`` has them from Qt. The module links no Qt and
#: does not touch the process's C locale, so the pairs are a table; any
#: other pair is given as ``locale=(decimal, group)``.
LOCALES = {
    "C": (".", ","),
    "POSIX": (".", ","),
    "en_US": (".", ","),
    "en_GB": (".", ","),
    "en_AU": (".", ","),
    "en_CA": (".", ","),
    "en_IN": (".", ","),
    "hi_IN": (".", ","),
    "ja_JP": (".", ","),
    "zh_CN": (".", ","),
    "ko_KR": (".", ","),
    "de_DE": (",", "."),
    "it_IT": (",", "."),
    "es_ES": (",", "."),
    "pt_BR": (",", "."),
    "nl_NL": (",", "."),
    "da_DK": (",", "."),
    "de_AT": (",", _NBSP),
    "fr_CA": (",", _NBSP),
    "nb_NO": (",", _NBSP),
    "sv_SE": (",", _NBSP),
    "fi_FI": (",", _NBSP),
    "pl_PL": (",", _NBSP),
    "ru_RU": (",", _NBSP),
    "fr_FR": (",", _NNBSP),
    "de_CH": (".", _APOSTROPHE),
}


class InputError(ValueError):
    """An input that is not a number, as the main window's "Not a Number!".

    ``input`` is the keyword ("capacity", "payload" or "hs"), ``caption`` the
    window's label of the box ("Oil Storage Capasity", "Payload",
    "Wave amplitude (Hs)").
    """

    def __init__(self, input: str, caption: str, text: str | None = None):
        message = f"Not a Number! {caption} ({input})"
        if text is not None:
            message += f": {text!r}"
        super().__init__(message)
        self.input = input
        self.caption = caption
        self.text = text


class CalculationError(ArithmeticError):
    """A design, or its check, stopped by an arithmetic error.

    ``kind`` is one of "overflow", "division by zero", "invalid argument",
    "type mismatch" (dravelin-calc's ``error.kind``), ``at`` what was being
    computed ("the steel weight", "the heave amplitude at point 12"), and
    ``operation`` the operation that failed ("0 / 0").
    """

    def __init__(self, kind: str, at: str, operation: str = ""):
        text = kind
        if at:
            text += " while computing " + at
        if operation:
            text += " (" + operation + ")"
        super().__init__(text)
        self.kind = kind
        self.at = at
        self.operation = operation


class ScatterError(ValueError):
    """A scatter diagram that does not read, as the check's reader says it.

    ``line`` and ``column`` are 1-based, 0 where the fault is the whole
    file's or table's (a file that cannot be read, no occurrence at all) or,
    for the column, the whole line's (a row of the wrong length); the message
    names the place: "line 4, column 3: expected an occurrence (a number),
    found "x"".
    """

    def __init__(self, line: int, column: int, message: str):
        super().__init__(message)
        self.line = line
        self.column = column


def _raise_not_a_number(index: int) -> None:
    name, caption, _ = _INPUTS[index]
    raise InputError(name, caption)


def separators(locale=None) -> tuple[str, str]:
    """The (decimal, group) separators of ``locale``.

    None is "." and "," (dravelin-calc without --locale); a name of
    ``LOCALES`` ("de_DE", "de_DE.UTF-8" too); or a (decimal, group) pair.
    """
    if locale is None:
        return (".", ",")
    if isinstance(locale, str):
        name = locale.split(".", 1)[0].split("@", 1)[0]
        try:
            return LOCALES[name]
        except KeyError:
            raise ValueError(
                f"unknown locale {locale!r}: give one of dravelin.LOCALES or the pair (decimal, group)"
            ) from None
    try:
        decimal_sep, group_sep = locale
    except (TypeError, ValueError):
        raise TypeError("locale must be None, a locale name or a (decimal, group) pair") from None
    if not isinstance(decimal_sep, str) or not isinstance(group_sep, str):
        raise TypeError("the separators must be texts")
    if len(decimal_sep) != 1 or len(group_sep) > 1 or decimal_sep == group_sep or decimal_sep.isdigit():
        raise ValueError("the decimal separator is one character, the group separator one or none, and they differ")
    return (decimal_sep, group_sep)


def number_text(value, decimal: str = ".") -> str:
    """The text a number is handed over as, as a user would type it.

    - ``str``: as it stands (the numeric test decides);
    - ``int`` (and numpy integers): its decimal digits, "-" for a negative;
    - ``float`` (and numpy floats, ``decimal.Decimal``): the shortest decimal
      that reads back as the same double (Python's ``repr``), written without
      an exponent and without a trailing ".0", with ``decimal`` as its
      decimal separator: 1000.0 -> "1000", 0.1 -> "0.1", 1e-05 -> "0.00001",
      1e+20 -> "100000000000000000000".

    NaN and infinities are no number (InputError from design()); ``bool`` is
    refused, since True is no capacity.
    """
    if isinstance(value, str):
        return value
    if isinstance(value, (bool, _np.bool_)):
        raise TypeError("a bool is no design input")
    if isinstance(value, _numbers.Integral):
        return str(int(value))
    if isinstance(value, _decimal.Decimal):
        if not value.is_finite():
            raise _NotFinite
        text = format(value, "f")
    elif isinstance(value, _numbers.Real):
        number = float(value)
        if not _math.isfinite(number):
            raise _NotFinite
        text = repr(number)
        if "e" in text or "E" in text:
            text = format(_decimal.Decimal(text), "f")
    else:
        raise TypeError(f"a design input is a number or a text, not {type(value).__name__}")
    if "." in text:
        whole, fraction = text.split(".", 1)
        fraction = fraction.rstrip("0")
        text = whole + (decimal + fraction if fraction else "")
    return text


class _NotFinite(Exception):
    pass


def _input_text(value, index: int, decimal: str) -> str:
    try:
        return number_text(value, decimal)
    except _NotFinite:
        name, caption, _ = _INPUTS[index]
        raise InputError(name, caption, repr(value)) from None


def _arrangement(arrangement) -> int:
    if isinstance(arrangement, (bool, _np.bool_)) or not isinstance(arrangement, _numbers.Integral):
        raise TypeError("the arrangement is 40, 50 or 60")
    if int(arrangement) not in ARRANGEMENTS:
        raise ValueError(f"the arrangement must be 40, 50 or 60, not {arrangement}")
    return int(arrangement)


def check_options() -> list[dict]:
    """The check's options as the core's table holds them, one dict each:
    "keyword" (of ``Design.check`` and ``study``), "flag" (dravelin-calc's),
    "label" (the check window's), "unit", "kind" ("number", "file" or
    "text", a str such as a point's "turret:108:0:31"), "repeatable" (a
    text option that takes a list of str too),
    "default" (None: the check's own choice), "low", "low_end", "high",
    "high_end" (an end "open", "closed" or "none"), "whole_number" (only
    whole numbers within the range, a count), "range" (in words),
    "needs_check", "needs_one_of" and "rules_out" (keywords)."""
    return _core.check_options()


def _scatter(scatter):
    """The core's scatter diagram of a path or a CSV text; ScatterError if
    it does not read."""
    if isinstance(scatter, _core.Scatter):
        return scatter
    if isinstance(scatter, str) and ("\n" in scatter or "\r" in scatter):
        # A text read with errors="surrogateescape" holds its bytes as they were.
        read = _core.read_scatter_text(scatter.encode("utf-8", "surrogateescape"))
    elif isinstance(scatter, (str, bytes, _os.PathLike)):
        # The name in the system's bytes, as open() takes it: a name that is
        # not UTF-8 is found, and a NUL, which would end the name early, is
        # refused as open() refuses it.
        path = _os.fsencode(_os.fspath(scatter))
        if b"\0" in path:
            raise ValueError("embedded null byte")
        read = _core.read_scatter_path(path)
    else:
        raise TypeError("scatter is the path of a scatter diagram's CSV file or its text")
    if isinstance(read, tuple):
        raise ScatterError(*read)
    return read


def _option_number(value, keyword: str):
    """A number option's value as a float; its range is the core's to judge."""
    if isinstance(value, (bool, _np.bool_)) or not isinstance(value, _numbers.Real):
        raise TypeError(f"{keyword} is a number")
    return float(value)


def _check_options(given: dict, check: bool = True) -> tuple:
    """The check's options as the core takes them, (damping, scatter,
    values), ``values`` the number options given by keyword, each applied
    by its row of the core's table; each is tested by the core's table of the
    check's options, the rows dravelin-calc reads its flags from, and worded
    as it words them with the keywords for the flags. ``given`` maps a
    keyword to its value, None for one not given; ``check`` says whether the
    design check is asked for. An option that would change nothing is
    refused rather than ignored, so that gamma without a sea state to shape,
    say, is not taken silently for the textbook sea, nor tp in a study
    without the check."""
    rows = _core.check_options()
    known = {row["keyword"] for row in rows}
    for keyword in given:
        if keyword not in known:
            raise TypeError(f"unexpected keyword argument {keyword!r}")
    problem = _core.check_option_problem([k for k, v in given.items() if v is not None], check)
    if problem is not None:
        raise ValueError(problem)
    values = {}
    for row in rows:
        value = given.get(row["keyword"])
        if value is None or row["kind"] != "number":
            continue
        number = _option_number(value, row["keyword"])
        problem = _core.check_value_problem(row["keyword"], number, repr(value))
        if problem is not None:
            raise ValueError(problem)
        values[row["keyword"]] = number
    numbers = dict(values)
    # A text option (a point, a limit at a point, the site's headings) is a
    # str, and one that may be given more than once a list of them too.
    texts = {}
    for row in rows:
        value = given.get(row["keyword"])
        if value is None or row["kind"] != "text":
            continue
        items = [value] if isinstance(value, str) or not row["repeatable"] else value
        if not isinstance(items, _Sequence) or isinstance(items, (str, bytes)) or not all(
                isinstance(item, str) for item in items):
            raise TypeError(f"{row['keyword']} is a str" + (" or a list of str" if row["repeatable"] else ""))
        texts[row["keyword"]] = list(items)
    problem = _core.check_text_problem(texts)
    if problem is not None:
        raise ValueError(problem)
    values.update(texts)
    # The scatter file is read last, once every number is known to be good.
    diagram = None
    for row in rows:
        value = given.get(row["keyword"])
        if value is not None and row["kind"] == "file":
            if isinstance(value, str):
                problem = _core.check_file_problem(row["keyword"], value.encode("utf-8", "surrogateescape"))
                if problem is not None:
                    raise ValueError(problem)
            diagram = _scatter(value)
    return (_core.check_settings(numbers), diagram, values)


class Design:
    """One design: what one press of a variant button shows.

    Attributes:
        arrangement: 40, 50 or 60.
        inputs: the three input texts handed to the calculation.
        fields: the shown texts of the results window, in the order the
            window fills them: ``{"CN40": "400,000.00", "BC1": ..., "vSF": ...}``.
        values: the same fields as floats, the shown (two-decimal) values.
        frequency: the 300 wave frequencies of every curve (rad/s).
        spectrum: the Pierson-Moskowitz spectrum at those frequencies.
        force: the heave exciting force (kN).
        heave: the heave amplitude (m).

    ``curves()`` has the three curves as a DataFrame on their frequencies,
    ``check_curves()`` those of the design check, ``points()`` the motions
    of the points on the hull, ``sea_states()`` the check's heave in each
    sea state of a site. What each field is (caption,
    unit) is in ``dravelin.FIELDS``. A Design pickles as its inputs, and is
    made again from them when it is unpickled: the calculation is exact, so
    it is the same design.
    """

    __slots__ = ("_press", "_separators", "arrangement", "inputs", "fields", "values", "spectrum", "force", "heave")

    def __init__(self, press, separators=(".", ",")):
        self._press = press
        self._separators = tuple(separators)
        self.arrangement = press.variant
        self.inputs = dict(zip((name for name, _, _ in _INPUTS), press.inputs))
        fields = press.fields
        self.fields = {name: text for name, text, _ in fields}
        self.values = {name: value for name, _, value in fields}
        self.spectrum = press.spectrum
        self.force = press.force
        self.heave = press.heave

    @property
    def frequency(self):
        return _FREQUENCIES.copy()

    def __reduce__(self):
        texts = tuple(self.inputs[name] for name, _, _ in _INPUTS)
        return (_design_again, (self.arrangement, texts, self._separators))

    def curves(self):
        """The design's curves as a pandas.DataFrame on the sweep's 300
        frequencies: the index ``omega`` (rad/s), then ``freq`` (Hz, omega /
        2 pi), ``spectrum`` (the Pierson-Moskowitz spectrum, m^2 s), ``force``
        (the heave exciting force, kN) and ``heave`` (the heave amplitude, m),
        the very doubles of ``frequency``, ``spectrum``, ``force`` and
        ``heave``. ``attrs["units"]`` has each column's unit."""
        import pandas

        omega = pandas.Index(self.frequency, name="omega")
        frame = pandas.DataFrame(
            {"freq": omega.to_numpy() / (2 * _math.pi), "spectrum": self.spectrum, "force": self.force,
             "heave": self.heave},
            index=omega,
        )
        frame.attrs["units"] = dict(_CURVE_UNITS)
        frame.attrs["version"] = _version()
        frame.attrs["inputs"] = dict(self.inputs, arrangement=self.arrangement)
        return frame

    def to_xarray(self):
        """The curves of ``curves()`` as an xarray.Dataset on the dimension
        ``omega`` (rad/s), with ``freq`` (Hz) a coordinate beside it and each
        variable's unit in its attrs["units"]. Needs xarray."""
        return _to_xarray(self.curves())

    def check_curves(self, **options):
        """The design check's curves as a pandas.DataFrame on one frequency
        axis ``omega`` (rad/s, from 0 excluded over the whole of the check's
        sea, 200 points per rad/s, as the check window draws them), with
        ``freq`` (Hz) beside it: ``sea`` (the check's wave spectrum, m^2 s),
        ``<condition>_heave_rao`` (m/m), ``<condition>_heave_response`` (the
        heave response spectrum RAO^2 S, m^2 s), ``<condition>_pitch_rao``
        (deg/m), ``<condition>_pitch_response`` (deg^2 s),
        ``<condition>_roll_rao`` (deg/m) and ``<condition>_roll_response``
        (deg^2 s), for ``ballast`` and ``loaded``: the motions at the check's
        heading, as the check's figures are made of them. Roll is 0 where
        the heading sets up no roll moment (180 and 0 degrees, head and
        following seas) and NaN for a condition without roll (GM_fluid <= 0:
        the hull lolls, see ``check()[condition]["gm_fluid"]``). The options
        are those of ``check()``; units in ``attrs["units"]``.
        ``to_xarray(frame)`` makes it a Dataset.

        Raises what ``check()`` raises."""
        import pandas

        curves = self._check_curves(options)
        omega = pandas.Index(curves["omega"], name="omega")
        data = {"freq": curves["omega"] / (2 * _math.pi), "sea": curves["sea"]}
        for condition in ("ballast", "loaded"):
            for motion in ("heave", "pitch", "roll"):
                for kind in ("rao", "response"):
                    data[f"{condition}_{motion}_{kind}"] = curves[f"{condition}_{motion}_{kind}"]
        frame = pandas.DataFrame(data, index=omega)
        frame.attrs["units"] = {name: _CHECK_CURVE_UNITS[name.split("_", 1)[-1]] for name in ["omega", *data]}
        frame.attrs["version"] = _version()
        frame.attrs["inputs"] = dict(self.inputs, arrangement=self.arrangement)
        return frame

    def points(self, **options):
        """The motions of the points on the hull in the check's sea, as a
        pandas.DataFrame indexed by (``condition``, ``point``): ``ballast``
        then ``loaded``, each with the bow first and then the points of
        ``point=`` in their order, as ``check()[condition]["points"]`` lists
        them. Columns: the point's place ``x`` (forward of midships), ``y``
        (to port of the centreline), ``z`` (above the keel), m, then
        ``significant_vertical_motion`` (m), ``significant_vertical_acceleration``
        (m/s^2), ``max_vertical_acceleration_3h`` (the most probable largest
        in three hours, m/s^2), ``significant_relative_motion`` (to the
        undisturbed wave, m) and ``green_water_per_hour`` (the expected
        waves over the point's deck an hour), the very doubles of
        ``check()``; NaN where a point has no motion (off the centreline in
        a condition without roll). The options are those of ``check()``;
        units in ``attrs["units"]``.

        Raises what ``check()`` raises."""
        import pandas

        figures = self.check(**options)
        index = []
        rows: dict[str, list] = {name: [] for name in _POINT_UNITS}
        for condition in ("ballast", "loaded"):
            for point in figures[condition]["points"]:
                index.append((condition, point["name"]))
                for name in _POINT_UNITS:
                    value = point[name]
                    rows[name].append(_np.nan if value is None else value)
        frame = pandas.DataFrame(
            {name: _np.array(values, dtype=_np.float64) for name, values in rows.items()},
            index=pandas.MultiIndex.from_tuples(index, names=["condition", "point"]),
        )
        frame.attrs["units"] = dict(_POINT_UNITS)
        frame.attrs["version"] = _version()
        frame.attrs["inputs"] = dict(self.inputs, arrangement=self.arrangement)
        return frame

    def sea_states(self, *, scatter, **options):
        """The check's heave in every sea state of the site's scatter
        diagram, as a pandas.DataFrame indexed by (``hs``, ``tp``), m and s
        (Tp converted where the file gives Tz), in the file's order: the
        ``occurrence`` as the file gives it, and for ``ballast`` and
        ``loaded`` the ``<condition>_significant_heave`` (m, amplitude),
        ``<condition>_zero_crossing_period`` (s) and
        ``<condition>_max_heave_3h`` (m). The options are those of
        ``check()``; units in ``attrs["units"]``.

        Raises what ``check()`` raises."""
        import pandas

        states = self._check_curves(dict(options, scatter=scatter))["sea_states"]
        index = pandas.MultiIndex.from_arrays([states["hs"], states["tp"]], names=["hs", "tp"])
        frame = pandas.DataFrame({k: v for k, v in states.items() if k not in ("hs", "tp")}, index=index)
        frame.attrs["units"] = {name: _SEA_STATE_UNITS[name.split("_", 1)[-1]] for name in ["hs", "tp", *frame.columns]}
        frame.attrs["version"] = _version()
        frame.attrs["inputs"] = dict(self.inputs, arrangement=self.arrangement)
        return frame

    def _check_curves(self, options: dict) -> dict:
        given = dict(options)
        curves = self._press.check_curves(*_check_options(given))
        if isinstance(curves, tuple):
            raise CalculationError(*curves)
        return curves

    def check(
        self,
        *,
        damping: float | None = None,
        tp: float | None = None,
        gamma: float | None = None,
        scatter=None,
        heave_limit: float | None = None,
        years: float | None = None,
        kg: float | None = None,
        kg_ballast: float | None = None,
        kg_loaded: float | None = None,
        double_bottom: float | None = None,
        double_side: float | None = None,
        tanks_across: float | None = None,
        topsides_vcg: float | None = None,
        free_surface: float | None = None,
        heading: float | None = None,
        roll_damping: float | None = None,
        roll_radius: float | None = None,
        point: str | Sequence[str] | None = None,
        headings: str | None = None,
        pitch_limit: float | None = None,
        roll_limit: float | None = None,
        acceleration_limit: str | Sequence[str] | None = None,
        green_water_limit: float | None = None,
        **options,
    ) -> dict:
        """The design check, as dravelin-calc --check --json writes it.

        A dict with the JSON's keys, in its order::

            {"sea": {"hs_from_spectrum", "peak_frequency", "peak_period"},
             "ballast": {...}, "loaded": {...},
             "strength": {...} or None,
             "site": {...},            # only with a scatter diagram
             "notes": [...]}

        Each condition holds the check's quantities as floats, the very
        doubles of the JSON: the heave ("displacement", "draft", "freeboard",
        "exceeds_max_draft" (a bool), "added_mass", "stiffness",
        "natural_frequency", "natural_period", "rao_at_natural_frequency",
        "significant_heave", "zero_crossing_period", "max_heave_3h",
        "period_ratio"), then stability, roll and pitch ("kg", "gm",
        "roll_period", "roll_period_ratio" (both None when GM <= 0),
        "pitch_natural_period", "pitch_rao_at_natural_frequency",
        "significant_pitch", "max_pitch_3h"), and "points", the points on
        the hull, the bow first (``points()`` has them as a DataFrame).
        "strength" is the hull girder
        against the rule ("wave_coefficient", the wave and still-water
        moments, the section moduli, "utilisation"), None for a length
        outside the rule's range. "notes" are the heave check's sentences,
        then those of stability, pitch and strength.

        Args:
            damping: the heave and pitch damping ratio, 0 < damping < 1,
                a constant fraction of critical in place of the damping of
                the waves the hull radiates (None: the radiation damping);
                0.05 gives the figures of a check made before it.
            tp: a peak period, s: the check's sea is then the JONSWAP sea
                state of the typed Hs, this Tp and ``gamma`` instead of the
                textbook sea of Hs.
            gamma: the peakedness of that sea state and of every sea state
                of the scatter diagram, 1 ... 7 (None: 1, Pierson-Moskowitz);
                only with tp or scatter.
            scatter: the site's wave scatter diagram: a path (str, bytes or
                os.PathLike, taken as os.fsencode gives it) of its CSV file,
                or the CSV's text itself (a str with a line break). The check then works out the heave in
                every sea state, and "site" holds {"sea_states" (those that
                occur), "gamma", "heave_limit", "years", "ballast", "loaded"},
                each condition {"operability", "long_term_heave",
                "worst_significant_heave", "worst_hs", "worst_tp"}.
            heave_limit: the largest significant heave amplitude the plant
                allows at the site, m, > 0 (None: 1.5); only with scatter.
            years: the design life the long-term heave is of, > 0 (None:
                100); only with scatter.
            kg: the centre of gravity above the keel, m, > 0, for both
                conditions; None: each condition's own estimate.
            kg_ballast, kg_loaded: the KG of one condition, m, > 0, in
                place of kg (or the estimate) for that condition.
            double_bottom: the double bottom height, m, > 0 (None: B / 15
                kept from 1 to 2 m).
            double_side: the double side width, m, > 0 (None: 2).
            tanks_across: the cargo tanks across the inner beam, a whole
                number 1 ... 12 (None: 3); 2.5 is refused, not rounded.
            topsides_vcg: the topsides' centre above the deck, m, >= 0
                (None: 12).
            free_surface: the free-surface correction, m, >= 0, for both
                conditions, in place of that of the slack cargo tanks; 0
                counts none. "tanks" holds the tank values in force.
            options: any further option of the check's table
                (``check_options()``), by its keyword.

        Raises:
            ValueError: an option out of its range, or given without what it
                belongs to (gamma without tp or scatter, heave_limit or years
                without scatter), as dravelin-calc refuses it; ScatterError (a
                ValueError) for a scatter diagram that does not read, with
                its line and column.
            TypeError: a value that is no number, or a keyword that is no
                option of the check.
            CalculationError: the check stopped, where the JSON says
                {"error": ...}.
        """
        given = {"damping": damping, "tp": tp, "gamma": gamma, "scatter": scatter, "heave_limit": heave_limit}
        given.update(years=years, kg=kg, kg_ballast=kg_ballast, kg_loaded=kg_loaded, double_bottom=double_bottom)
        given.update(double_side=double_side, tanks_across=tanks_across, topsides_vcg=topsides_vcg)
        given.update(free_surface=free_surface, heading=heading, roll_damping=roll_damping, roll_radius=roll_radius)
        given.update(point=point, headings=headings, pitch_limit=pitch_limit, roll_limit=roll_limit)
        given.update(acceleration_limit=acceleration_limit, green_water_limit=green_water_limit, **options)
        figures = self._press.check(*_check_options(given))
        if isinstance(figures, tuple):
            raise CalculationError(*figures)
        return figures

    def __repr__(self) -> str:
        inputs = ", ".join(f"{k}={v!r}" for k, v in self.inputs.items())
        return f"<dravelin.Design {self.arrangement}: {inputs}>"


_FREQUENCIES = _core.frequencies()
_FREQUENCIES.setflags(write=False)

_CURVE_UNITS = {"omega": "rad/s", "freq": "Hz", "spectrum": "m^2 s", "force": "kN", "heave": "m"}
# By the last part of a column's name: "ballast_heave_rao" is a "heave_rao".
_CHECK_CURVE_UNITS = {
    "omega": "rad/s",
    "freq": "Hz",
    "sea": "m^2 s",
    "heave_rao": "m/m",
    "heave_response": "m^2 s",
    "pitch_rao": "deg/m",
    "pitch_response": "deg^2 s",
    "roll_rao": "deg/m",
    "roll_response": "deg^2 s",
}
# A point's place and its five figures, in the order of the JSON's points.
_POINT_UNITS = {
    "x": "m",
    "y": "m",
    "z": "m",
    "significant_vertical_motion": "m",
    "significant_vertical_acceleration": "m/s^2",
    "max_vertical_acceleration_3h": "m/s^2",
    "significant_relative_motion": "m",
    "green_water_per_hour": "per hour",
}
_SEA_STATE_UNITS = {
    "hs": "m",
    "tp": "s",
    "occurrence": "",
    "significant_heave": "m",
    "zero_crossing_period": "s",
    "max_heave_3h": "m",
}


def _version() -> str:
    return _core.version()


def to_xarray(frame):
    """A DataFrame of curves (``Design.curves()``, ``Design.check_curves()``)
    as an xarray.Dataset on the dimension ``omega``, ``freq`` a coordinate
    beside it, each variable's unit in its attrs["units"]. Needs xarray."""
    return _to_xarray(frame)


def _to_xarray(frame):
    try:
        import xarray
    except ImportError:
        raise ImportError("to_xarray needs xarray (Debian: python3-xarray)") from None
    units = frame.attrs.get("units", {})
    omega = frame.index.to_numpy()
    coords = {"omega": ("omega", omega, {"units": units.get("omega", "rad/s")})}
    if "freq" in frame:
        coords["freq"] = ("omega", frame["freq"].to_numpy(), {"units": units.get("freq", "Hz")})
    variables = {
        name: ("omega", frame[name].to_numpy(), {"units": units.get(name, "")}) for name in frame.columns if name != "freq"
    }
    attrs = {k: v for k, v in frame.attrs.items() if k != "units"}
    return xarray.Dataset(variables, coords=coords, attrs={"version": attrs.get("version", _version())})


def _design_again(arrangement, texts, separators):
    press = _core.press(arrangement, *texts, *separators)
    if press.error is not None:
        raise CalculationError(*press.error)
    return Design(press, separators)


def design(capacity, payload, hs, *, arrangement, locale=None) -> Design:
    """One design, computed as one press of a variant button.

    Args:
        capacity: the oil storage capacity, thousands of barrels.
        payload: the payload, tonnes.
        hs: the significant wave height, m.
        arrangement: 40, 50 or 60 (see ``ARRANGEMENTS``).
        locale: the separators of the texts read and shown: None (".", ","),
            a name of ``LOCALES`` such as "de_DE", or a (decimal, group) pair.

    Each input is a text as a user types it ("1,000.5", " 12 ", "1e3") or a
    number (see ``number_text``).

    Raises:
        InputError (a ValueError): an input that is not a number, the first
            in the window's order, as "Not a Number!" names it.
        CalculationError: the design stopped; ``kind`` and ``at`` say how
            and where, as dravelin-calc's JSON "error".
    """
    variant = _arrangement(arrangement)
    decimal_sep, group_sep = separators(locale)
    texts = [_input_text(v, i, decimal_sep) for i, v in enumerate((capacity, payload, hs))]
    press = _core.press(variant, *texts, decimal_sep, group_sep)
    if press.error is not None:
        raise CalculationError(*press.error)
    return Design(press, (decimal_sep, group_sep))


class Range:
    """A range of a study input: the exact decimal sums FROM, FROM + STEP,
    ... up to TO, as "FROM:TO:STEP" is on the command line.

    Each end and the step is a number or a text as a user types it (see
    ``number_text``): ``Range(500, 1500, 100)``, ``Range("2.5", "10", "0.5")``.
    """

    __slots__ = ("start", "stop", "step")

    def __init__(self, start, stop, step):
        self.start = start
        self.stop = stop
        self.step = step

    def __repr__(self) -> str:
        return f"dravelin.Range({self.start!r}, {self.stop!r}, {self.step!r})"

    def __eq__(self, other) -> bool:
        if not isinstance(other, Range):
            return NotImplemented
        return (self.start, self.stop, self.step) == (other.start, other.stop, other.step)

    def __hash__(self) -> int:
        return hash((self.start, self.stop, self.step))


def _study_input(value, index: int, decimal_sep: str):
    """One study input as the core takes it: ("single", text),
    ("range", "FROM:TO:STEP") or ("values", [texts]).

    A range is a ``Range``, the text "FROM:TO:STEP" or a Python ``range``;
    any other sequence, numpy array or pandas Series is a list of values. A
    triple of numbers was a range once: it still is, with a
    DeprecationWarning, until it becomes a list of values like any other."""
    name = _INPUTS[index][0]
    if isinstance(value, Range):
        parts = [_input_text(v, index, decimal_sep) for v in (value.start, value.stop, value.step)]
        return ("range", ":".join(parts))
    if isinstance(value, range):
        if len(value) == 0:
            raise ValueError(f"{name}: the range is empty")
        last = value[-1]
        return ("range", f"{value.start}:{last}:{value.step}")
    if isinstance(value, str):
        return ("range" if ":" in value else "single", value)
    if isinstance(value, tuple) and len(value) == 3 and all(not isinstance(v, str) for v in value):
        _warnings.warn(
            f"{name}: a (FROM, TO, STEP) tuple as a range is deprecated; give dravelin.Range(FROM, TO, STEP)"
            " (a tuple will be a list of values)",
            DeprecationWarning,
            stacklevel=3,
        )
        parts = [_input_text(v, index, decimal_sep) for v in value]
        return ("range", ":".join(parts))
    if _is_series(value):
        value = list(value)
    if isinstance(value, (_Sequence, _np.ndarray)) and not isinstance(value, (bytes, bytearray)):
        values = [_input_text(v, index, decimal_sep) for v in value]
        if not values:
            raise ValueError(f"{name}: no values")
        return ("values", values)
    return ("single", _input_text(value, index, decimal_sep))


def _is_series(value) -> bool:
    """Whether ``value`` is a pandas Series, without importing pandas."""
    kind = type(value)
    return kind.__name__ == "Series" and kind.__module__.split(".", 1)[0] == "pandas"


def study(
    capacity,
    payload,
    hs,
    *,
    arrangement=(40, 50, 60),
    check: bool = False,
    damping: float | None = None,
    threads: int | None = None,
    locale=None,
    frame: bool | None = None,
    texts: bool = False,
    index: bool = False,
    progress=None,
    shard: tuple[int, int] | None = None,
    tp: float | None = None,
    gamma: float | None = None,
    scatter=None,
    heave_limit: float | None = None,
    years: float | None = None,
    kg: float | None = None,
    kg_ballast: float | None = None,
    kg_loaded: float | None = None,
    double_bottom: float | None = None,
    double_side: float | None = None,
    tanks_across: float | None = None,
    topsides_vcg: float | None = None,
    free_surface: float | None = None,
    heading: float | None = None,
    roll_damping: float | None = None,
    roll_radius: float | None = None,
    point: str | Sequence[str] | None = None,
    headings: str | None = None,
    pitch_limit: float | None = None,
    roll_limit: float | None = None,
    acceleration_limit: str | Sequence[str] | None = None,
    green_water_limit: float | None = None,
    arrangements=None,
    **options,
):
    """Every combination of the inputs, for each arrangement, as a table.

    Each input is:
        - one number or text, held for every design;
        - a range: ``dravelin.Range(FROM, TO, STEP)``, a Python ``range``
          or the text "FROM:TO:STEP" of dravelin-calc; its values are the
          exact decimal sums FROM, FROM + STEP, ... up to TO (a triple
          ``(FROM, TO, STEP)`` is still a range, with a DeprecationWarning);
        - any other sequence, numpy array or pandas Series: a list of
          values, taken in their order.

    Everything after the three inputs is given by keyword. ``arrangement``
    is one of 40, 50 and 60 or several of them (``arrangements=`` is the
    same, deprecated).

    The designs run capacity outermost, then payload, then wave height, for
    each arrangement in turn, on ``threads`` worker threads (default: one per
    core) with the GIL released. Ctrl+C stops the study (KeyboardInterrupt).
    ``progress(done, total)``, if given, is called between blocks of designs
    (at most ten times a second, and the whole study last) and, while a
    costly block is awaited, at least every quarter of a second.
    ``shard=(K, N)`` computes only the K-th of N contiguous, equal parts of
    each arrangement's study, as ``dravelin-calc --shard K/N`` divides it;
    the N parts concatenated in order are the whole study.

    Returns a pandas.DataFrame (when pandas imports and ``frame`` is not
    False; a dict of numpy arrays otherwise) with one row per design:
    "arrangement", then the columns of dravelin-calc's CSV under their
    names, in its order ("capacity", "payload", "hs", the fields in load
    order, the check's columns under ``check=True``, "error_kind",
    "error_at", then the check's further figures), then "ok":

    - every number is a float64 column (NaN where the design, or its check,
      stopped or has no such figure): the inputs as typed, the fields as
      the results window shows them (two decimals), the check's figures as
      the check computed them, to the last bit of the double (the CSV shows
      them rounded to the check window's decimals);
    - a yes/no of the check (``check_*_exceeds_max_draft``) is a bool
      column (pandas' nullable "boolean", NA where there is no check; in
      the dict, an object array of True, False and None);
    - "error_kind" and "error_at" (and "check_error_kind",
      "check_error_at") are texts, None (NA) on the rows without an error;
    - "ok" is True where the design, and under ``check=True`` its check,
      completed.

    What each column is (caption, unit, meaning) is in ``dravelin.FIELDS``;
    the frame's ``attrs`` hold "units" (each column's unit), "version" and
    "inputs" (the study's inputs and options as given). ``texts=True``
    adds the CSV's display texts of every number and yes/no column as
    "<name>_text" after "ok": ``t[[c + "_text" if c + "_text" in t else c
    for c in header]]`` is the CSV cell for cell (None for an empty error
    cell). ``index=True`` puts the inputs, ("arrangement", "capacity",
    "payload", "hs"), into a MultiIndex instead of columns.

    The cubic number keeps a column for each arrangement studied (CN40,
    CN50, CN60), NaN in the rows of the other arrangements. A design that
    stopped is a row with its inputs, NaN fields, "error_kind" and
    "error_at".

    ``check=True`` adds the design check's columns of every complete design,
    at ``damping`` (None: the radiation damping) and with the check's options of
    ``Design.check`` (``tp``, ``gamma``, ``scatter``, ``heave_limit``,
    ``years``, ``kg``, ``kg_ballast``, ``kg_loaded``, ``double_bottom``,
    ``double_side``, ``tanks_across``, ``topsides_vcg``, ``free_surface``); a scatter diagram is read once for the whole study.
    Without ``check=True`` the check's options would change nothing, and
    giving one is a ValueError, as dravelin-calc refuses them without
    --check.
    """
    decimal_sep, group_sep = separators(locale)
    if arrangements is not None:
        _warnings.warn(
            "study(arrangements=...) is deprecated; give arrangement=, which takes one or several",
            DeprecationWarning,
            stacklevel=2,
        )
        arrangement = arrangements
    if isinstance(arrangement, _numbers.Integral) or _is_series(arrangement) or isinstance(arrangement, _np.ndarray):
        chosen = list(arrangement) if not isinstance(arrangement, _numbers.Integral) else [arrangement]
    else:
        chosen = list(arrangement)
    variants = [_arrangement(a) for a in chosen]
    if not variants:
        raise ValueError("no arrangement to study")
    if threads is None:
        threads = 0
    elif isinstance(threads, bool) or not isinstance(threads, _numbers.Integral) or not 1 <= threads <= 1024:
        raise ValueError("threads must be a whole number from 1 to 1024")
    given = {"damping": damping, "tp": tp, "gamma": gamma, "scatter": scatter, "heave_limit": heave_limit}
    given.update(years=years, kg=kg, kg_ballast=kg_ballast, kg_loaded=kg_loaded, double_bottom=double_bottom)
    given.update(double_side=double_side, tanks_across=tanks_across, topsides_vcg=topsides_vcg)
    given.update(free_surface=free_surface, heading=heading, roll_damping=roll_damping, roll_radius=roll_radius)
    given.update(point=point, headings=headings, pitch_limit=pitch_limit, roll_limit=roll_limit)
    given.update(acceleration_limit=acceleration_limit, green_water_limit=green_water_limit, **options)
    checked = _check_options(given, check=bool(check))
    # A plain loop, so that a deprecation is reported at the caller's line.
    specs = []
    for position, value in enumerate((capacity, payload, hs)):
        specs.append(_study_input(value, position, decimal_sep))
    if shard is None:
        shard = (1, 1)
    whole = [isinstance(v, _numbers.Integral) and not isinstance(v, bool) for v in shard] if isinstance(shard, tuple) else []
    if whole != [True, True] or not 1 <= shard[0] <= shard[1] <= 10_000_000:
        raise ValueError(f"shard must be (K, N) with whole numbers 1 <= K <= N <= 10000000, not {shard!r}")

    parts = []
    for variant in variants:
        columns, kinds, text_arrays, number_arrays = _core.study(
            variant,
            *specs,
            decimal_sep,
            group_sep,
            checked[0] if check else None,
            *checked[1:],
            int(threads),
            int(shard[0]),
            int(shard[1]),
            bool(texts),
            progress,
        )
        parts.append((variant, columns, kinds, text_arrays, number_arrays))

    # The columns of every arrangement's CSV, in the CSV's order; the cubic
    # number has one column per arrangement studied (CN40, CN50, CN60), NaN
    # in the rows of the others.
    names: list[str] = []
    kind_of: dict[str, str] = {}
    for _, columns, kinds, _, _ in parts:
        for column, kind in zip(columns, kinds):
            if column not in names:
                at = max((k + 1 for k, n in enumerate(names) if n.startswith("CN")), default=None)
                names.insert(at if column.startswith("CN") and at is not None else len(names), column)
            kind_of[column] = kind

    sizes = [len(p[4][0]) if p[4][0] is not None else len(p[3][0]) for p in parts]

    def column_of(name: str, want_texts: bool):
        pieces = []
        for (_, columns, _, text_arrays, number_arrays), rows in zip(parts, sizes):
            if name in columns:
                k = columns.index(name)
                pieces.append(text_arrays[k] if want_texts else number_arrays[k])
            elif want_texts:
                pieces.append(_np.full(rows, "", dtype=object))
            else:
                pieces.append(_np.full(rows, _np.nan))
        return pieces[0] if len(pieces) == 1 else _np.concatenate(pieces)

    try:
        if frame is False:
            raise ImportError
        import pandas
    except ImportError:
        if frame:
            raise
        pandas = None

    table = {"arrangement": _np.concatenate([_np.full(rows, p[0], dtype=_np.int64) for p, rows in zip(parts, sizes)])}
    for name in names:
        kind = kind_of[name]
        if kind == "text":
            table[name] = column_of(name, True)
        elif kind == "yes/no":
            table[name] = _yes_no(column_of(name, False), pandas)
        else:
            table[name] = column_of(name, False)
    ok = _np.ones(len(table["arrangement"]), dtype=bool)
    for name in ("error_kind", "check_error_kind"):
        if name in table:
            ok &= _np.equal(table[name], None)
    table["ok"] = ok
    if texts:
        for name in names:
            if kind_of[name] != "text":
                table[name + "_text"] = column_of(name, True)

    if index and frame is False:
        raise ValueError("index=True makes a DataFrame's index; frame=False gives a dict of arrays")
    inputs = {"arrangement": variants, "check": bool(check)}
    for name, value in (("capacity", capacity), ("payload", payload), ("hs", hs)):
        # A list of values is kept as a plain list, not as the array or
        # Series it came in, which the frame's copies would all share.
        if _is_series(value) or isinstance(value, _np.ndarray):
            value = value.tolist()
        inputs[name] = value
    inputs.update({k: v for k, v in given.items() if v is not None})
    if shard != (1, 1):
        inputs["shard"] = shard
    units = {"arrangement": "%"}
    for name in table:
        row = FIELDS.get(name.removesuffix("_text"))
        if row is not None:
            units[name] = row["unit"]

    if pandas is None:
        return table
    result = pandas.DataFrame(table, copy=False)
    if index:
        result = result.set_index(["arrangement", "capacity", "payload", "hs"])
    result.attrs["units"] = units
    result.attrs["version"] = _version()
    result.attrs["inputs"] = inputs
    return result


def _yes_no(numbers, pandas):
    """A yes/no column from the core's 1, 0 and NaN (no check)."""
    missing = _np.isnan(numbers)
    values = numbers == 1.0
    if pandas is not None:
        return pandas.arrays.BooleanArray(values, missing)
    out = values.astype(object)
    out[missing] = None
    return out


def _fields_text() -> str:
    """The fields as a docstring lists them: code, unit and caption."""
    lines = ["", "Fields (dravelin.FIELDS: code, unit, caption):", ""]
    for code, row in FIELDS.items():
        unit = f" ({row['unit']})" if row["unit"] and f"({row['unit']})" not in row["caption"] else ""
        lines.append(f"    {code}: {row['caption']}{unit} -- {row['meaning']}")
    return "\n".join(lines) + "\n"


# help(dravelin.Design) and help(dravelin.study) name every field with its
# caption and unit, from the same table as FIELDS.
Design.__doc__ = (Design.__doc__ or "") + _fields_text()
study.__doc__ = (study.__doc__ or "") + _fields_text()
