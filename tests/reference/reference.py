#!/usr/bin/env python3
"""An independent reference calculation of a Dravelin design.

Everything a button press computes is worked out here from the hull formulas
themselves, in plain Python, without the C++ core:

* CY (the fixed-point decimal) is a Python int counting ten-thousandths.
  Every rounding to four decimals is done on the exact rational value
  (fractions.Fraction), with an exact half going to the even neighbour.
* Double arithmetic is Python float arithmetic: IEEE binary64 with rounding to
  nearest, and math.exp / math.sin / math.pow call the same C library
  functions as the C++ core, so every Double step gives the same bits. The
  checks for division by zero, invalid powers and overflow are made here.
* A shown field text is the two-decimal display, an exact half away from
  zero, with group separators. A Double is displayed from its shortest
  round-trip decimal (Python's repr), which is how a reader sees it.
* Where a later formula uses what a field shows, the shown text is parsed
  back, separators and all.

Run it to regenerate the committed table of expected values:

    python3 tests/reference/reference.py --write tests/reference/expected_designs.inc

or to print one design as a table:

    python3 tests/reference/reference.py --show 40 500 900 10
"""

import argparse
import math
import re
import sys
from fractions import Fraction

CY_SCALE = 10000
CY_MIN = -(2**63)
CY_MAX = 2**63 - 1
LONG_MIN = -(2**31)
LONG_MAX = 2**31 - 1
POINTS = 300


class ArithmeticFault(Exception):
    """kind is one of: overflow, division by zero, invalid argument, type mismatch."""

    def __init__(self, kind, what):
        super().__init__(f"{kind}: {what}")
        self.kind = kind
        self.what = what


# ---------------------------------------------------------------------------
# CY: an int count of ten-thousandths


def cy_check(count):
    if count < CY_MIN or count > CY_MAX:
        raise ArithmeticFault("overflow", "CY range")
    return count


def cy_from_fraction(value):
    """The exact rational value rounded to the nearest 0.0001, a tie to even."""
    return cy_check(round(Fraction(value) * CY_SCALE))  # Fraction.__round__ ties to even


def cy_from_double(x):
    """A Double rounded to CY from its exact binary value."""
    if math.isnan(x) or math.isinf(x):
        raise ArithmeticFault("overflow", "Double to CY")
    return cy_from_fraction(Fraction(x))


def cy_to_double(count):
    """A CY widened to the Double nearest count / 10000 (int / int is correctly rounded)."""
    return count / CY_SCALE


def cy_mul(a, b):
    """The exact product of two CY values rounded to 0.0001, a tie to even."""
    return cy_from_fraction(Fraction(a * b, CY_SCALE * CY_SCALE))


def cy_mul_whole(a, whole):
    return cy_check(a * whole)


def cy_add(a, b):
    return cy_check(a + b)


def cy_sub(a, b):
    return cy_check(a - b)


def cy_abs(a):
    return cy_check(abs(a))


# ---------------------------------------------------------------------------
# Checked Double arithmetic


def finite(x, what):
    if math.isinf(x) or math.isnan(x):
        raise ArithmeticFault("overflow", what)
    return x


def d(x):
    """A CY count or a Python float as the Double it takes part as."""
    return x


def add(a, b):
    return finite(a + b, "Double sum")


def sub(a, b):
    return finite(a - b, "Double difference")


def mul(a, b):
    return finite(a * b, "Double product")


def div(a, b):
    if b == 0.0:
        raise ArithmeticFault("division by zero", "Double quotient")
    return finite(a / b, "Double quotient")


def power(base, exponent):
    if base < 0.0 and exponent != math.floor(exponent):
        raise ArithmeticFault("invalid argument", "negative base to a non-integer power")
    if base == 0.0 and exponent < 0.0:
        raise ArithmeticFault("invalid argument", "zero to a negative power")
    try:
        return finite(math.pow(base, exponent), "power")
    except OverflowError:
        raise ArithmeticFault("overflow", "power") from None


def exp(x):
    try:
        return finite(math.exp(x), "exp")
    except OverflowError:
        raise ArithmeticFault("overflow", "exp") from None


def sin(x):
    return math.sin(x)


def rd(x):
    """The Double x rounded to CY: the double-bracket of the formulas."""
    return cy_from_double(x)


def D(count):
    """A CY taking part in Double arithmetic."""
    return cy_to_double(count)


# ---------------------------------------------------------------------------
# Number text under a pair of separators


class Numbers:
    def __init__(self, decimal=".", group=","):
        self.decimal = decimal
        self.group = group
        dec = re.escape(decimal)
        grp = re.escape(group)
        # An optional sign; digits with group separators only between digits
        # before the decimal separator; at most one decimal separator; at
        # least one digit; an optional exponent.
        self.pattern = re.compile(
            rf"^([+-]?)((?:[0-9]+(?:{grp}[0-9]+)*)?)(?:{dec}([0-9]*))?(?:[eE]([+-]?[0-9]+))?$"
        )

    def parse(self, text):
        """The exact value of a number text as a Fraction, or None for a text that is no number."""
        stripped = text.strip(" \t")
        m = self.pattern.match(stripped)
        if not m:
            return None
        sign, whole, fraction, exponent = m.groups()
        whole = (whole or "").replace(self.group, "")
        fraction = fraction or ""
        if not whole and not fraction:
            return None
        value = Fraction(int(whole + fraction or "0"), 10 ** len(fraction))
        if exponent is not None:
            e = int(exponent)
            if abs(e) > 10000:  # far beyond any CY or Double; the value is 0 or huge
                value = Fraction(0) if e < 0 or value == 0 else Fraction(10) ** 400
            else:
                value *= Fraction(10) ** e
        return -value if sign == "-" else value

    def require(self, text):
        value = self.parse(text)
        if value is None:
            raise ArithmeticFault("type mismatch", f"not a number: {text!r}")
        return value

    def to_cy(self, text):  # rounded to four decimals, a tie to even
        return cy_from_fraction(self.require(text))

    def to_double(self, text):  # the nearest double
        try:
            return float(self.require(text))
        except OverflowError:
            raise ArithmeticFault("overflow", "text to Double") from None

    def to_long(self, text):  # the nearest whole number, a tie to even
        value = round(self.require(text))  # ties to even
        if value < LONG_MIN or value > LONG_MAX:
            raise ArithmeticFault("overflow", "text to Long")
        return value

    def _display(self, negative, hundredths):
        whole, cents = divmod(hundredths, 100)
        digits = str(whole)
        groups = []
        while len(digits) > 3:
            groups.insert(0, digits[-3:])
            digits = digits[:-3]
        groups.insert(0, digits)
        sign = "-" if negative and hundredths != 0 else ""
        return f"{sign}{self.group.join(groups)}{self.decimal}{cents:02d}"

    def format_cy(self, count):
        """The display of a CY: two decimals, an exact half away from zero."""
        q, r = divmod(abs(count), 100)
        if r >= 50:
            q += 1
        return self._display(count < 0, q)

    def format_double(self, x):
        """The display of a Double: its shortest decimal (repr) rounded half away from zero."""
        finite(x, "display format")
        shortest = Fraction(repr(abs(x)))  # exact value of the shortest decimal text
        scaled = shortest * 100
        q = math.floor(scaled)
        if scaled - q >= Fraction(1, 2):
            q += 1
        return self._display(x < 0 or (x == 0 and math.copysign(1.0, x) < 0), q)

    def text_cy(self, count):
        """The plain text of a CY, as a chart receives it."""
        sign = "-" if count < 0 else ""
        whole, fraction = divmod(abs(count), CY_SCALE)
        out = f"{sign}{whole}"
        if fraction:
            out += self.decimal + f"{fraction:04d}".rstrip("0")
        return out


# ---------------------------------------------------------------------------
# The spectrum


def wave_spectrum(hs_text, numbers):
    """300 CY counts of the Pierson-Moskowitz spectrum."""
    step = rd(0.005)
    omega = 0
    values = []
    for k in range(1, POINTS + 1):
        omega = cy_add(omega, step)
        hs = float(numbers.to_long(hs_text))  # read afresh at every point
        w = D(omega)
        p = mul(hs, power(w, 2))
        q = div(9.81, p)
        a = mul(-(0.032), power(q, 2))
        e = exp(a)
        s = rd(mul(mul(mul(0.0081, power(9.81, 2)), power(w, -5)), e))
        values.append(s)
    return values


# ---------------------------------------------------------------------------
# One results window's load


VARIANTS = (40, 50, 60)


class Load:
    """The fields one load shows, in order, and its two curves."""

    def __init__(self, variant):
        self.variant = variant
        self.fields = []  # (name, shown text)
        self.force = None
        self.heave = None
        self.error = None  # (kind, what)

    def field(self, name):
        for n, t in self.fields:
            if n == name:
                return t
        raise KeyError(name)


def exciting_force(MDD1, Beam, LBP, Cm, waveAmp, omega, lam):
    e = exp(div(mul(mul(-2.0, 3.14), D(MDD1)), lam))
    a = mul(mul(mul(mul(1.025, 9.81), D(waveAmp)), D(Beam)), e)
    q = div(mul(2.0, lam), mul(2.0, 3.14))
    r = div(mul(mul(3.14, D(Beam)), D(Cm)), 4.0)
    m = mul(a, sub(q, r))
    s = sin(div(mul(mul(2.0, 3.14), D(LBP)), mul(2.0, lam)))
    return rd(mul(m, s))


def sweep():
    """The running frequency and the wavelength of each of the 300 points."""
    step = 0.005
    omega = 0  # an Integer until the first addition
    for _ in range(POINTS):
        omega = add(float(omega), step)
        lam = div(mul(mul(2.0, 3.14), 9.81), power(omega, 2))
        yield omega, lam


def added_mass_term(B, L, Cm):
    return mul(mul(mul(mul(div(3.14, 2.0), 1.025), power(div(D(B), 2.0), 2)), D(Cm)), D(L))


def natural_frequency(L, B, Cm, Dm, draft):
    numerator = mul(mul(mul(1.025, 9.81), D(B)), D(L))
    divisor = add(mul(mul(mul(1.025, D(L)), D(B)), D(cy_sub(Dm, draft))), added_mass_term(B, L, Cm))
    return rd(div(numerator, divisor))


def run_load(variant, capacity, payload, wave_height, numbers):
    load = Load(variant)

    def show(name, text):
        load.fields.append((name, text))
        return text

    try:
        Pay = numbers.to_cy(payload)
        OSC = numbers.to_cy(capacity)
        Hs = numbers.to_cy(wave_height)

        cubic_field = f"CN{variant}"
        if variant == 40:
            CN = cy_mul_whole(OSC, 400)
        elif variant == 50:
            CN = cy_mul_whole(OSC, 320)
        else:
            CN = rd(mul(D(OSC), add(266.0, div(2.0, 3.0))))
        show(cubic_field, numbers.format_cy(CN))

        BC1 = rd(mul(D(CN), 0.19))
        show("BC1", numbers.format_cy(BC1))
        BC2 = rd(mul(D(CN), 0.24))
        show("BC2", numbers.format_cy(BC2))

        def dimension(k, p):
            if variant == 60:
                x = D(CN)
            else:
                x = numbers.to_double(load.field(cubic_field))
            return rd(mul(k, power(power(x, div(1.0, 3.0)), p)))

        LBP = dimension(11.865, 0.725)
        show("LBP", numbers.format_cy(LBP))
        Beam = dimension(0.577, 1.044)
        show("Beam", numbers.format_cy(Beam))
        MD1 = dimension(0.146, 1.231)
        show("MD1", numbers.format_cy(MD1))
        MDD1 = dimension(0.064, 1.326)
        show("MDD1", numbers.format_cy(MDD1))

        # Steel weight
        L, B, Dd, T = LBP, Beam, MD1, MDD1
        E1 = cy_mul(L, cy_add(T, B))
        E2 = cy_add(E1, rd(mul(mul(0.85, D(L)), D(cy_sub(Dd, T)))))
        E3 = cy_add(E2, rd(mul(0.85, D(cy_mul(L, Dd)))))
        E = cy_add(E3, rd(mul(0.75, 225.0)))
        Cb = rd(add(0.7, div(mul(sub(1.0, 0.7), mul(0.8, D(cy_sub(Dd, T)))), D(cy_mul_whole(T, 3)))))
        W0 = rd(mul(0.032, power(D(E), 1.36)))
        WS = mul(D(W0), add(1.0, mul(0.5, D(cy_sub(Cb, rd(0.7))))))
        show("WS", numbers.format_double(WS))

        # Drafts
        LB = cy_mul(LBP, Beam)
        w = cy_add(rd(add(mul(D(BC2), 1.025), WS)), Pay)
        Draft = rd(div(D(w), mul(D(LB), 1.025)))
        show("Draft", numbers.format_cy(Draft))
        cg = div(mul(mul(D(cy_mul_whole(OSC, 1000)), 0.87), 0.159), 1000.0)
        w2 = cy_add(cy_add(rd(WS), Pay), rd(cg))
        Draft2 = rd(div(D(w2), mul(D(LB), 1.025)))
        show("Draft2", numbers.format_cy(Draft2))

        # Added mass and heave natural period
        BT = rd(div(numbers.to_double(load.field("Beam")), D(cy_mul_whole(MDD1, 2))))
        Cm = rd(mul(1.5508, power(D(BT), -(0.1482))))
        MH = rd(add(mul(mul(mul(1.025, D(L)), D(B)), D(Draft)), added_mass_term(B, L, Cm)))
        Th = rd(mul(mul(2.0, 3.14), power(div(D(MH), mul(mul(mul(1.025, 9.81), D(L)), D(B))), 0.5)))
        show("Th", numbers.format_cy(Th))

        waveAmp = rd(div(D(Hs), 2.0))

        Dm = numbers.to_cy(load.field("MD1"))
        txtwn = natural_frequency(L, B, Cm, Dm, Draft)
        show("txtwn", numbers.format_cy(txtwn))
        Dm = numbers.to_cy(load.field("MD1"))
        txtwnl = natural_frequency(L, B, Cm, Dm, Draft2)
        show("txtwnl", numbers.format_cy(txtwnl))

        force = []
        for omega, lam in sweep():
            force.append(exciting_force(MDD1, Beam, LBP, Cm, waveAmp, omega, lam))
        load.force = force

        heave = []
        for omega, lam in sweep():
            F = exciting_force(MDD1, Beam, LBP, Cm, waveAmp, omega, lam)
            Fk = rd(div(D(F), 1000.0))
            z = div(D(Fk), mul(mul(mul(1.025, 9.81), D(Beam)), D(LBP)))
            H = rd(abs(div(z, sub(1.0, div(omega, D(txtwn))))))
            heave.append(H)
        load.heave = heave

        def net_term():
            b = mul(mul(D(B), 1.025), D(Draft))
            w = cy_add(rd(add(mul(D(BC2), 1.025), WS)), Pay)
            return cy_sub(rd(b), w)

        n = net_term()
        vBM = rd(abs(div(mul(D(n), power(mul(0.5, D(L)), 2)), 1000.0)))
        show("vBM", numbers.format_cy(vBM))
        n = net_term()
        vSF = rd(abs(div(D(cy_mul(n, L)), 1000.0)))
        show("vSF", numbers.format_cy(vSF))
    except ArithmeticFault as fault:
        load.error = (fault.kind, fault.what)
    return load


# ---------------------------------------------------------------------------
# The committed table

# (variant, capacity, payload, wave height, decimal separator, group separator)
DESIGNS = []
for _v in VARIANTS:
    DESIGNS += [
        (_v, "500", "900", "10", ".", ","),
        (_v, "1200", "25000", "7", ".", ","),
        # Odd decimals: a capacity with a tie at the fifth decimal, read to
        # the even 873.4566 (away from zero would give 873.4567); a payload
        # with three decimals; a wave height of 4.5 (a spectrum of 4 m, a
        # wave amplitude of 2.25 m).
        (_v, "873.45665", "12345.678", "4.5", ".", ","),
        # Grouped input under comma-decimal separators.
        (_v, "2.150,25", "48.000", "12,5", ",", "."),
        # A negative payload, still a valid hull.
        (_v, "300", "-5000", "3", ".", ","),
    ]
DESIGNS += [
    # Capacities found by search where a dimension, rounded to four decimals,
    # depends on whether the cubic number is taken as shown or as held: the
    # 50 arrangement must use the two-decimal shown value (3992.2964 * 320 =
    # 1277534.848 shows 1,277,534.85, and LBP comes out one ten-thousandth
    # apart), the 60 arrangement the held four-decimal value.
    (50, "3992.2964", "15000", "8", ".", ","),
    (50, "2318.1536", "15000", "8", ".", ","),
    (60, "612.8977", "15000", "8", ".", ","),
    (60, "172.4855", "15000", "8", ".", ","),
]
DESIGNS += [
    # Failures: the kind and the fields shown before it.
    (40, "0", "900", "10", ".", ","),  # the steel weight divides 0 by 0
    (50, "-500", "900", "10", ".", ","),  # a negative cubic number to the power 1/3
    (60, "500", "-100000000", "10", ".", ","),  # a negative heave mass has no square root
    (40, "3e12", "900", "10", ".", ","),  # the cubic number leaves the CY range
    (40, "500", "900", "1e15", ".", ","),  # the wave height is beyond the CY range
]

# (wave height text, decimal, group): spectra checked on their own
SPECTRA = [
    ("10", ".", ","),
    ("7", ".", ","),
    ("2.5", ".", ","),
    ("-3", ".", ","),
    ("10,4", ",", "."),
    ("0.4", ".", ","),  # rounds to 0 m: division by zero at the first point
    ("3e9", ".", ","),  # beyond the Long range
]


def c_string(text):
    out = '"'
    for ch in text:
        if ch in '"\\':
            out += "\\" + ch
        elif 32 <= ord(ch) < 127:
            out += ch
        else:
            out += "".join(f"\\x{b:02x}" for b in ch.encode("utf-8"))
    return out + '"'


def c_counts(values):
    if values is None:
        return "{}"
    lines = []
    for i in range(0, len(values), 10):
        lines.append("        " + ", ".join(f"{v}" for v in values[i : i + 10]) + ",")
    return "{\n" + "\n".join(lines) + "\n    }"


def c_error(error):
    return "nullptr" if error is None else c_string(error[0])


def generate():
    out = [
        "// Generated by tests/reference/reference.py; do not edit by hand.",
        "// Regenerate: python3 tests/reference/reference.py --write tests/reference/expected_designs.inc",
        "// Curves are CY counts (ten-thousandths); an empty curve did not complete.",
        "",
        "// clang-format off",
        "const std::vector<ExpectedDesign> kExpectedDesigns = {",
    ]
    for variant, capacity, payload, hs, dec, grp in DESIGNS:
        numbers = Numbers(dec, grp)
        load = run_load(variant, capacity, payload, hs, numbers)
        fields = ", ".join(f"{{{c_string(n)}, {c_string(t)}}}" for n, t in load.fields)
        out.append(
            f"{{{variant}, {c_string(capacity)}, {c_string(payload)}, {c_string(hs)}, "
            f"{c_string(dec)}, {c_string(grp)},\n    {{{fields}}},\n"
            f"    {c_counts(load.force)},\n    {c_counts(load.heave)},\n    {c_error(load.error)}}},"
        )
    out.append("};")
    out.append("")
    out.append("const std::vector<ExpectedSpectrum> kExpectedSpectra = {")
    for hs, dec, grp in SPECTRA:
        numbers = Numbers(dec, grp)
        try:
            values, error = wave_spectrum(hs, numbers), None
        except ArithmeticFault as fault:
            values, error = None, (fault.kind, fault.what)
        out.append(
            f"{{{c_string(hs)}, {c_string(dec)}, {c_string(grp)},\n    {c_counts(values)},\n    {c_error(error)}}},"
        )
    out.append("};")
    out.append("// clang-format on")
    return "\n".join(out) + "\n"


def show_design(variant, capacity, payload, hs, numbers):
    try:
        spectrum = wave_spectrum(hs, numbers)
    except ArithmeticFault as fault:
        print(f"spectrum: {fault.kind} ({fault.what})")
        return
    load = run_load(variant, capacity, payload, hs, numbers)
    for name, text in load.fields:
        print(f"{name:8} {text:>24}")
    for label, curve in (("spectrum", spectrum), ("force", load.force), ("heave", load.heave)):
        if curve is not None:
            print(label, " ".join(f"{i}:{numbers.text_cy(curve[i - 1])}" for i in (1, 41, 79, 150, 300)))
    if load.error:
        print(f"error: {load.error[0]} ({load.error[1]})")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--write", metavar="FILE", help="write the table of expected values to FILE")
    parser.add_argument("--show", nargs=4, metavar=("VARIANT", "CAPACITY", "PAYLOAD", "HS"))
    parser.add_argument("--decimal", default=".")
    parser.add_argument("--group", default=",")
    args = parser.parse_args()
    if args.write:
        with open(args.write, "w", encoding="utf-8") as f:
            f.write(generate())
    elif args.show:
        v, c, p, h = args.show
        show_design(int(v), c, p, h, Numbers(args.decimal, args.group))
    else:
        sys.stdout.write(generate())


if __name__ == "__main__":
    main()
