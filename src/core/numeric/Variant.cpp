/*
 * Carries out mixed-kind arithmetic by ranking the two operand kinds, converting both operands to
 * the higher one and leaving the work to that kind's own operators. Strings must be turned away
 * before the ranking, because the rank functions would put them in the top rank. Integer results
 * are computed in long and pass one range check before they are narrowed to 16 bits.
 */
#include "core/numeric/Variant.h"

namespace dravelin {

namespace {

[[noreturn]] void typeMismatch(const char* operation)
{
    throw ArithmeticError(ErrorKind::TypeMismatch, operation);
}

Variant integerResult(long whole, const char* operation)
{
    if (whole < INT16_MIN || whole > INT16_MAX)
        throw ArithmeticError(ErrorKind::Overflow, operation);
    // The cast selects the std::int16_t constructor; an int would select Variant(int), which calls
    // this function again without end.
    return Variant(static_cast<std::int16_t>(whole));
}

using Kind = Variant::Kind;

// The ranks of the sum order Integer < Double < CY and the product order
// Integer < CY < Double.
int sumRank(Kind kind)
{
    return kind == Kind::Integer ? 0 : kind == Kind::Double ? 1 : 2;
}
int productRank(Kind kind)
{
    return kind == Kind::Integer ? 0 : kind == Kind::CY ? 1 : 2;
}

// The ranks of the three number kinds differ, so a tie means equal kinds and either operand will
// do.
Kind higher(Kind a, Kind b, int (*rank)(Kind))
{
    return rank(a) >= rank(b) ? a : b;
}

void requireNumbers(const Variant& a, const Variant& b, const char* operation)
{
    if (a.kind() == Kind::String || b.kind() == Kind::String)
        typeMismatch(operation);
}

} // namespace

Variant::Variant(int whole)
    : Variant(integerResult(whole, "whole number to Integer"))
{
}

Variant Variant::integer(int whole)
{
    return integerResult(whole, "whole number to Integer");
}

CY Variant::toCY() const
{
    switch (kind()) {
    case Kind::Integer:
        return CY::fromInteger(std::get<std::int16_t>(value_));
    case Kind::Double:
        return CY::fromDouble(std::get<double>(value_));
    case Kind::CY:
        return std::get<CY>(value_);
    case Kind::String:
        break;
    }
    // Only a String gets here, and typeMismatch never returns, so no return value is missing.
    typeMismatch("Variant to CY");
}

Double Variant::toDouble() const
{
    switch (kind()) {
    case Kind::Integer:
        return Double(static_cast<int>(std::get<std::int16_t>(value_)));
    case Kind::Double:
        return Double(std::get<double>(value_));
    case Kind::CY:
        return Double(std::get<CY>(value_));
    case Kind::String:
        break;
    }
    typeMismatch("Variant to Double");
}

// Converts nothing: even a Double of 2.0 is refused. The operators call it only for operands
// already known to be Integer.
std::int16_t Variant::toInteger() const
{
    if (kind() != Kind::Integer)
        typeMismatch("Variant to Integer");
    return std::get<std::int16_t>(value_);
}

// The reference points into this Variant and is good only until it is assigned to or destroyed.
const std::string& Variant::text() const
{
    if (kind() != Kind::String)
        typeMismatch("Variant to String");
    return std::get<std::string>(value_);
}

Variant operator+(const Variant& a, const Variant& b)
{
    // Has to come before requireNumbers, which rejects a String on either side; a String plus a
    // number still ends there.
    if (a.kind() == Kind::String && b.kind() == Kind::String)
        return Variant(a.text() + b.text());
    requireNumbers(a, b, "Variant sum");
    switch (higher(a.kind(), b.kind(), sumRank)) {
    case Kind::Integer:
        return integerResult(long{a.toInteger()} + long{b.toInteger()}, "Integer sum");
    case Kind::Double:
        return Variant(a.toDouble() + b.toDouble());
    default:
        // A Double is rounded before the addition, not after: CY 1 + Double 0.00004 adds CY 0 and
        // stays CY 1.
        return Variant(a.toCY() + b.toCY());
    }
}

Variant operator-(const Variant& a, const Variant& b)
{
    requireNumbers(a, b, "Variant difference");
    switch (higher(a.kind(), b.kind(), sumRank)) {
    case Kind::Integer:
        return integerResult(long{a.toInteger()} - long{b.toInteger()}, "Integer difference");
    case Kind::Double:
        return Variant(a.toDouble() - b.toDouble());
    default:
        return Variant(a.toCY() - b.toCY());
    }
}

Variant operator*(const Variant& a, const Variant& b)
{
    requireNumbers(a, b, "Variant product");
    switch (higher(a.kind(), b.kind(), productRank)) {
    case Kind::Integer:
        return integerResult(long{a.toInteger()} * long{b.toInteger()}, "Integer product");
    case Kind::CY:
        // An Integer operand times a CY is the exact whole-number product.
        if (a.kind() == Kind::Integer)
            return Variant(b.toCY() * std::int64_t{a.toInteger()});
        if (b.kind() == Kind::Integer)
            return Variant(a.toCY() * std::int64_t{b.toInteger()});
        // Both operands are CY here, since a Double would have ranked higher and an Integer was
        // handled above.
        return Variant(a.toCY() * b.toCY());
    default:
        return Variant(a.toDouble() * b.toDouble());
    }
}

Variant operator/(const Variant& a, const Variant& b)
{
    requireNumbers(a, b, "Variant quotient");
    // Two Integers are divided as doubles too, so 7 / 2 is Double 3.5.
    return Variant(a.toDouble() / b.toDouble());
}

Variant pow(const Variant& base, const Variant& exponent)
{
    requireNumbers(base, exponent, "Variant power");
    return Variant(pow(base.toDouble(), exponent.toDouble()));
}

Variant abs(const Variant& value)
{
    switch (value.kind()) {
    case Kind::Integer:
        // Negated as a long, -32768 becomes 32768, which integerResult reports as Overflow.
        return integerResult(value.toInteger() < 0 ? -long{value.toInteger()} : long{value.toInteger()},
                             "Integer magnitude");
    case Kind::Double:
        return Variant(abs(value.toDouble()));
    case Kind::CY:
        return Variant(value.toCY().abs());
    case Kind::String:
        break;
    }
    typeMismatch("Variant magnitude");
}

} // namespace dravelin
