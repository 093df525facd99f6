#!/usr/bin/env python3
"""An independent reference calculation of the Dravelin design check.

The check is worked out here again from its formulas, in plain Python floats
(IEEE binary64) and the math module, without the C++ core. Its inputs are the
shown texts of a design, which come from the reference calculation of the
design model (reference.py), and the typed texts, each read as the float
nearest its exact decimal value.

Constants: rho = 1.025 t/m3, g = 9.81 m/s2, the true pi, a barrel of
0.158987294928 m3, oil of 0.87 t/m3, steel of 7.85 t/m3. Moments are
integrated by the trapezoid rule on w_i = 0.001 i, i = 1 ... 5000, interval
by interval.

Beyond heave: each condition's KG (given, or worked out from where the masses
sit, the liquids in the tanks of a double-hulled box), GM, the free surface of
its slack cargo tanks, the fluid GM and the roll period with it, its pitch in
the same sea, and the hull girder against the rule's wave bending moment (none outside 90 ... 500 m). The pitch
moment is integrated over the bottom here, the lever x times the pressure's
odd part sin(kx), x from -L/2 to L/2, in its own closed form; a roll period
that does not exist (GM not above 0) is written as NaN.

Regenerate the committed table of expected values:

    python3 tests/reference/check_reference.py --write tests/reference/expected_checks.inc

or print one check:

    python3 tests/reference/check_reference.py --show 40 500 900 10 [--damping 0.05]
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import reference  # noqa: E402

RHO = 1.025
G = 9.81
BARREL = 0.158987294928
OIL = 0.87
STEEL = 7.85
STEP = 0.001
POINTS = 5000
NONE = float("nan")

CONDITION_KEYS = [
    "displacement", "draft", "freeboard", "exceeds_max_draft", "added_mass", "stiffness", "natural_frequency",
    "natural_period", "rao_at_natural_frequency", "significant_heave", "zero_crossing_period", "max_heave_3h",
    "period_ratio",
]
# Stability, roll and pitch of a condition, kept in a part of their own
# ("ballast_hull", "loaded_hull") beside the heave's.
HULL_KEYS = [
    "kg", "gm", "roll_period", "roll_period_ratio", "pitch_natural_period", "pitch_rao_at_natural_frequency",
    "significant_pitch", "max_pitch_3h",
]
STRENGTH_KEYS = [
    "wave_coefficient", "wave_moment_hogging", "wave_moment_sagging", "still_water_moment", "min_section_modulus",
    "required_section_modulus", "estimated_section_modulus", "utilisation",
]
SEA_KEYS = ["hs_from_spectrum", "peak_frequency", "peak_period"]


class CheckFault(Exception):
    def __init__(self, kind, at):
        super().__init__(f"{kind} at {at}")
        self.kind = kind
        self.at = at


def check_inputs(variant, capacity, payload, hs, numbers):
    """The check's inputs of a design, or None when the design did not complete."""
    load = reference.run_load(variant, capacity, payload, hs, numbers)
    if load.error is not None:
        return None
    shown = dict(load.fields)
    value = lambda name: numbers.to_double(shown[name])  # noqa: E731
    return {
        "L": value("LBP"), "B": value("Beam"), "D": value("MD1"), "Tmax": value("MDD1"),
        "WS": value("WS"), "BC2": value("BC2"),
        "OSC": numbers.to_double(capacity), "Pay": numbers.to_double(payload), "Hs": numbers.to_double(hs),
        "vBM": value("vBM"),
    }


def spectrum(hs, w):
    return 0.0081 * G**2 / w**5 * math.exp(-3.11 / (hs**2 * w**4))


def jonswap(hs, tp, gamma, w):
    """The JONSWAP spectrum of a sea state, as the formula reads."""
    wp = 2 * math.pi / tp
    sigma = 0.07 if w <= wp else 0.09
    return ((1 - 0.287 * math.log(gamma)) * (5 / 16) * hs**2 * wp**4 * w**-5 * math.exp(-1.25 * (wp / w) ** 4)
            * gamma ** math.exp(-((w - wp) ** 2) / (2 * sigma**2 * wp**2)))


def tp_from_tz(tz, gamma):
    return tz / (0.6673 + 0.05037 * gamma - 0.006230 * gamma**2 + 0.0003341 * gamma**3)


def trapezoid(values):
    return sum((values[i] + values[i + 1]) / 2 * STEP for i in range(len(values) - 1))


def tank_liquid(name, x):
    """Where a condition's liquid stands in the double-hulled box: a double
    bottom of B/15 between 1 and 2 m, 2 m double sides, three cargo tanks
    across a block as long as the oil needs at 98 % fill. The oil fills the
    block to 98 %; the ballast water fills the double bottom, then both wings,
    then the cargo tanks, each from its floor up. None where the liquid has no
    room (or there is no oil to have any)."""
    L, B, D = x["L"], x["B"], x["D"]
    h, w, across = max(min(B / 15, 2.0), 1.0), 2.0, 3
    inner, depth = B - 2 * w, D - h
    oil = x["OSC"] * 1000 * BARREL
    block = oil / (0.98 * inner * depth) if inner > 0 and depth > 0 else 0.0
    if name == "loaded":
        if inner <= 0 or depth <= 0 or not 0 <= block / L <= 1:
            return None
        if oil <= 0:
            return {"moment": 0.0, "centroid": None, "slack": False, "density": OIL, "block": block,
                    "inner_beam": inner, "across": across}
        z = h + 0.49 * depth
        return {"moment": oil * OIL * z, "centroid": z, "slack": True, "density": OIL, "block": block,
                "inner_beam": inner, "across": across}
    rest, parts = x["BC2"], []
    for plan, floor, height, slack in ((L * B, 0.0, h, False), (2 * w * L, h, depth, False),
                                       (max(block, 0.0) * inner, h, depth, True)):
        if rest <= 0 or plan <= 0:
            continue
        layer = min(rest / plan, height)
        parts.append((plan * layer, floor + layer / 2, slack))
        rest -= plan * layer
    if rest > 1e-9 * x["BC2"]:
        return None
    volume = sum(v for v, _, _ in parts)
    moment = sum(RHO * v * z for v, z, _ in parts)
    return {"moment": moment, "centroid": moment / (RHO * volume) if volume > 0 else None,
            "slack": any(slack for _, _, slack in parts), "density": RHO, "block": block, "inner_beam": inner,
            "across": across}


def condition(name, mass, liquid, x, zeta, tp, grid, sea, kg_given):
    if mass < 0:
        raise CheckFault("invalid argument", f"the displacement of the {name} condition")
    L, B = x["L"], x["B"]
    T = mass / (RHO * L * B)
    A = RHO * (math.pi / 8) * B**2 * L
    C = RHO * G * L * B
    wn = math.sqrt(C / (mass + A))
    Tn = 2 * math.pi / wn
    b = 2 * zeta * math.sqrt(C * (mass + A))

    def force(w):
        k = w**2 / G
        return RHO * G * B * math.exp(-k * T) * (2 / k) * math.sin(k * L / 2)

    def rao(w):
        return abs(force(w)) / math.sqrt((C - (mass + A) * w**2) ** 2 + (b * w) ** 2)

    sz = [rao(w) ** 2 * s for w, s in zip(grid, sea)]
    m0 = trapezoid(sz)
    m2 = trapezoid([w**2 * f for w, f in zip(grid, sz)])
    tz = 2 * math.pi * math.sqrt(m0 / m2)

    # Stability: the centre of gravity as the moment of the steel (0.55 D),
    # the topsides (12 m above the deck) and the liquids where they stand in
    # the tanks; liquids without room in them are taken at half the draft
    # with the topsides 10 m above the deck, and have no free surface.
    D = x["D"]
    stands = tank_liquid(name, x)
    if kg_given is not None:
        kg = kg_given
    elif stands is None:
        kg = (x["WS"] * 0.55 * D + x["Pay"] * (D + 10) + liquid * T / 2) / mass
    else:
        kg = (x["WS"] * 0.55 * D + x["Pay"] * (D + 12) + stands["moment"]) / mass
    volume = mass / RHO
    gm = T / 2 + (L * B**3 / 12) / volume - kg  # KB + I / V - KG
    fsc = 0.0
    if stands is not None and stands["slack"]:
        # n tanks across the inner beam, each b = (B - 2w) / n wide: n l b^3 / 12 of surface
        across, breadth = stands["across"], stands["inner_beam"] / stands["across"]
        fsc = stands["density"] * across * stands["block"] * breadth**3 / 12 / mass
    gm_fluid = gm - fsc
    if gm_fluid > 0:
        c = 0.373 + 0.023 * (B / T) - 0.043 * (L / 100)
        roll = 2 * c * B / math.sqrt(gm_fluid)
        roll_ratio = roll / tp
    else:
        roll = roll_ratio = NONE

    # Pitch about midships.
    i55 = mass * (0.25 * L) ** 2
    a55 = A * L**2 / 12
    c55 = RHO * G * B * L**3 / 12 + G * mass * (T / 2 - kg)
    if c55 / (i55 + a55) < 0:
        raise CheckFault("invalid argument", f"the pitch natural frequency of the {name} condition")
    wn5 = math.sqrt(c55 / (i55 + a55))
    b55 = 2 * zeta * math.sqrt(c55 * (i55 + a55))

    def moment(w):
        # integral over -L/2 ... L/2 of x sin(kx) dx, the lever of the bottom pressure's odd part
        k = w**2 / G
        h = L / 2
        lever = 2 * (math.sin(k * h) / k**2 - h * math.cos(k * h) / k)
        return RHO * G * B * math.exp(-k * T) * abs(lever)

    def rao5(w):
        return moment(w) / math.sqrt((c55 - (i55 + a55) * w**2) ** 2 + (b55 * w) ** 2)

    deg = 180 / math.pi
    sp = [rao5(w) ** 2 * s for w, s in zip(grid, sea)]
    p0 = trapezoid(sp)
    p2 = trapezoid([w**2 * f for w, f in zip(grid, sp)])
    tz5 = 2 * math.pi * math.sqrt(p0 / p2)
    heave = {
        "displacement": mass, "draft": T, "freeboard": x["D"] - T, "exceeds_max_draft": T > x["Tmax"],
        "added_mass": A, "stiffness": C, "natural_frequency": wn, "natural_period": Tn,
        "rao_at_natural_frequency": rao(wn), "significant_heave": 2 * math.sqrt(m0), "zero_crossing_period": tz,
        "max_heave_3h": math.sqrt(2 * m0 * math.log(10800 / tz)), "period_ratio": Tn / tp,
    }
    hull = {
        "kg": kg, "gm": gm, "roll_period": roll, "roll_period_ratio": roll_ratio,
        "free_surface_correction": None if stands is None else fsc,
        "gm_fluid": None if stands is None else gm_fluid,
        "liquid_centroid": None if stands is None else stands["centroid"],
        "pitch_natural_period": 2 * math.pi / wn5, "pitch_rao_at_natural_frequency": rao5(wn5) * deg,
        "significant_pitch": 2 * math.sqrt(p0) * deg, "max_pitch_3h": math.sqrt(2 * p0 * math.log(10800 / tz5)) * deg,
    }
    return heave, hull


def strength(x):
    """The hull girder against IACS UR S11, mild steel, Cb = 1; None outside 90 ... 500 m."""
    L, B, D = x["L"], x["B"], x["D"]
    if 90 <= L <= 300:
        c1 = 10.75 - ((300 - L) / 100) ** 1.5
    elif 300 < L <= 350:
        c1 = 10.75
    elif 350 < L <= 500:
        c1 = 10.75 - ((L - 350) / 150) ** 1.5
    else:
        return None
    cb = 1.0
    hog = 0.19 * c1 * L**2 * B * cb
    sag = -0.11 * c1 * L**2 * B * (cb + 0.7)
    ms = x["vBM"]
    z_min = c1 * L**2 * B * (cb + 0.7) * 1e-6
    z_req = max(z_min, (ms + hog) / 175000, (ms - sag) / 175000)
    t = 0.6 * x["WS"] / (STEEL * L) / (2 * (B + D))
    # the thin-walled box: deck and bottom 2 (t B)(D/2)^2, sides 2 t D^3 / 12, over D / 2
    z = (2 * t * B * (D / 2) ** 2 + 2 * t * D**3 / 12) / (D / 2)
    return {
        "wave_coefficient": c1, "wave_moment_hogging": hog, "wave_moment_sagging": sag, "still_water_moment": ms,
        "min_section_modulus": z_min, "required_section_modulus": z_req, "estimated_section_modulus": z,
        "utilisation": z_req / z,
    }


def design_check(x, zeta=0.05, kg=None, peak_period=None, gamma=1.0):
    """The check in the textbook sea of Hs, or in the sea state (Hs, Tp, gamma) for a peak period."""
    if not 0 < zeta < 1:
        raise CheckFault("invalid argument", "the damping ratio")
    hs = x["Hs"]
    grid = [STEP * i for i in range(1, POINTS + 1)]
    if peak_period is None:
        if hs == 0:
            raise CheckFault("division by zero", "the peak frequency of the sea")
        wp = (4 * 3.11 / (5 * hs**2)) ** 0.25
        tp = 2 * math.pi / wp
        sea = [spectrum(hs, w) for w in grid]
    else:
        if not (hs > 0 and peak_period > 0 and 1 <= gamma <= 7):
            raise CheckFault("invalid argument", "the sea state")
        tp = peak_period
        wp = 2 * math.pi / tp
        sea = [jonswap(hs, tp, gamma, w) for w in grid]
    ballast_liquid = RHO * x["BC2"]
    loaded_liquid = x["OSC"] * 1000 * BARREL * OIL
    ballast = condition("ballast", x["WS"] + x["Pay"] + ballast_liquid, ballast_liquid, x, zeta, tp, grid, sea, kg)
    loaded = condition("loaded", x["WS"] + x["Pay"] + loaded_liquid, loaded_liquid, x, zeta, tp, grid, sea, kg)
    return {
        "ballast_hull": ballast[1],
        "loaded_hull": loaded[1],
        "strength": strength(x),
        "sea": {"hs_from_spectrum": 4 * math.sqrt(trapezoid(sea)), "peak_frequency": wp, "peak_period": tp},
        "ballast": ballast[0],
        "loaded": loaded[0],
    }


def read_scatter(text):
    """The plain comma tables of SITES: (kind, periods, heights, occurrences row by row)."""
    lines = [line for line in text.splitlines() if line.strip() and not line.strip().startswith("#")]
    head = [cell.strip() for cell in lines[0].split(",")]
    kind = head[0].replace(" ", "").lower()
    periods = [float(cell) for cell in head[1:]]
    heights, rows = [], []
    for line in lines[1:]:
        cells = [cell.strip() for cell in line.split(",")]
        heights.append(float(cells[0]))
        rows.append([float(cell) if cell else 0.0 for cell in cells[1:]])
    return kind, periods, heights, rows


def heave_moments(x, mass, zeta, sea, grid):
    """m0 and m2 of the heave of one condition in one sea, as condition() takes them."""
    L, B = x["L"], x["B"]
    T = mass / (RHO * L * B)
    A = RHO * (math.pi / 8) * B**2 * L
    C = RHO * G * L * B
    b = 2 * zeta * math.sqrt(C * (mass + A))

    def rao2(w):
        k = w**2 / G
        f = RHO * G * B * math.exp(-k * T) * (2 / k) * math.sin(k * L / 2)
        return f**2 / ((C - (mass + A) * w**2) ** 2 + (b * w) ** 2)

    sz = [rao2(w) * s for w, s in zip(grid, sea)]
    return trapezoid(sz), trapezoid([w**2 * f for w, f in zip(grid, sz)])


def long_term(states, years):
    """x with Q(x) = 1/n, by bisection on [0, sqrt(2 m0_max ln n)] until the bracket closes."""
    total = sum(p for p, _, _ in states)
    rate = sum(p / tz for p, tz, _ in states)
    n = years * 365.25 * 86400 * rate / total

    def q(x):
        return sum(p / tz * math.exp(-x * x / (2 * m0)) for p, tz, m0 in states) / rate

    lo, hi = 0.0, math.sqrt(2 * max(m0 for _, _, m0 in states) * math.log(n))
    while True:
        mid = (lo + hi) / 2
        if mid <= lo or mid >= hi:
            return hi
        if q(mid) > 1 / n:
            lo = mid
        else:
            hi = mid


def site_check(x, scatter, gamma, limit, years, zeta=0.05):
    """Each condition's operability, long-term heave and worst sea state (s, Hs, Tp) over the scatter."""
    kind, periods, heights, rows = read_scatter(scatter)
    grid = [STEP * i for i in range(1, POINTS + 1)]
    masses = {"ballast": x["WS"] + x["Pay"] + RHO * x["BC2"],
              "loaded": x["WS"] + x["Pay"] + x["OSC"] * 1000 * BARREL * OIL}
    states = {"ballast": [], "loaded": []}
    for hs, row in zip(heights, rows):
        for period, p in zip(periods, row):
            if p == 0:
                continue
            tp = tp_from_tz(period, gamma) if kind == "hs/tz" else period
            sea = [jonswap(hs, tp, gamma, w) for w in grid]
            for cond, mass in masses.items():
                m0, m2 = heave_moments(x, mass, zeta, sea, grid)
                states[cond].append((p, hs, tp, m0, 2 * math.pi * math.sqrt(m0 / m2)))
    out = {}
    for cond, found in states.items():
        total = sum(s[0] for s in found)
        worst = found[0]
        for s in found:
            if 2 * math.sqrt(s[3]) > 2 * math.sqrt(worst[3]):
                worst = s
        out[cond] = {
            "operability": sum(s[0] for s in found if 2 * math.sqrt(s[3]) <= limit) / total,
            "long_term_heave": long_term([(s[0], s[4], s[3]) for s in found], years),
            "worst_significant_heave": 2 * math.sqrt(worst[3]),
            "worst_hs": worst[1],
            "worst_tp": worst[2],
        }
    return out


# (variant, capacity, payload, hs, decimal, group, damping[, kg]): checks in the table; no kg: the estimate
CHECKS = [
    (40, "500", "900", "10", ".", ",", 0.05),
    (50, "500", "900", "10", ".", ",", 0.05),
    (60, "500", "900", "10", ".", ",", 0.05),
    (40, "873.45665", "12345.678", "4.5", ".", ",", 0.05),
    (50, "1200", "25000", "7", ".", ",", 0.1),
    (60, "2000", "5000", "14", ".", ",", 0.02),
    (40, "50", "100", "3", ".", ",", 0.05),
    (60, "10", "0", "1", ".", ",", 0.5),
    (50, "3000", "-20000", "20", ".", ",", 0.05),
    (40, "500", "200000", "10", ".", ",", 0.05),  # both conditions deeper than the moulded depth
    (40, "500", "60000", "3.76", ".", ",", 0.05),  # resonance, loaded beyond Tmax
    (50, "1.000,5", "12.345,678", "10,4", ",", ".", 0.05),  # comma decimals, dot groups
    (60, "750", "-3e4", "-6", ".", ",", 0.05),  # a negative wave height is squared
    (40, "500", "-100000", "10", ".", ",", 0.05),  # a negative ballast mass: the check's own error
    (40, "500", "900", "10", ".", ",", 0.05, 20.0),  # KG given, for both conditions
    (50, "1200", "25000", "7", ".", ",", 0.1, 45.0),  # KG above the metacentre: GM below 0, no roll period
    (60, "2000", "5000", "14", ".", ",", 0.02, 23.4),  # KG given: the loaded GM below 0.15 m, still above 0
    (40, "500", "900", "10", ".", ",", 0.05, 1000.0),  # KG above the longitudinal metacentre: the check's error
]


# (variant, capacity, payload, hs, tp, gamma, damping): checks in a sea state
SEA_CHECKS = [
    (40, "500", "900", "10", 15.820393240216799, 1.0, 0.05),  # the textbook peak period
    (40, "500", "900", "4", 9.7, 3.3, 0.05),
    (50, "1200", "25000", "7", 12.0, 7.0, 0.1),
    (60, "2000", "5000", "14", 6.0, 2.0, 0.02),  # a steep sea
    (60, "10", "0", "1", 20.0, 5.5, 0.5),  # swell
]

SITE_TP = """# an illustrative site
Hs/Tp, 5, 8, 11, 14
1, 40, 120, 30, 5
3, 2, 60, 90, 20
6, , 4, 25, 12
"""
SITE_TZ = """Hs/Tz, 4.5, 6.5, 8.5, 10.5, 12.5
0.5, 80, 200, 60, 10,
1.5, 20, 300, 250, 40, 5
3.5, , 60, 180, 70, 12
6.5, , , 30, 25, 6
9.5, , , 2, 4, 2
"""

# (variant, capacity, payload, hs, scatter, gamma, heave limit, years): checks at a site
SITE_CHECKS = [
    (40, "500", "900", "10", SITE_TP, 1.0, 1.5, 100.0),
    (50, "1200", "25000", "7", SITE_TP, 3.3, 0.8, 25.0),
    (60, "2000", "5000", "14", SITE_TZ, 1.0, 1.5, 100.0),
    (40, "873.45665", "12345.678", "4.5", SITE_TZ, 3.3, 2.0, 20.0),
    (60, "10", "0", "1", SITE_TZ, 7.0, 1.0, 1.0),
]
SITE_KEYS = ["operability", "long_term_heave", "worst_significant_heave", "worst_hs", "worst_tp"]


def scatter_literal(text):
    """A scatter table as a C++ string literal, one line of the table a line of the literal."""
    return "\n    ".join('"' + line + '\\n"' for line in text.splitlines())


def c_double(x):
    return "kNone" if math.isnan(x) else repr(float(x))


def generate():
    out = [
        "// Generated by tests/reference/check_reference.py; do not edit by hand.",
        "// Regenerate: python3 tests/reference/check_reference.py --write tests/reference/expected_checks.inc",
        "// values: " + ", ".join(SEA_KEYS) + ", then for the ballast and the loaded condition "
        + ", ".join(CONDITION_KEYS + HULL_KEYS) + " (exceeds_max_draft as 0 or 1, a roll period that does not exist as"
        " kNone); strength: " + ", ".join(STRENGTH_KEYS) + ", or empty outside the rule's range.",
        "",
        "// clang-format off",
        "const char* const kSiteTp = " + scatter_literal(SITE_TP) + ";",
        "const char* const kSiteTz = " + scatter_literal(SITE_TZ) + ";",
        "",
        "const std::vector<ExpectedCheck> kExpectedChecks = {",
    ]
    for variant, capacity, payload, hs, dec, grp, zeta, *given in CHECKS:
        kg = given[0] if given else None
        numbers = reference.Numbers(dec, grp)
        x = check_inputs(variant, capacity, payload, hs, numbers)
        assert x is not None, (variant, capacity, payload, hs)
        head = (f"{{{variant}, {reference.c_string(capacity)}, {reference.c_string(payload)}, "
                f"{reference.c_string(hs)}, {reference.c_string(dec)}, {reference.c_string(grp)}, {c_double(zeta)}, "
                f"{'std::nullopt' if kg is None else c_double(kg)},")
        try:
            r = design_check(x, zeta, kg)
        except CheckFault as fault:
            out.append(f"{head}\n    {{}}, {{}}, {reference.c_string(fault.kind)}, {reference.c_string(fault.at)}}},")
            continue
        values = [r["sea"][k] for k in SEA_KEYS]
        for cond in ("ballast", "loaded"):
            values += [float(r[cond][k]) for k in CONDITION_KEYS]
            values += [float(r[cond + "_hull"][k]) for k in HULL_KEYS]
        text = ", ".join(c_double(v) for v in values)
        girder = ", ".join(c_double(r["strength"][k]) for k in STRENGTH_KEYS) if r["strength"] else ""
        out.append(f"{head}\n    {{{text}}},\n    {{{girder}}},\n    nullptr, nullptr}},")
    out.append("};")
    out.append("")
    out.append("// The check in a sea state: the same values as above.")
    out.append("const std::vector<ExpectedSeaCheck> kExpectedSeaChecks = {")
    numbers = reference.Numbers(".", ",")
    for variant, capacity, payload, hs, tp, gamma, zeta in SEA_CHECKS:
        x = check_inputs(variant, capacity, payload, hs, numbers)
        r = design_check(x, zeta, peak_period=tp, gamma=gamma)
        values = [r["sea"][k] for k in SEA_KEYS]
        for cond in ("ballast", "loaded"):
            values += [float(r[cond][k]) for k in CONDITION_KEYS]
            values += [float(r[cond + "_hull"][k]) for k in HULL_KEYS]
        text = ", ".join(c_double(v) for v in values)
        out.append(f"{{{variant}, {reference.c_string(capacity)}, {reference.c_string(payload)}, "
                   f"{reference.c_string(hs)}, {c_double(tp)}, {c_double(gamma)}, {c_double(zeta)},\n    {{{text}}}}},")
    out.append("};")
    out.append("")
    out.append("// The check at a site: for the ballast and the loaded condition " + ", ".join(SITE_KEYS) + ".")
    out.append("const std::vector<ExpectedSiteCheck> kExpectedSiteChecks = {")
    for variant, capacity, payload, hs, scatter, gamma, limit, years in SITE_CHECKS:
        x = check_inputs(variant, capacity, payload, hs, numbers)
        r = site_check(x, scatter, gamma, limit, years)
        values = [r[cond][k] for cond in ("ballast", "loaded") for k in SITE_KEYS]
        text = ", ".join(c_double(v) for v in values)
        name = "kSiteTp" if scatter is SITE_TP else "kSiteTz"
        out.append(f"{{{variant}, {reference.c_string(capacity)}, {reference.c_string(payload)}, "
                   f"{reference.c_string(hs)}, {name}, {c_double(gamma)}, {c_double(limit)}, {c_double(years)},"
                   f"\n    {{{text}}}}},")
    out.append("};")
    out.append("// clang-format on")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--write", metavar="FILE", help="write the table of expected values to FILE")
    parser.add_argument("--show", nargs=4, metavar=("VARIANT", "CAPACITY", "PAYLOAD", "HS"))
    parser.add_argument("--damping", type=float, default=0.05)
    parser.add_argument("--kg", type=float, default=None, help="KG for both conditions (default: the estimate)")
    parser.add_argument("--decimal", default=".")
    parser.add_argument("--group", default=",")
    args = parser.parse_args()
    if args.write:
        with open(args.write, "w", encoding="utf-8") as f:
            f.write(generate())
    elif args.show:
        v, c, p, h = args.show
        x = check_inputs(int(v), c, p, h, reference.Numbers(args.decimal, args.group))
        if x is None:
            print("the design did not complete")
            return
        try:
            r = design_check(x, args.damping, args.kg)
        except CheckFault as fault:
            print(f"error: {fault.kind} at {fault.at}")
            return
        for part in ("sea", "ballast", "loaded", "ballast_hull", "loaded_hull", "strength"):
            for key, value in (r[part] or {"none outside 90 ... 500 m": float("nan")}).items():
                print(f"{part:8} {key:26} {value!r}")
    else:
        sys.stdout.write(generate())


if __name__ == "__main__":
    main()
