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
error columns' texts: it stops with a message if a design would stop), in
the default number format ("." decimal, "," group separator).

    /usr/bin/python3 bench/peer/dravelin_peer.py --capacity 100:5000:10 \\
        --payload 0:20500:100 --hs 10 --variant 40 [--check] > peer.csv

prints its own time to standard error (computing, and writing the CSV).
"""

import argparse
import sys
import time

import numpy as np

RHO = 1.025
G = 9.81
PI = 3.14
SCALE = 10000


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


# ---- the design check's heave columns ---------------------------------------

def check(fields, osc, pay, hs, zeta, chunk=32):
    """The study's check columns (heave only: the CSV writes no pitch or roll)."""
    pi = np.pi
    L = shown_cents(fields["LBP"]) / 100.0
    B = shown_cents(fields["Beam"]) / 100.0
    Dd = shown_cents(fields["MD1"]) / 100.0
    Tmax = shown_cents(fields["MDD1"]) / 100.0
    WS = cents_of_double(fields["WS"]) / 100.0
    BC2 = shown_cents(fields["BC2"]) / 100.0
    OSC, PAY, HS = d(osc), d(pay), d(hs)
    wp = np.power((4.0 * 3.11) / (5.0 * (HS * HS)), 0.25)
    tp = (2 * pi) / wp
    k = np.arange(1, 5001) * 0.001
    w, w2 = k, k * k
    w4 = w2 * w2
    kk = w2 / G
    twok = 2 / kk
    # The sea depends on Hs alone: one spectrum for each wave height of the study.
    heights, sea_of = np.unique(HS, return_inverse=True)
    sea_of = sea_of.ravel()
    spectra = (0.0081 * (G * G)) * (1 / (w4 * w)) * np.exp(-(3.11 / (heights * heights))[:, None] * (1 / w4))
    weight = np.ones(5000)
    weight[0] = weight[-1] = 0.5
    cols = {}
    base = WS + PAY
    for name, mass in (("ballast", base + RHO * BC2), ("loaded", base + ((OSC * 1000.0) * 0.158987294928) * 0.87)):
        T = mass / ((RHO * L) * B)
        A = RHO * (pi / 8) * (B * B) * L
        C = RHO * G * L * B
        wn = np.sqrt(C / (mass + A))
        tn = (2 * pi) / wn
        damp = 2 * zeta * np.sqrt(C * (mass + A))
        # In blocks of designs, so the 5000-point rows stay in the cache.
        m0 = np.empty_like(L)
        m2 = np.empty_like(L)
        for s in range(0, len(L), chunk):
            e = slice(s, s + chunk)
            force = (RHO * G * B[e])[:, None] * np.exp(-kk * T[e][:, None]) * twok * np.sin(kk * (L[e] / 2)[:, None])
            spring = C[e][:, None] - (mass + A)[e][:, None] * w2
            damper = damp[e][:, None] * w
            z = force * force / (spring * spring + damper * damper) * spectra[sea_of[e]]
            m0[e] = (z * weight).sum(axis=1) * 0.001
            m2[e] = (z * (weight * w2)).sum(axis=1) * 0.001
        sig = 2 * np.sqrt(m0)
        tz = 2 * pi * np.sqrt(m0 / m2)
        cols[name] = dict(T=T, tn=tn, ratio=tn / tp, sig=sig, max3h=np.sqrt(2 * m0 * np.log(10800 / tz)))
    cols["tp"] = tp
    cols["freeboard"] = Dd - cols["loaded"]["T"]
    cols["beyond"] = cols["loaded"]["T"] > Tmax
    return cols


def two(x):
    # Two decimals of a double, as the check writes them.
    return [f"{v:.2f}" for v in x.tolist()]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--capacity", required=True)
    ap.add_argument("--payload", required=True)
    ap.add_argument("--hs", required=True)
    ap.add_argument("--variant", type=int, required=True)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--damping", type=float, default=0.05)
    args = ap.parse_args()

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
    cols = check(fields, osc, pay, hs, args.damping) if args.check else None
    computed = time.perf_counter()

    names = ["CN", "BC1", "BC2", "LBP", "Beam", "MD1", "MDD1", "WS", "Draft", "Draft2", "Th", "txtwn", "txtwnl",
             "vBM", "vSF"]
    texts = []
    for name in names:
        cents = cents_of_double(fields[name]) if name == "WS" else shown_cents(fields[name])
        texts.append(text_of_cents(cents))
    header = ["capacity", "payload", "hs", f"CN{args.variant}"] + names[1:]
    if cols is not None:
        b, lo = cols["ballast"], cols["loaded"]
        check_texts = [two(b["T"]), two(lo["T"]), two(cols["freeboard"]),
                       ["yes" if v else "no" for v in cols["beyond"].tolist()], two(cols["tp"]),
                       two(b["tn"]), two(lo["tn"]), two(b["ratio"]), two(lo["ratio"]), two(b["sig"]),
                       two(lo["sig"]), two(b["max3h"]), two(lo["max3h"])]
        texts += check_texts
        header += ["check_ballast_draft", "check_loaded_draft", "check_loaded_freeboard",
                   "check_loaded_exceeds_max_draft", "check_peak_period", "check_ballast_natural_period",
                   "check_loaded_natural_period", "check_ballast_period_ratio", "check_loaded_period_ratio",
                   "check_ballast_significant_heave", "check_loaded_significant_heave",
                   "check_ballast_max_heave_3h", "check_loaded_max_heave_3h", "check_error_kind",
                   "check_error_at"]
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
    main()
