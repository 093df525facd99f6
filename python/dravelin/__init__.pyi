"""Type hints of the dravelin module (see help(dravelin))."""

from collections.abc import Callable, Sequence
from typing import Literal, Union, overload

import numpy as np
import numpy.typing as npt
import pandas

Number = Union[int, float, str]
Arrangement = Literal[40, 50, 60]
Locale = Union[None, str, tuple[str, str]]
# One input of a study: a number or text, a range(), a (FROM, TO, STEP)
# triple, the text "FROM:TO:STEP", or a sequence of values.
StudyInput = Union[Number, range, tuple[Number, Number, Number], Sequence[Number], npt.NDArray[np.number]]

ARRANGEMENTS: dict[int, str]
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
    def check(self, damping: float = ...) -> dict:
        """The design check under the JSON's keys; CalculationError if it stops."""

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
    damping: float = ...,
    threads: int | None = ...,
    locale: Locale = ...,
    frame: Literal[True, None] = ...,
    progress: Callable[[int, int], object] | None = ...,
    shard: tuple[int, int] | None = ...,
) -> pandas.DataFrame: ...
@overload
def study(
    capacity: StudyInput,
    payload: StudyInput,
    hs: StudyInput,
    arrangements: Arrangement | Sequence[Arrangement] = ...,
    check: bool = ...,
    damping: float = ...,
    threads: int | None = ...,
    locale: Locale = ...,
    *,
    frame: Literal[False],
    progress: Callable[[int, int], object] | None = ...,
    shard: tuple[int, int] | None = ...,
) -> dict[str, np.ndarray]: ...
