#!/usr/bin/python3
"""The numpy peer of a Dravelin design study.

The design model of docs/model.md as an engineer would write it in numpy,
vectorised over the designs (and over the frequencies of the spectrum, the
heave sweeps and the check's grid), with the model's roundings: four-decimal
held values rounded exactly from the double (ties to even), two-decimal
display (ties away from zero), the cubic number, beam and depth read back
from their shown text. It writes the same CSV as

    dravelin-calc --capacity A:B:S --payload A:B:S --hs H --variant 40|50|60 [--check]

for a study whose designs all complete (the peer does not reproduce the
error columns' texts: it stops with a message if a design, or with --check
its check, would stop), in the default number format ("." decimal, ","
group separator).

With --check it writes every check column of such a study: the drafts,
freeboard and heave of both conditions in the textbook sea of Hs, their KG,
GM and roll period, their pitch (natural period, RAO at resonance,
significant and largest pitch in three hours) and the hull girder against
the rule (required and estimated section modulus, utilisation). The check
works in plain doubles, and the peer forms each of them in the check's own
grouping and order, sums over the grid included, so that the doubles and
with them the two-decimal texts are the check's. What an engineer would
share is shared: the spectrum once per wave height, the heave force sweep
once per capacity and wave height, and on the check's 5000-point grid the
phase kL/2 at the hull's ends, its sine and cosine and the pitch moment's
factor once per length, for both conditions of every design of that length;
heave and pitch share the decay e^(-kT) of the bottom pressure.

    /usr/bin/python3 bench/peer/dravelin_peer.py --capacity 100:5000:10 \\
        --payload 0:20500:100 --hs 10 --variant 40 [--check] > peer.csv

prints its own time to standard error (computing, and writing the CSV).
--block and --points set the size of the check's blocks (designs, and grid
points a stretch); the defaults were the fastest on a 15-core Xeon VM.
"""

import argparse
import math
import os
import sys
import time
import warnings

# numpy's own vectorised exp, log, sin, cos and pow (its AVX-512 loops) are
# not the C library's: they differ from glibc's in the last bit of a good part
# of their values, and a last bit is enough to turn a four-decimal rounding or
# a written two-decimal text now and then. dravelin-calc calls glibc, so the
# peer has numpy leave its AVX-512 loops out, so that it takes the library's
# functions (its arithmetic then runs on its AVX2 loops, the same doubles).
# Set NPY_DISABLE_CPU_FEATURES yourself (empty for none) to choose otherwise;
# the peer then says so if the functions differ. numpy warns about a name it
# does not dispatch on this machine or in this version; that is harmless here.
os.environ.setdefault("NPY_DISABLE_CPU_FEATURES",
                      "AVX512F AVX512CD AVX512_SKX AVX512_CLX AVX512_CNL AVX512_ICL AVX512_SPR X86_V4")
with warnings.catch_warnings():
    warnings.simplefilter("ignore")
    import numpy as np  # noqa: E402

RHO = 1.025
G = 9.81
PI = 3.14
SCALE = 10000


def libm_agrees():
    """Whether numpy's exp, log, sin, cos and pow give the C library's doubles
    (Python's math module calls the C library) on arguments like the model's."""
    x = np.linspace(-40.0, 40.0, 4001) + 1e-3
    pos = np.abs(x) + 0.5
    pairs = [(np.exp, math.exp, x), (np.sin, math.sin, 10 * x), (np.cos, math.cos, 10 * x), (np.log, math.log, pos),
             (lambda v: np.power(v, 1.36), lambda v: math.pow(v, 1.36), pos)]
    return all(np.array_equal(f(a), np.array([g(v) for v in a.tolist()])) for f, g, a in pairs)


# ---- the decimal model ----------------------------------------------------

def scaled_nearest(x, scale):
    """The integer nearest the exact value of x * scale for each double, ties to even."""
    x = np.asarray(x, dtype=np.float64)
    if not np.all(np.isfinite(x)):
        raise ArithmeticError("overflow")
    p = x * scale
    # x * scale exactly as p + err (Dekker's product; the scale needs 14 bits).
    c = 134217729.0 * x
    xh = c - (c - x)
    xl = x - xh
    err = (xh * scale - p) + xl * scale
    n = np.rint(p)
    d = p - n
    n = n + ((d == 0.5) & (err > 0)) - ((d == -0.5) & (err < 0))
    if np.any(np.abs(n) > 2.0**62):
        raise ArithmeticError("overflow")
    return n.astype(np.int64)


def to_cy(x):
    """The four-decimal count nearest the exact value of each double, ties to even."""
    return scaled_nearest(x, 1e4)


def cy_mul(a, b):
    """The exact product of two counts, rounded to the nearest count, ties to even."""
    prod = a.astype(np.int64) * b.astype(np.int64)
    neg = prod < 0
    mag = np.abs(prod)
    q, r = np.divmod(mag, SCALE)
    q = q + ((r > SCALE // 2) | ((r == SCALE // 2) & ((q & 1) == 1)))
    return np.where(neg, -q, q)


def d(cy):
    return cy / 1e4


def shown_cents(cy):
    """The two-decimal display of a count, ties away from zero."""
    mag = (np.abs(cy) + 50) // 100
    return np.where(cy < 0, -mag, mag)


def cents_of_double(x):
    """The two-decimal display of a double from its shortest decimal form.

    The shortest form ends in a 5 at the third decimal exactly when the
    double is the one nearest that three-decimal number: a tie, which goes
    away from zero. Every other double rounds to its nearest cent."""
    t = np.rint(x * 1000.0)
    tie = ((t / 1000.0) == x) & (np.abs(t) % 10 == 5)
    cents_tie = np.sign(t) * ((np.abs(t) + 5) // 10)
    return np.where(tie, cents_tie, scaled_nearest(x, 100.0)).astype(np.int64)


def text_of_cents(cents):
    out = []
    for c in cents.tolist():
        s = f"{abs(c) // 100:,}.{abs(c) % 100:02d}"
        if c < 0:
            s = "-" + s
        out.append(f'"{s}"' if "," in s else s)
    return out


# ---- the inputs -------------------------------------------------------------

def axis(text):
    """The counts of an input: a number, or FROM:TO:STEP with TO included."""
    parts = text.replace(",", "").split(":")
    counts = [int(round(float(p) * SCALE)) for p in parts]
    if len(counts) == 1:
        return [counts[0]], [parts[0]]
    first, last, step = counts
    values = list(range(first, last + 1, step))
    return values, [text_of_input(v) for v in values]


def text_of_input(count):
    whole, frac = divmod(abs(count), SCALE)
    s = str(whole) if frac == 0 else f"{whole}.{frac:04d}".rstrip("0")
    return "-" + s if count < 0 else s


DIMENSIONS = [(11.865, 0.725), (0.577, 1.044), (0.146, 1.231), (0.064, 1.326)]


def spectrum_ok(hs_count):
    """The press's spectrum of the whole-metre height (computed for its errors only)."""
    hs0 = np.rint(hs_count / SCALE)
    if hs0 == 0:
        raise ArithmeticError("division by zero at the spectrum")
    w = np.arange(1, 301) * 0.005
    q = G / (abs(hs0) * w**2)
    to_cy((0.0081 * G**2) * w**-5.0 * np.exp(-0.032 * q**2))


def sweep():
    omega = np.empty(300)
    o = 0.0
    for i in range(300):
        o = o + 0.005
        omega[i] = o
    lam = ((2 * PI) * G) / omega**2
    return omega, lam


def study(osc, pay, hs, variant):
    """Every field of a study row, as counts (CY) or doubles (WS)."""
    f = {}
    if variant == 40:
        cn = osc * 400
    elif variant == 50:
        cn = osc * 320
    else:
        cn = to_cy(d(osc) * 266.6666666666667)
    f["CN"] = cn
    f["BC1"] = to_cy(d(cn) * 0.19)
    bc2 = f["BC2"] = to_cy(d(cn) * 0.24)
    x = shown_cents(cn) / 100.0 if variant in (40, 50) else d(cn)
    if np.any(x < 0):
        raise ArithmeticError("invalid argument at the length")
    L, B, D, T = (to_cy(k * np.power(np.power(x, 1.0 / 3), p)) for k, p in DIMENSIONS)
    f["LBP"], f["Beam"], f["MD1"], f["MDD1"] = L, B, D, T
    E1 = cy_mul(L, T + B)
    E = E1 + to_cy((0.85 * d(L)) * d(D - T)) + to_cy(0.85 * d(cy_mul(L, D))) + to_cy(0.75 * 225)
    Cb = to_cy(0.7 + ((1 - 0.7) * (0.8 * d(D - T))) / d(T * 3))
    W0 = to_cy(0.032 * np.power(d(E), 1.36))
    WS = d(W0) * (1 + 0.5 * d(Cb - to_cy(0.7)))
    f["WS"] = WS
    LB = cy_mul(L, B)
    w = to_cy(d(bc2) * RHO + WS) + pay
    draft = f["Draft"] = to_cy(d(w) / (d(LB) * RHO))
    cg = (((d(osc * 1000)) * 0.87) * 0.159) / 1000
    w2 = (to_cy(WS) + pay) + to_cy(cg)
    draft2 = f["Draft2"] = to_cy(d(w2) / (d(LB) * RHO))
    BT = to_cy((shown_cents(B) / 100.0) / d(T * 2))
    Cm = to_cy(1.5508 * np.power(d(BT), -0.1482))
    added = ((((PI / 2) * RHO) * np.power(d(B) / 2, 2.0)) * d(Cm)) * d(L)
    MH = to_cy(((RHO * d(L)) * d(B)) * d(draft) + added)
    ratio = d(MH) / (((RHO * G) * d(L)) * d(B))
    if np.any(ratio < 0):
        raise ArithmeticError("invalid argument at the heave natural period")
    f["Th"] = to_cy((2 * PI) * np.power(ratio, 0.5))
    Dm = shown_cents(D) * 100
    stiff = ((RHO * G) * d(B)) * d(L)
    wn = f["txtwn"] = to_cy(stiff / (((RHO * d(L)) * d(B)) * d(Dm - draft) + added))
    f["txtwnl"] = to_cy(stiff / (((RHO * d(L)) * d(B)) * d(Dm - draft2) + added))

    # The heave sweeps: written by no study row, computed for their errors.
    # The force depends on the hull and the wave alone, so it is computed
    # once for each capacity and wave height (the designs of one capacity
    # share L, B, T and Cm); the amplitude divides by each design's txtwn.
    wave_amp = to_cy(d(hs) / 2)
    omega, lam = sweep()
    keys = np.stack([osc, hs], axis=1)
    _, first, back = np.unique(keys, axis=0, return_index=True, return_inverse=True)
    back = back.ravel()
    decay = ((-2 * PI) * d(T[first]))[:, None]
    pressure = (((RHO * G) * d(wave_amp[first])) * d(B[first]))[:, None]
    addm = (((PI * d(B[first])) * d(Cm[first])) / 4)[:, None]
    span = ((2 * PI) * d(L[first]))[:, None]
    fkl = (2 * lam) / (2 * PI)
    force = to_cy((pressure * np.exp(decay / lam)) * (fkl - addm) * np.sin(span / (2 * lam)))
    if np.any(wn == 0) or np.any(omega[None, :] == d(wn)[:, None]):
        raise ArithmeticError("division by zero in the heave amplitude")
    fk = d(to_cy(d(force) / 1000))
    # In blocks of designs, so the 300-point rows stay in the cache.
    for s in range(0, len(wn), 2048):
        e = slice(s, s + 2048)
        to_cy(np.abs((fk[back[e]] / stiff[e, None]) / (1 - omega[None, :] / d(wn[e])[:, None])))

    b = (d(B) * RHO) * d(draft)
    n = to_cy(b) - w
    f["vBM"] = to_cy(np.abs((d(n) * np.power(0.5 * d(L), 2.0)) / 1000))
    f["vSF"] = to_cy(np.abs(d(cy_mul(n, L)) / 1000))
    return f


# ---- the design check --------------------------------------------------------

# The check works in plain doubles: each formula below is grouped as the
# check's C++ groups it (a * b * c is (a * b) * c), so that every value is
# the very double the check makes and its two-decimal text is the same.
DEG = 57.295779513082320876798154814105  # 180 / pi, radians to degrees
STORM = 10800.0                           # three hours, s
STEP = 0.001                              # the grid's step, rad/s
POINTS = 5000                             # w = 0.001 ... 5 rad/s


class CheckStops(ArithmeticError):
    """A design's check would stop with an error of its own."""


def stop_unless(ok, what):
    """Stop where a design's check would stop (the peer writes no check errors)."""
    if not np.all(ok):
        first = int(np.flatnonzero(~np.asarray(ok))[0])
        raise CheckStops(f"the check of design {first} stops at {what}")


def grid():
    """The check's frequency grid and what each point needs whatever the design."""
    w = np.arange(1, POINTS + 1) * STEP
    w2 = w * w
    w4 = w2 * w2
    k = w2 / G
    return dict(w=w, w2=w2, inverse_w4=1 / w4, inverse_w5=1 / (w4 * w), k=k, neg_k=-k, two_over_k=2 / k,
                inverse_k=1 / k)


def sea_spectrum(g, hs):
    """The Pierson-Moskowitz spectrum of Hs on the grid, S = (A g^2) w^-5 exp(-(B / Hs^2) w^-4)."""
    return ((0.0081 * (G * G)) * g["inverse_w5"]) * np.exp(-(3.11 / (hs * hs)) * g["inverse_w4"])


def tank_layer(rest, plan, floor, depth):
    """A layer of the liquid left, `rest` m3, over a plan of tanks `depth` deep
    whose floor is `floor` above the keel: its volume, its centroid, whether it
    is there, and what is left over."""
    there = (rest > 0) & (plan > 0) & (depth > 0)
    capacity = plan * depth
    full = rest >= capacity
    volume = np.where(full, capacity, rest)
    height = np.where(full, depth, rest / np.where(there, plan, 1.0))
    left = np.where(there, np.where(full, rest - capacity, 0.0), rest)
    return np.where(there, volume, 0.0), floor + height / 2, there, left


def liquids(name, mass, L, B, Dd, OSC, BC2):
    """Where a condition's liquid stands in the double-hulled box (MARPOL's
    double bottom of B/15 between 1 and 2 m, 2 m double sides, three cargo
    tanks across a block as long as the oil needs at 98 % fill), per design:
    the moment of the liquid about the keel, the free surface of the slack
    cargo tanks, and whether the liquid has room at all."""
    with np.errstate(divide="ignore", invalid="ignore"):
        h = np.maximum(np.minimum(B / 15, 2.0), 1.0)
        inner = B - 4.0
        depth = Dd - h
        hull = (inner > 0) & (depth > 0)
        oil = (OSC * 1000.0) * 0.158987294928
        block = oil / ((0.98 * inner) * depth)
        fraction = block / L
        surface = (inner * inner) * inner
        if name == "loaded":
            fits = hull & (fraction >= 0) & (fraction <= 1)
            slack = fits & (oil > 0)
            moment = np.where(slack, (oil * 0.87) * (h + 0.49 * depth), 0.0)
            fsc = np.where(slack, ((0.87 * block) * surface) / (108.0 * mass), 0.0)
            return moment, fsc, fits
        v1, z1, _, rest = tank_layer(BC2, L * B, 0.0, h)
        v2, z2, _, rest = tank_layer(rest, 4.0 * L, h, depth)
        v3, z3, slack, rest = tank_layer(rest, np.where(hull, block * inner, 0.0), h, depth)
        fits = ~(rest > 0)
        moment = ((RHO * v1) * z1 + (RHO * v2) * z2) + np.where(slack, (RHO * v3) * z3, 0.0)
        fsc = np.where(fits & slack, ((RHO * block) * surface) / (108.0 * mass), 0.0)
        return moment, fsc, fits


def condition(name, mass, liquid, L, B, Dd, Tmax, WS, PAY, tp, zeta, OSC, BC2):
    """One loading condition before the sea: heave, stability and pitch, per design."""
    stop_unless(mass >= 0, f"the displacement of the {name} condition")
    c = {"mass": mass}
    T = c["T"] = mass / ((RHO * L) * B)
    c["freeboard"] = Dd - T
    c["beyond"] = T > Tmax
    A = ((RHO * (np.pi / 8)) * (B * B)) * L
    C = c["C"] = ((RHO * G) * L) * B
    M = c["M"] = mass + A
    stop_unless(M > 0, f"the natural frequency of the {name} condition")
    wn = np.sqrt(C / M)
    c["tn"] = (2 * np.pi) / wn
    c["b"] = (2 * zeta) * np.sqrt(C * M)
    c["ratio"] = c["tn"] / tp
    # KG from the masses: the steel at 0.55 D, the topsides 12 m above the
    # deck, the liquid where it stands in the tanks (without room there, at
    # half the draft with the topsides 10 m above the deck); KB = T/2 and
    # BM = B^2 / (12 T) of a box. The hull rolls with the fluid GM, the slack
    # cargo tanks' free surface taken off.
    moment, fsc, fits = liquids(name, mass, L, B, Dd, OSC, BC2)
    by_items = (((WS * 0.55) * Dd + PAY * (Dd + 12.0)) + moment) / mass
    estimate = (((WS * 0.55) * Dd + PAY * (Dd + 10.0)) + liquid * (T / 2)) / mass
    kg = c["kg"] = np.where(fits, by_items, estimate)
    gm = c["gm"] = (T / 2 + (B * B) / (12.0 * T)) - kg
    gm_fluid = gm - fsc
    rolls = c["rolls"] = gm_fluid > 0
    coefficient = (0.373 + 0.023 * (B / T)) - 0.043 * (L / 100)
    c["roll"] = ((2.0 * coefficient) * B) / np.sqrt(np.where(rolls, gm_fluid, 1.0))
    c["roll_ratio"] = c["roll"] / tp
    # Pitch about midships: k_yy = L/4, the heave added mass spread along L.
    radius = 0.25 * L
    inertia = mass * (radius * radius)
    added = (A * (L * L)) / 12
    waterplane = (((RHO * G) * B) * ((L * L) * L)) / 12
    C5 = c["C5"] = waterplane + (G * mass) * (T / 2 - kg)
    M5 = c["M5"] = inertia + added
    stop_unless((C5 > 0) & (M5 > 0), f"the pitch natural frequency of the {name} condition")
    wn5 = c["wn5"] = np.sqrt(C5 / M5)
    c["tn5"] = (2 * np.pi) / wn5
    c["b5"] = (2 * zeta) * np.sqrt(C5 * M5)
    return c


def pitch_rao_at_resonance(c, L, B):
    """RAO5 at wn5 in deg/m, from the Froude-Krylov moment at that one frequency."""
    f = c["wn5"]
    k = (f * f) / G
    x = (k * L) / 2
    moment = (((RHO * G) * B) * np.exp(-k * c["T"])) * np.abs((2 / (k * k)) * np.sin(x) - (L / k) * np.cos(x))
    spring = c["C5"] - c["M5"] * (f * f)
    damper = c["b5"] * f
    return (moment / np.sqrt(spring * spring + damper * damper)) * DEG


def responses(g, ballast, loaded, L, hs_of, spectra, block, points):
    """The moments m0 and m2 of the heave and pitch spectra of both conditions, per design.

    The hull depends on the capacity alone, so the phase kL/2 of the wave at
    the ends, its sine and cosine, and the pitch moment's factor of them are
    formed once for each length and serve both conditions of every design of
    that length; heave and pitch share the bottom pressure's decay e^(-kT).
    The designs of one length and one sea go in blocks, side by side in one
    array with their four responses (heave and pitch, ballast and loaded),
    which take the same steps from the force on. The grid's points run down
    the rows, so that the sums over the points go in the grid's order, as the
    check adds them; a block goes by stretches of the grid so that its rows
    stay in the cache, and a stretch's row 0 carries the sums so far.

    Returns the sums (before the grid's step) as an array of 8 rows: m0 of
    heave ballast, heave loaded, pitch ballast, pitch loaded, then m2 of the same."""
    n = len(L)
    sums = np.zeros((8, n))
    rows = (points + 1) * 4 * block
    cols = points * 2 * block
    bufs = [np.empty(size) for size in (rows, rows, cols, cols, cols, 2 * cols, 2 * cols)]
    lengths, length_of = np.unique(L, return_inverse=True)
    length_of = length_of.ravel()
    order = np.lexsort((hs_of, length_of))
    keys = length_of[order] * (len(spectra) + 1) + hs_of[order]
    groups = np.split(order, np.flatnonzero(np.diff(keys)) + 1)
    ends = (0, POINTS - 1)
    current = None
    for designs in groups:
        li = length_of[designs[0]]
        if li != current:
            current = li
            x = g["k"] * (lengths[li] / 2)
            sine = np.sin(x)
            cosine = np.cos(x)
            # (2 / k^2) sin(kL/2) - (L / k) cos(kL/2), the moment's factor.
            moment_factor = (g["two_over_k"] * sine - lengths[li] * cosine) * g["inverse_k"]
        S = spectra[hs_of[designs[0]]]
        parts = -(-len(designs) // block)
        width = -(-len(designs) // parts)
        for s in range(0, len(designs), width):
            e = designs[s:s + width]
            nb = len(e)
            both = lambda key: np.concatenate((ballast[key][e], loaded[key][e]))[None, :]  # noqa: E731
            T = both("T")
            force_scale = ((RHO * G) * both("B"))
            mass = np.concatenate((both("M"), both("M5")), axis=1)
            stiffness = np.concatenate((both("C"), both("C5")), axis=1)
            damping = np.concatenate((both("b"), both("b5")), axis=1)
            acc = sums[:, e].reshape(-1)
            for p0 in range(0, POINTS, points):
                p1 = min(p0 + points, POINTS)
                r = slice(p0, p1)
                m = p1 - p0
                R0, R2 = (buf[:(m + 1) * 4 * nb].reshape(m + 1, 4 * nb) for buf in bufs[:2])
                P, H, Mo = (buf[:m * 2 * nb].reshape(m, 2 * nb) for buf in bufs[2:5])
                U, V = (buf[:m * 4 * nb].reshape(m, 4 * nb) for buf in bufs[5:])
                X, X2 = R0[1:], R2[1:]
                w = g["w"][r, None]
                w2 = g["w2"][r, None]
                # The bottom pressure rho g B e^(-kT) of each condition.
                np.multiply(g["neg_k"][r, None], T, out=P)
                np.exp(P, out=P)
                np.multiply(force_scale, P, out=P)
                # The heave force p (2/k) sin(kL/2) and the pitch moment p ((2/k^2) sin - (L/k) cos).
                np.multiply(P, g["two_over_k"][r, None], out=H)
                np.multiply(H, sine[r, None], out=H)
                np.multiply(P, moment_factor[r, None], out=Mo)
                np.concatenate((H, Mo), axis=1, out=X)
                # Each response F^2 / ((C - M w^2)^2 + (b w)^2) S, and w^2 times it.
                np.multiply(X, X, out=X)
                np.multiply(mass, w2, out=U)
                np.subtract(stiffness, U, out=U)
                np.multiply(U, U, out=U)
                np.multiply(damping, w, out=V)
                np.multiply(V, V, out=V)
                np.add(U, V, out=U)
                np.divide(X, U, out=X)
                np.multiply(X, S[r, None], out=X)
                np.multiply(w2, X, out=X2)
                # The trapezoid rule's half weights at both ends of the grid.
                for point in ends:
                    if p0 <= point < p1:
                        X[point - p0] *= 0.5
                        X2[point - p0] *= 0.5
                for R, total in ((R0, acc[:4 * nb]), (R2, acc[4 * nb:])):
                    R[0] = total
                    np.add.reduce(R, axis=0, out=total)
            sums[:, e] = acc.reshape(8, nb)
    return sums


def check(fields, osc, pay, hs, zeta, block=256, points=100):
    """Every check column of a study row, per design."""
    if not 0.0 < zeta < 1.0:
        raise CheckStops("the damping ratio is outside 0 < zeta < 1")
    # The check reads the shown fields and the typed inputs as doubles.
    L = shown_cents(fields["LBP"]) / 100.0
    B = shown_cents(fields["Beam"]) / 100.0
    Dd = shown_cents(fields["MD1"]) / 100.0
    Tmax = shown_cents(fields["MDD1"]) / 100.0
    WS = cents_of_double(fields["WS"]) / 100.0
    BC2 = shown_cents(fields["BC2"]) / 100.0
    vBM = shown_cents(fields["vBM"]) / 100.0
    OSC, PAY, HS = d(osc), d(pay), d(hs)
    stop_unless(HS != 0, "the peak frequency of the sea")
    wp = np.power((4.0 * 3.11) / (5.0 * (HS * HS)), 0.25)
    tp = (2 * np.pi) / wp
    g = grid()
    # The sea depends on Hs alone: one spectrum for each wave height of the study.
    heights, hs_of = np.unique(HS, return_inverse=True)
    hs_of = hs_of.ravel()
    spectra = [sea_spectrum(g, h) for h in heights.tolist()]

    ballast_liquid = RHO * BC2
    loaded_liquid = ((OSC * 1000.0) * 0.158987294928) * 0.87
    ballast = condition("ballast", (WS + PAY) + ballast_liquid, ballast_liquid, L, B, Dd, Tmax, WS, PAY, tp, zeta,
                        OSC, BC2)
    loaded = condition("loaded", (WS + PAY) + loaded_liquid, loaded_liquid, L, B, Dd, Tmax, WS, PAY, tp, zeta, OSC,
                       BC2)
    for c in (ballast, loaded):
        c["B"] = B
    sums = responses(g, ballast, loaded, L, hs_of, spectra, block, points)

    cols = {"tp": tp}
    for i, (name, c) in enumerate((("ballast", ballast), ("loaded", loaded))):
        m0, m2 = sums[i] * STEP, sums[4 + i] * STEP
        c["sig"] = 2 * np.sqrt(m0)
        tz = (2 * np.pi) * np.sqrt(m0 / m2)
        stop_unless((tz > 0) & (tz <= STORM), f"the largest heave in three hours of the {name} condition")
        c["max3h"] = np.sqrt((2 * m0) * np.log(STORM / tz))
        c["rao5"] = pitch_rao_at_resonance(c, L, B)
        m0, m2 = sums[2 + i] * STEP, sums[6 + i] * STEP
        c["sig5"] = (2 * np.sqrt(m0)) * DEG
        tz = (2 * np.pi) * np.sqrt(m0 / m2)
        stop_unless((tz > 0) & (tz <= STORM), f"the largest pitch in three hours of the {name} condition")
        c["max5"] = np.sqrt((2 * m0) * np.log(STORM / tz)) * DEG
        cols[name] = c
    cols["strength"] = hull_girder(L, B, Dd, WS, vBM)
    # The check stops at a figure beyond the double range; the peer with it.
    for name in ("ballast", "loaded"):
        c = cols[name]
        for key in ("T", "freeboard", "tn", "ratio", "sig", "max3h", "kg", "gm", "tn5", "rao5", "sig5", "max5"):
            stop_unless(np.isfinite(c[key]), f"the {key} of the {name} condition")
        for key in ("roll", "roll_ratio"):
            stop_unless(np.isfinite(c[key]) | ~c["rolls"], f"the {key} of the {name} condition")
    ruled = (L >= 90.0) & (L <= 500.0)
    for v in cols["strength"]:
        stop_unless(np.isfinite(v) | ~ruled, "the hull girder")
    return cols


def hull_girder(L, B, Dd, WS, moment):
    """The rule's required section modulus, the steel's and their ratio; NaN outside 90 ... 500 m."""
    ruled = (L >= 90.0) & (L <= 500.0)
    short = np.power(np.where(L <= 300, (300 - L) / 100, 0.0), 1.5)
    long_ = np.power(np.where(L > 350, (L - 350) / 150, 0.0), 1.5)
    c1 = np.where(L <= 300, 10.75 - short, np.where(L <= 350, 10.75, 10.75 - long_))
    c1L2B = (c1 * (L * L)) * B
    hogging = (0.19 * c1L2B) * 1.0
    sagging = (-0.11 * c1L2B) * (1.0 + 0.7)
    minimum = (c1L2B * (1.0 + 0.7)) * 1e-6
    required = np.maximum(np.maximum(minimum, (moment + hogging) / 175000.0), (moment - sagging) / 175000.0)
    area = (0.6 * WS) / (7.85 * L)
    thickness = area / (2 * (B + Dd))
    estimated = thickness * ((B * Dd) + (Dd * Dd) / 3)
    utilisation = required / estimated
    stop_unless(~ruled | (estimated != 0), "the hull girder's utilisation")
    nan = np.full_like(L, np.nan)
    return [np.where(ruled, v, nan) for v in (required, estimated, utilisation)]


TEXT_LIMIT = 100000  # texts of |cents| below it are looked up, the rest written one by one
_cent_texts = None


def two(x, present=None):
    """Two decimals of each double, as the check writes them: the exact binary
    value rounded to the nearest cent (an exact tie to the even cent), no
    group separator, no sign on a value that rounds to zero, and an empty
    text for a figure the design does not have (NaN, or not `present`)."""
    global _cent_texts
    if _cent_texts is None:
        # The texts of -999.99 ... 999.99, looked up by the count of cents.
        cents = range(1 - TEXT_LIMIT, TEXT_LIMIT)
        _cent_texts = np.array([("-" if c < 0 else "") + f"{abs(c) // 100}.{abs(c) % 100:02d}" for c in cents],
                               dtype=object)
    x = np.asarray(x, dtype=np.float64)
    have = np.isfinite(x) if present is None else present & np.isfinite(x)
    cents = scaled_nearest(np.where(have, x, 0.0), 100.0)
    small = np.abs(cents) < TEXT_LIMIT
    out = _cent_texts[np.where(small, cents, 0) + (TEXT_LIMIT - 1)]
    for i in np.flatnonzero(~small).tolist():
        out[i] = f"{x[i]:.2f}"
    out[~have] = ""
    return out.tolist()


CHECK_COLUMNS = ["ballast_draft", "loaded_draft", "loaded_freeboard", "loaded_exceeds_max_draft", "peak_period",
                 "ballast_natural_period", "loaded_natural_period", "ballast_period_ratio", "loaded_period_ratio",
                 "ballast_significant_heave", "loaded_significant_heave", "ballast_max_heave_3h",
                 "loaded_max_heave_3h", "ballast_kg", "loaded_kg", "ballast_gm", "loaded_gm", "ballast_roll_period",
                 "loaded_roll_period", "ballast_roll_period_ratio", "loaded_roll_period_ratio",
                 "ballast_pitch_natural_period", "loaded_pitch_natural_period",
                 "ballast_pitch_rao_at_natural_frequency", "loaded_pitch_rao_at_natural_frequency",
                 "ballast_significant_pitch", "loaded_significant_pitch", "ballast_max_pitch_3h",
                 "loaded_max_pitch_3h", "strength_required_section_modulus",
                 "strength_estimated_section_modulus", "strength_utilisation"]


def check_texts(cols):
    """The check's columns' texts, in the order of CHECK_COLUMNS."""
    b, lo = cols["ballast"], cols["loaded"]
    both = lambda key, present=None: [two(b[key], b[present] if present else None),  # noqa: E731
                                      two(lo[key], lo[present] if present else None)]
    texts = [two(b["T"]), two(lo["T"]), two(lo["freeboard"]),
             ["yes" if v else "no" for v in lo["beyond"].tolist()], two(cols["tp"])]
    texts += both("tn") + both("ratio") + both("sig") + both("max3h") + both("kg") + both("gm")
    texts += both("roll", "rolls") + both("roll_ratio", "rolls")
    texts += both("tn5") + both("rao5") + both("sig5") + both("max5")
    texts += [two(v) for v in cols["strength"]]
    return texts


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--capacity", required=True)
    ap.add_argument("--payload", required=True)
    ap.add_argument("--hs", required=True)
    ap.add_argument("--variant", type=int, required=True)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--damping", type=float, default=0.05)
    ap.add_argument("--block", type=int, default=256, help="designs a block of the check's grid (256)")
    ap.add_argument("--points", type=int, default=100, help="grid points a stretch of a block (100)")
    args = ap.parse_args()
    if args.block < 1 or args.points < 1:
        ap.error("--block and --points take a whole number of at least 1")

    if not libm_agrees():
        print("peer: numpy's exp, log, sin, cos or pow differ from the C library's here; rare last-digit "
              "roundings may differ from dravelin-calc's", file=sys.stderr)
    start = time.perf_counter()
    caps, cap_texts = axis(args.capacity)
    pays, pay_texts = axis(args.payload)
    hss, hs_texts = axis(args.hs)
    # Capacity outermost, then payload, then Hs.
    ci, pi_, hi = np.meshgrid(np.arange(len(caps)), np.arange(len(pays)), np.arange(len(hss)), indexing="ij")
    ci, pi_, hi = ci.ravel(), pi_.ravel(), hi.ravel()
    osc = np.array(caps, dtype=np.int64)[ci]
    pay = np.array(pays, dtype=np.int64)[pi_]
    hs = np.array(hss, dtype=np.int64)[hi]
    for h in hss:
        spectrum_ok(h)
    fields = study(osc, pay, hs, args.variant)
    with np.errstate(all="ignore"):
        cols = check(fields, osc, pay, hs, args.damping, args.block, args.points) if args.check else None
    computed = time.perf_counter()

    names = ["CN", "BC1", "BC2", "LBP", "Beam", "MD1", "MDD1", "WS", "Draft", "Draft2", "Th", "txtwn", "txtwnl",
             "vBM", "vSF"]
    texts = []
    for name in names:
        cents = cents_of_double(fields[name]) if name == "WS" else shown_cents(fields[name])
        texts.append(text_of_cents(cents))
    header = ["capacity", "payload", "hs", f"CN{args.variant}"] + names[1:]
    if cols is not None:
        texts += check_texts(cols)
        header += ["check_" + name for name in CHECK_COLUMNS] + ["check_error_kind", "check_error_at"]
        texts += [[""] * len(osc)] * 2
    header += ["error_kind", "error_at"]
    texts += [[""] * len(osc)] * 2
    inputs = [[cap_texts[i] for i in ci.tolist()], [pay_texts[i] for i in pi_.tolist()],
              [hs_texts[i] for i in hi.tolist()]]
    out = [",".join(header)]
    out += [",".join(row) for row in zip(*inputs, *texts)]
    sys.stdout.write("\n".join(out) + "\n")
    written = time.perf_counter()
    print(f"peer: {len(osc)} designs, computed in {computed - start:.3f} s, "
          f"CSV written in {written - computed:.3f} s, {written - start:.3f} s in all", file=sys.stderr)


if __name__ == "__main__":
    try:
        main()
    except ArithmeticError as stop:
        sys.exit(f"peer: {stop}; the peer writes only studies whose designs (and checks) all complete")
