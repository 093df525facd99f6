"""Type hints of the dravelin module (see help(dravelin))."""

import os
from collections.abc import Callable, Sequence
from typing import Any, Literal, Union, overload

import numpy as np
import numpy.typing as npt
import pandas

__version__: str

Number = Union[int, float, str]
Arrangement = Literal[40, 50, 60]
Locale = Union[None, str, tuple[str, str]]
# A scatter diagram: the path of its CSV file, or the CSV's text itself.
Scatter = Union[str, bytes, os.PathLike[str], os.PathLike[bytes]]
class Range:
    """A study input's range FROM, FROM + STEP, ... up to TO, as "FROM:TO:STEP"."""

    start: Number
    stop: Number
    step: Number
    def __init__(self, start: Number, stop: Number, step: Number) -> None: ...

# One input of a study: a number or text, a Range, a range(), the text
# "FROM:TO:STEP", or a sequence of values (a list, a numpy array, a pandas
# Series). A (FROM, TO, STEP) triple is still a range, deprecated.
StudyInput = Union[
    Number, Range, range, tuple[Number, Number, Number], Sequence[Number], npt.NDArray[np.number], pandas.Series
]

ARRANGEMENTS: dict[int, str]

def check_options() -> list[dict[str, Any]]:
    """The check's options as the core's table holds them: keyword, flag, label, unit, range, needs."""

LOCALES: dict[str, tuple[str, str]]

class InputError(ValueError):
    """An input that is not a number ("Not a Number!"), named as the window names it."""

    input: str
    caption: str
    text: str | None
    def __init__(self, input: str, caption: str, text: str | None = ...) -> None: ...

class CalculationError(ArithmeticError):
    """A design or its check stopped by an arithmetic error."""

    kind: str
    at: str
    operation: str
    def __init__(self, kind: str, at: str, operation: str = ...) -> None: ...

class ScatterError(ValueError):
    """A scatter diagram that does not read: its 1-based line and column (0: the whole file's or line's)."""

    line: int
    column: int
    def __init__(self, line: int, column: int, message: str) -> None: ...

class Design:
    """One design: the shown fields, their values, the curves and the check."""

    arrangement: int
    inputs: dict[str, str]
    fields: dict[str, str]
    values: dict[str, float]
    spectrum: npt.NDArray[np.float64]
    force: npt.NDArray[np.float64]
    heave: npt.NDArray[np.float64]
    @property
    def frequency(self) -> npt.NDArray[np.float64]: ...
    def check(
        self,
        damping: float = ...,
        tp: float | None = ...,
        gamma: float | None = ...,
        scatter: Scatter | None = ...,
        heave_limit: float | None = ...,
        years: float | None = ...,
        kg: float | None = ...,
        **options: float | None,
    ) -> dict[str, Any]:
        """The design check under the JSON's keys: sea, ballast, loaded, tanks, strength, site (with a scatter), notes.

        CalculationError if it stops; ValueError (ScatterError) for an option that does not read.
        """

def separators(locale: Locale = ...) -> tuple[str, str]:
    """The (decimal, group) separators of a locale name or pair."""

def number_text(value: Number, decimal: str = ...) -> str:
    """The text a number is handed over as: shortest round-trip decimal, no exponent."""

def design(capacity: Number, payload: Number, hs: Number, arrangement: Arrangement, locale: Locale = ...) -> Design:
    """One design, as one press of a variant button."""

@overload
def study(
    capacity: StudyInput,
    payload: StudyInput,
    hs: StudyInput,
    arrangements: Arrangement | Sequence[Arrangement] = ...,
    check: bool = ...,
    damping: float | None = ...,
    threads: int | None = ...,
    locale: Locale = ...,
    frame: Literal[True, None] = ...,
    progress: Callable[[int, int], object] | None = ...,
    shard: tuple[int, int] | None = ...,
    tp: float | None = ...,
    gamma: float | None = ...,
    scatter: Scatter | None = ...,
    heave_limit: float | None = ...,
    years: float | None = ...,
    kg: float | None = ...,
    **options: float | None,
) -> pandas.DataFrame: ...
@overload
def study(
    capacity: StudyInput,
    payload: StudyInput,
    hs: StudyInput,
    arrangements: Arrangement | Sequence[Arrangement] = ...,
    check: bool = ...,
    damping: float | None = ...,
    threads: int | None = ...,
    locale: Locale = ...,
    *,
    frame: Literal[False],
    progress: Callable[[int, int], object] | None = ...,
    shard: tuple[int, int] | None = ...,
    tp: float | None = ...,
    gamma: float | None = ...,
    scatter: Scatter | None = ...,
    heave_limit: float | None = ...,
    years: float | None = ...,
    kg: float | None = ...,
    **options: float | None,
) -> dict[str, np.ndarray]: ...
