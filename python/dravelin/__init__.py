"""Dravelin: the preliminary design of an FPSO hull, from Python.

The exact design chain of Dravelin's windows and of ``dravelin-calc``, as
Python objects and numpy arrays::

    >>> import dravelin
    >>> d = dravelin.design(1000, 20000, 10, 40)
    >>> d.fields["WS"]
    '36,375.34'
    >>> d.values["LBP"]
    267.98
    >>> round(d.check()["loaded"]["significant_heave"], 3)
    3.195

``design()`` computes one design as one press of a variant button,
``study()`` every combination of ranges of the inputs, on all cores.

Inputs are what a user types: a text is handed over as it is; an ``int`` or
``float`` becomes its plain decimal text first (see ``number_text``), so that
``design(1000.5, ...)`` is exactly ``dravelin-calc --capacity 1000.5``.
"""

from __future__ import annotations

import decimal as _decimal
import math as _math
import numbers as _numbers
import os as _os
import warnings as _warnings
from collections.abc import Sequence as _Sequence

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
    "InputError",
    "LOCALES",
    "Range",
    "ScatterError",
    "check_options",
    "design",
    "number_text",
    "separators",
    "study",
]

#: The three hull arrangements, by the percentage of their cubic number, and
#: what each is, as its results window says it.
ARRANGEMENTS: dict[int, str] = _core.arrangements()

# The three inputs, from the core's table: the keyword, the main window's
# label of the box, and dravelin-calc's option.
_INPUTS: tuple[tuple[str, str, str], ...] = _core.design_inputs()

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
    "label" (the check window's), "unit", "kind" ("number" or "file"),
    "default" (None: the check's own choice), "low", "low_end", "high",
    "high_end" (an end "open", "closed" or "none"), "range" (in words),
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
    """The check's options as the core takes them, (damping, tp, gamma,
    scatter, heave_limit, years, kg), each tested by the core's table of the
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
    damping, tp, gamma, heave_limit, years, kg = _core.check_settings(values)
    return (damping, tp, gamma, diagram, heave_limit, years, kg)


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
    """

    __slots__ = ("_press", "arrangement", "inputs", "fields", "values", "spectrum", "force", "heave")

    def __init__(self, press):
        self._press = press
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

    def check(
        self,
        damping: float = 0.05,
        tp: float | None = None,
        gamma: float | None = None,
        scatter=None,
        heave_limit: float | None = None,
        years: float | None = None,
        kg: float | None = None,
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
        "significant_pitch", "max_pitch_3h"). "strength" is the hull girder
        against the rule ("wave_coefficient", the wave and still-water
        moments, the section moduli, "utilisation"), None for a length
        outside the rule's range. "notes" are the heave check's sentences,
        then those of stability, pitch and strength.

        Args:
            damping: the heave damping ratio, 0 < damping < 1.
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
        given.update(years=years, kg=kg, **options)
        figures = self._press.check(*_check_options(given))
        if isinstance(figures, tuple):
            raise CalculationError(*figures)
        return figures

    def __repr__(self) -> str:
        inputs = ", ".join(f"{k}={v!r}" for k, v in self.inputs.items())
        return f"<dravelin.Design {self.arrangement}: {inputs}>"


_FREQUENCIES = _core.frequencies()
_FREQUENCIES.setflags(write=False)


def design(capacity, payload, hs, arrangement, locale=None) -> Design:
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
    return Design(press)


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
    arrangements=(40, 50, 60),
    check: bool = False,
    damping: float | None = None,
    threads: int | None = None,
    locale=None,
    frame: bool | None = None,
    progress=None,
    shard: tuple[int, int] | None = None,
    tp: float | None = None,
    gamma: float | None = None,
    scatter=None,
    heave_limit: float | None = None,
    years: float | None = None,
    kg: float | None = None,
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
    "arrangement", then the columns of dravelin-calc's CSV with its texts
    ("capacity", "payload", "hs", the field columns in load order, the check
    columns under ``check=True``, "error_kind", "error_at", then under
    ``check=True`` the check's further figures), then a float
    column "<name>_value" for each numeric column: the cell's text read as a
    number, NaN where it is empty. The cubic number keeps the CSV's column
    of each arrangement (CN40, CN50, CN60), empty in the rows of the other
    arrangements. A design that stopped is a row with its error, as in the
    CSV: its inputs, empty fields, "error_kind" and "error_at".

    ``check=True`` adds the design check's columns of every complete design,
    at ``damping`` (None: 0.05) and with the check's options of
    ``Design.check`` (``tp``, ``gamma``, ``scatter``, ``heave_limit``,
    ``years``, ``kg``); a scatter diagram is read once for the whole study.
    Without ``check=True`` the check's options would change nothing, and
    giving one is a ValueError, as dravelin-calc refuses them without
    --check.
    """
    decimal_sep, group_sep = separators(locale)
    variants = [_arrangement(a) for a in ((arrangements,) if isinstance(arrangements, int) else arrangements)]
    if not variants:
        raise ValueError("no arrangement to study")
    if threads is None:
        threads = 0
    elif isinstance(threads, bool) or not isinstance(threads, _numbers.Integral) or not 1 <= threads <= 1024:
        raise ValueError("threads must be a whole number from 1 to 1024")
    given = {"damping": damping, "tp": tp, "gamma": gamma, "scatter": scatter, "heave_limit": heave_limit}
    given.update(years=years, kg=kg, **options)
    options = _check_options(given, check=bool(check))
    # A plain loop, so that a deprecation is reported at the caller's line.
    specs = []
    for index, value in enumerate((capacity, payload, hs)):
        specs.append(_study_input(value, index, decimal_sep))
    if shard is None:
        shard = (1, 1)
    whole = [isinstance(v, _numbers.Integral) and not isinstance(v, bool) for v in shard] if isinstance(shard, tuple) else []
    if whole != [True, True] or not 1 <= shard[0] <= shard[1] <= 10_000_000:
        raise ValueError(f"shard must be (K, N) with whole numbers 1 <= K <= N <= 10000000, not {shard!r}")

    parts = []
    for variant in variants:
        columns, texts, numbers = _core.study(
            variant,
            *specs,
            decimal_sep,
            group_sep,
            options[0] if check else None,
            *options[1:],
            int(threads),
            int(shard[0]),
            int(shard[1]),
            progress,
        )
        parts.append((variant, columns, texts, numbers))

    # The columns of every arrangement's CSV, in the CSV's order; the cubic
    # number has one column per arrangement studied (CN40, CN50, CN60), empty
    # in the rows of the others.
    names = []
    numeric = set()
    for _, columns, _, numbers in parts:
        for position, column in enumerate(columns):
            if column not in names:
                at = max((k + 1 for k, n in enumerate(names) if n.startswith("CN")), default=None)
                names.insert(at if column.startswith("CN") and at is not None else len(names), column)
            if numbers[position] is not None:
                numeric.add(column)

    table = {"arrangement": _np.concatenate([_np.full(len(p[2][0]), p[0], dtype=_np.int64) for p in parts])}

    def column_of(name, texts: bool):
        pieces = []
        for _, columns, text_arrays, number_arrays in parts:
            rows = len(text_arrays[0])
            if name in columns:
                k = columns.index(name)
                pieces.append(text_arrays[k] if texts else number_arrays[k])
            elif texts:
                pieces.append(_np.full(rows, "", dtype=object))
            else:
                pieces.append(_np.full(rows, _np.nan))
        return pieces[0] if len(pieces) == 1 else _np.concatenate(pieces)

    for name in names:
        table[name] = column_of(name, True)
    for name in names:
        if name in numeric:
            table[name + "_value"] = column_of(name, False)

    if frame is False:
        return table
    try:
        import pandas
    except ImportError:
        if frame:
            raise
        return table
    return pandas.DataFrame(table, copy=False)
