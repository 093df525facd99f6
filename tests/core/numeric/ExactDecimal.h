#pragma once

// An exact decimal expansion of a binary fraction, for checking roundings
// against arithmetic that shares nothing with the code under test: no 128-bit
// shifts, no floating point, only schoolbook multiplication of decimal limbs.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace dravelin::test {

// A non-negative whole number in base 10^9 limbs, least significant first.
class BigDecimalInteger {
  public:
    explicit BigDecimalInteger(std::uint64_t value)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // *this *= factor, for factor < 2^32.
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    void multiplyByPowerOf(std::uint32_t base, int exponent)
    {
        // base^chunk stays below 2^32 for the bases used here (2 and 5).
        const int chunk = base == 2 ? 31 : 13;
        std::uint32_t chunkFactor = 1;
        for (int i = 0; i < chunk; ++i)
            chunkFactor *= base;
        for (; exponent >= chunk; exponent -= chunk)
            multiply(chunkFactor);
        for (; exponent > 0; --exponent)
            multiply(base);
    }

    std::string toString() const
    {
        std::string out = std::to_string(limbs_.back());
        for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
            std::string part = std::to_string(*it);
            out.append(9 - part.size(), '0');
            out += part;
        }
        return out;
    }

  private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// mantissa * 2^exponent as an exact decimal: integer digits (at least "0")
// and fraction digits (possibly empty, no trailing zeros).
struct ExactDecimal {
    bool negative = false;
    std::string integer = "0";
    std::string fraction;

    std::string text() const { return (negative ? "-" : "") + integer + (fraction.empty() ? "" : "." + fraction); }

    static ExactDecimal ofBinary(bool negative, std::uint64_t mantissa, int exponent)
    {
        ExactDecimal out;
        out.negative = negative;
        BigDecimalInteger digits(mantissa);
        if (exponent >= 0) {
            digits.multiplyByPowerOf(2, exponent);
            out.integer = digits.toString();
            return out;
        }
        // m / 2^k == m * 5^k / 10^k
        const int k = -exponent;
        digits.multiplyByPowerOf(5, k);
        std::string all = digits.toString();
        if (all.size() < static_cast<std::size_t>(k) + 1)
            all.insert(0, static_cast<std::size_t>(k) + 1 - all.size(), '0');
        out.integer = all.substr(0, all.size() - static_cast<std::size_t>(k));
        out.fraction = all.substr(all.size() - static_cast<std::size_t>(k));
        while (!out.fraction.empty() && out.fraction.back() == '0')
            out.fraction.pop_back();
        return out;
    }

    static ExactDecimal ofDouble(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0)
            return ofBinary(negative, mantissa, -1074);
        mantissa |= std::uint64_t{1} << 52;
        return ofBinary(negative, mantissa, biased - 1075);
    }

    // The exact midpoint between a positive finite double and the next one up.
    static ExactDecimal midpointAbove(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
        int exponent = -1074;
        if (biased != 0) {
            mantissa |= std::uint64_t{1} << 52;
            exponent = biased - 1075;
        }
        return ofBinary(false, 2 * mantissa + 1, exponent - 1);
    }
};

// Adds one to the last digit of a string of decimal digits.
inline std::string incrementDigits(std::string digits)
{
    auto it = digits.rbegin();
    for (; it != digits.rend() && *it == '9'; ++it)
        *it = '0';
    if (it == digits.rend())
        digits.insert(digits.begin(), '1');
    else
        ++*it;
    return digits;
}

// Subtracts one from a positive whole number written in decimal digits.
inline std::string decrementDigits(std::string digits)
{
    auto it = digits.rbegin();
    for (; *it == '0'; ++it)
        *it = '9';
    --*it;
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

enum class Tie { ToEven, AwayFromZero };

// The magnitude of a decimal rounded to `places` fraction digits, as the
// digits of the whole number |value| * 10^places.
inline std::string roundedDigits(const std::string& integer, const std::string& fraction, int places, Tie tie)
{
    std::string kept = integer + fraction.substr(0, std::min<std::size_t>(fraction.size(), places));
    kept.append(static_cast<std::size_t>(places) - std::min<std::size_t>(fraction.size(), places), '0');
    const std::string rest = fraction.size() > static_cast<std::size_t>(places) ? fraction.substr(places) : "";
    bool up = false;
    if (!rest.empty()) {
        const bool moreAfter = rest.find_first_not_of('0', 1) != std::string::npos;
        if (rest[0] > '5' || (rest[0] == '5' && moreAfter))
            up = true;
        else if (rest[0] == '5')
            up = tie == Tie::AwayFromZero || ((kept.back() - '0') % 2 == 1);
    }
    if (up)
        kept = incrementDigits(kept);
    const auto first = kept.find_first_not_of('0');
    return first == std::string::npos ? "0" : kept.substr(first);
}

} // namespace dravelin::test
