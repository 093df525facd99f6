"""Type hints of the dravelin module (see help(dravelin))."""

import os
from collections.abc import Callable, Sequence
from typing import Any, Literal, TypedDict, Union, overload

import numpy as np
import numpy.typing as npt
import pandas

__version__: str

Number = Union[int, float, str]
# 40, 50 or 60: a plain int, checked when the design is made.
Arrangement = int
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

class Field(TypedDict):
    code: str
    caption: str
    unit: str
    meaning: str
    kind: str

FIELDS: dict[str, Field]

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

class SeaFigures(TypedDict):
    hs_from_spectrum: float
    peak_frequency: float
    peak_period: float

class Criterion(TypedDict):
    value: float
    limit: float
    met: bool

class IntactStability(TypedDict):
    gz_curve: list[list[float]]
    max_gz: float
    angle_of_max_gz: float
    angle_of_vanishing_stability: float | None
    area_0_30: float
    area_0_40: float
    area_30_40: float
    criteria: dict[str, Criterion]
    criteria_met: bool

# A condition's figures: the check's quantities by their keys (a float, None
# where the condition has no such figure, a bool for a yes/no), then these.
# A point on the hull, the bow first: its place and its motions in the
# check's sea, None where it has no motion (off the centreline without roll).
class HullPointFigures(TypedDict):
    name: str
    x: float
    y: float
    z: float
    significant_vertical_motion: float | None
    significant_vertical_acceleration: float | None
    max_vertical_acceleration_3h: float | None
    significant_relative_motion: float | None
    green_water_per_hour: float | None

# A condition's figures: the check's quantities by their keys (None where
# the condition has no such figure: no roll period for GM <= 0), then the
# free surface and the intact stability. total=False: a quantity the check's
# table gains is there too.
ConditionFigures = TypedDict(
    "ConditionFigures",
    {
        "displacement": float,
        "draft": float,
        "freeboard": float,
        "exceeds_max_draft": bool,
        "added_mass": float,
        "stiffness": float,
        "natural_frequency": float,
        "natural_period": float,
        "rao_at_natural_frequency": float,
        "significant_heave": float,
        "zero_crossing_period": float,
        "max_heave_3h": float,
        "period_ratio": float,
        "kg": float,
        "gm": float,
        "roll_period": Union[float, None],
        "roll_period_ratio": Union[float, None],
        "pitch_natural_period": float,
        "pitch_rao_at_natural_frequency": float,
        "significant_pitch": float,
        "max_pitch_3h": float,
        "heave_damping_ratio": float,
        "pitch_damping_ratio": float,
        "roll_natural_period": Union[float, None],
        "roll_rao_peak": Union[float, None],
        "roll_rao_peak_period": Union[float, None],
        "significant_roll": Union[float, None],
        "max_roll_3h": Union[float, None],
        "pitch_rao_peak": float,
        "pitch_rao_peak_period": Union[float, None],  # None in beam seas, which do not pitch the hull
        "free_surface_correction": Union[float, None],
        "gm_fluid": Union[float, None],
        "liquid_centroid": Union[float, None],
        "stability": Union[IntactStability, None],
        "points": list[HullPointFigures],
    },
    total=False,
)

class Tanks(TypedDict):
    double_bottom: float
    double_side: float
    cargo_block_fraction: float | None
    tanks_across: int
    topsides_vcg: float

class SiteCondition(TypedDict):
    operability: float
    long_term_heave: float
    worst_significant_heave: float
    worst_hs: float
    worst_tp: float

class Site(TypedDict):
    sea_states: int
    gamma: float
    heave_limit: float
    years: float
    ballast: SiteCondition
    loaded: SiteCondition

class _CheckRequired(TypedDict):
    damping_ratio: float | None
    heading: float
    roll_damping: float
    roll_radius: float
    sea: SeaFigures
    ballast: ConditionFigures
    loaded: ConditionFigures
    tanks: Tanks
    strength: dict[str, float] | None
    notes: list[str]

class Check(_CheckRequired, total=False):
    """What Design.check() returns: dravelin-calc --check --json's "check"."""

    site: Site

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
    def __reduce__(self) -> tuple[Any, ...]: ...
    def curves(self) -> pandas.DataFrame:
        """The curves on an omega index (rad/s), freq (Hz) beside them; units in attrs."""
    def to_xarray(self) -> Any:
        """The curves as an xarray.Dataset on omega, freq a coordinate beside it."""
    def check_curves(
        self,
        *,
        damping: float | None = ...,
        tp: float | None = ...,
        gamma: float | None = ...,
        scatter: Scatter | None = ...,
        heave_limit: float | None = ...,
        years: float | None = ...,
        kg: float | None = ...,
        kg_ballast: float | None = ...,
        kg_loaded: float | None = ...,
        double_bottom: float | None = ...,
        double_side: float | None = ...,
        tanks_across: float | None = ...,
        topsides_vcg: float | None = ...,
        free_surface: float | None = ...,
        heading: float | None = ...,
        roll_damping: float | None = ...,
        roll_radius: float | None = ...,
        point: str | Sequence[str] | None = ...,
        headings: str | None = ...,
        pitch_limit: float | None = ...,
        roll_limit: float | None = ...,
        acceleration_limit: str | Sequence[str] | None = ...,
        green_water_limit: float | None = ...,
        **options: float | str | Sequence[str] | None,
    ) -> pandas.DataFrame:
        """The check's sea, heave, pitch and roll RAOs and response spectra on an omega index.

        Roll (deg/m, deg^2 s) is 0 in head and following seas and NaN for a condition without roll (GM_fluid <= 0).
        """
    def points(
        self,
        *,
        damping: float | None = ...,
        tp: float | None = ...,
        gamma: float | None = ...,
        scatter: Scatter | None = ...,
        heave_limit: float | None = ...,
        years: float | None = ...,
        kg: float | None = ...,
        kg_ballast: float | None = ...,
        kg_loaded: float | None = ...,
        double_bottom: float | None = ...,
        double_side: float | None = ...,
        tanks_across: float | None = ...,
        topsides_vcg: float | None = ...,
        free_surface: float | None = ...,
        heading: float | None = ...,
        roll_damping: float | None = ...,
        roll_radius: float | None = ...,
        point: str | Sequence[str] | None = ...,
        headings: str | None = ...,
        pitch_limit: float | None = ...,
        roll_limit: float | None = ...,
        acceleration_limit: str | Sequence[str] | None = ...,
        green_water_limit: float | None = ...,
        **options: float | str | Sequence[str] | None,
    ) -> pandas.DataFrame:
        """The points on the hull, indexed by (condition, point), the bow first: x, y, z and their five motion figures.

        NaN where a point has no motion; units in attrs["units"].
        """
    def sea_states(
        self,
        *,
        scatter: Scatter,
        damping: float | None = ...,
        tp: float | None = ...,
        gamma: float | None = ...,
        heave_limit: float | None = ...,
        years: float | None = ...,
        kg: float | None = ...,
        **options: float | str | Sequence[str] | None,
    ) -> pandas.DataFrame:
        """The check's heave in each sea state of the site, indexed by (hs, tp)."""
    def check(
        self,
        *,
        damping: float | None = ...,
        tp: float | None = ...,
        gamma: float | None = ...,
        scatter: Scatter | None = ...,
        heave_limit: float | None = ...,
        years: float | None = ...,
        kg: float | None = ...,
        kg_ballast: float | None = ...,
        kg_loaded: float | None = ...,
        double_bottom: float | None = ...,
        double_side: float | None = ...,
        tanks_across: float | None = ...,
        topsides_vcg: float | None = ...,
        free_surface: float | None = ...,
        heading: float | None = ...,
        roll_damping: float | None = ...,
        roll_radius: float | None = ...,
        point: str | Sequence[str] | None = ...,
        headings: str | None = ...,
        pitch_limit: float | None = ...,
        roll_limit: float | None = ...,
        acceleration_limit: str | Sequence[str] | None = ...,
        green_water_limit: float | None = ...,
        **options: float | str | Sequence[str] | None,
    ) -> Check:
        """The design check under the JSON's keys: sea, ballast, loaded, tanks, strength, site (with a scatter), notes.

        CalculationError if it stops; ValueError (ScatterError) for an option that does not read.
        """

def separators(locale: Locale = ...) -> tuple[str, str]:
    """The (decimal, group) separators of a locale name or pair."""

def number_text(value: Number, decimal: str = ...) -> str:
    """The text a number is handed over as: shortest round-trip decimal, no exponent."""

def design(capacity: Number, payload: Number, hs: Number, *, arrangement: Arrangement, locale: Locale = ...) -> Design:
    """One design, as one press of a variant button."""

def to_xarray(frame: pandas.DataFrame) -> Any:
    """A DataFrame of curves as an xarray.Dataset on omega, freq a coordinate beside it."""

@overload
def study(
    capacity: StudyInput,
    payload: StudyInput,
    hs: StudyInput,
    *,
    arrangement: Arrangement | Sequence[Arrangement] | npt.NDArray[np.integer] | pandas.Series = ...,
    check: bool = ...,
    damping: float | None = ...,
    threads: int | None = ...,
    locale: Locale = ...,
    frame: Literal[True, None] = ...,
    texts: bool = ...,
    index: bool = ...,
    progress: Callable[[int, int], object] | None = ...,
    shard: tuple[int, int] | None = ...,
    tp: float | None = ...,
    gamma: float | None = ...,
    scatter: Scatter | None = ...,
    heave_limit: float | None = ...,
    years: float | None = ...,
    kg: float | None = ...,
    kg_ballast: float | None = ...,
    kg_loaded: float | None = ...,
    double_bottom: float | None = ...,
    double_side: float | None = ...,
    tanks_across: float | None = ...,
    topsides_vcg: float | None = ...,
    free_surface: float | None = ...,
    heading: float | None = ...,
    roll_damping: float | None = ...,
    roll_radius: float | None = ...,
    point: str | Sequence[str] | None = ...,
    headings: str | None = ...,
    pitch_limit: float | None = ...,
    roll_limit: float | None = ...,
    acceleration_limit: str | Sequence[str] | None = ...,
    green_water_limit: float | None = ...,
    arrangements: Arrangement | Sequence[Arrangement] | None = ...,
    **options: float | str | Sequence[str] | None,
) -> pandas.DataFrame: ...
@overload
def study(
    capacity: StudyInput,
    payload: StudyInput,
    hs: StudyInput,
    *,
    arrangement: Arrangement | Sequence[Arrangement] | npt.NDArray[np.integer] | pandas.Series = ...,
    check: bool = ...,
    damping: float | None = ...,
    threads: int | None = ...,
    locale: Locale = ...,
    frame: Literal[False],
    texts: bool = ...,
    index: bool = ...,
    progress: Callable[[int, int], object] | None = ...,
    shard: tuple[int, int] | None = ...,
    tp: float | None = ...,
    gamma: float | None = ...,
    scatter: Scatter | None = ...,
    heave_limit: float | None = ...,
    years: float | None = ...,
    kg: float | None = ...,
    kg_ballast: float | None = ...,
    kg_loaded: float | None = ...,
    double_bottom: float | None = ...,
    double_side: float | None = ...,
    tanks_across: float | None = ...,
    topsides_vcg: float | None = ...,
    free_surface: float | None = ...,
    heading: float | None = ...,
    roll_damping: float | None = ...,
    roll_radius: float | None = ...,
    point: str | Sequence[str] | None = ...,
    headings: str | None = ...,
    pitch_limit: float | None = ...,
    roll_limit: float | None = ...,
    acceleration_limit: str | Sequence[str] | None = ...,
    green_water_limit: float | None = ...,
    arrangements: Arrangement | Sequence[Arrangement] | None = ...,
    **options: float | str | Sequence[str] | None,
) -> dict[str, np.ndarray]: ...
