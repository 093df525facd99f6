#include "core/numeric/CY.h"
#include "core/numeric/internal/Int128.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace dravelin {

namespace {

using u128 = UInt128;

constexpr u128 kMaxMagnitudePositive = static_cast<u128>(std::numeric_limits<std::int64_t>::max());
constexpr u128 kMaxMagnitudeNegative = kMaxMagnitudePositive + 1;

// A magnitude and a sign back to a count, or Overflow.
CY fromMagnitude(u128 magnitude, bool negative, const char* operation)
{
    if (negative) {
        if (magnitude > kMaxMagnitudeNegative)
            CY::throwOverflow(operation);
        // -(2^63) has no positive twin; form it without negating a too-large int64.
        return CY::fromCount(static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude)));
    }
    if (magnitude > kMaxMagnitudePositive)
        CY::throwOverflow(operation);
    return CY::fromCount(static_cast<std::int64_t>(magnitude));
}

// quotient + remainder/divisor rounded to the nearest whole, a tie to even.
u128 roundHalfEven(u128 quotient, u128 remainder, u128 half, bool exactHalfPossible)
{
    if (remainder > half || (exactHalfPossible && remainder == half && (quotient & 1U)))
        ++quotient;
    return quotient;
}

} // namespace

void CY::throwOverflow(const char* operation)
{
    throw ArithmeticError(ErrorKind::Overflow, operation);
}

CY CY::fromInteger(std::int64_t whole)
{
    std::int64_t count;
    if (__builtin_mul_overflow(whole, Scale, &count))
        throwOverflow("whole number to CY");
    return fromCount(count);
}

CY CY::fromDoubleExactly(double value)
{
    if (!std::isfinite(value))
        throwOverflow("Double to CY");
    if (value == 0.0)
        return CY();

    // value = mantissa * 2^exponent exactly, with a 53-bit integer mantissa.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent;
    if (biased == 0) {
        exponent = -1074; // subnormal
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }

    // Scaled = mantissa * 10000 * 2^exponent; below 2^67 before the shift.
    u128 scaled = static_cast<u128>(mantissa) * static_cast<u128>(Scale);
    if (exponent >= 0) {
        if (exponent > 60)
            throwOverflow("Double to CY");
        return fromMagnitude(scaled << exponent, negative, "Double to CY");
    }
    const int shift = -exponent;
    if (shift > 68)
        return CY(); // below 2^-1 ten-thousandths: rounds to zero
    const u128 quotient = scaled >> shift;
    const u128 remainder = scaled & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    return fromMagnitude(roundHalfEven(quotient, remainder, half, true), negative, "Double to CY");
}

double CY::toDoubleExactly() const noexcept
{
    // Beyond 2^53 the count itself would be rounded first (a double rounding);
    // go through the exact decimal text instead, which from_chars rounds once.
    char text[32];
    char* end = std::to_chars(text, text + sizeof text - 3, count_).ptr;
    *end++ = 'e';
    *end++ = '-';
    *end++ = '4';
    double result = 0.0;
    std::from_chars(text, end, result);
    return result;
}

CY operator*(CY a, CY b)
{
    const Int128 product = static_cast<Int128>(a.count()) * static_cast<Int128>(b.count());
    const bool negative = product < 0;
    const u128 magnitude = negative ? static_cast<u128>(-product) : static_cast<u128>(product);
    const u128 quotient = magnitude / CY::Scale;
    const u128 remainder = magnitude % CY::Scale;
    return fromMagnitude(roundHalfEven(quotient, remainder, CY::Scale / 2, true), negative, "CY product");
}

} // namespace dravelin
