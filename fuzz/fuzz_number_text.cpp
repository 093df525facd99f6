// Number text under three regional separator pairs: what passes the numeric
// test is exactly what the conversions can read, every conversion agrees
// with a reference reading of the same text, and what the display and the
// plain CY text write reads back as it should.
//
// The input is the text itself. Its first 8 bytes (when there are 8) are
// also taken as a CY count and as the bits of a double, to be written and
// read back.

#include "FuzzCheck.h"
#include "ReferenceNumber.h"

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/CY.h"
#include "core/numeric/Double.h"
#include "core/numeric/NumberText.h"
#include "core/numeric/internal/Int128.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

using namespace dravelin;
using dravelin::fuzz::check;
using dravelin::fuzz::fail;
using dravelin::fuzz::kPairs;
using dravelin::fuzz::translate;

namespace {

enum class Kind { Value, Overflow, Mismatch };

template <class T> struct Outcome {
    Kind kind = Kind::Value;
    T value{};
};

template <class T, class Read> Outcome<T> attempt(Read&& read, std::string_view text)
{
    try {
        return {Kind::Value, read()};
    } catch (const ArithmeticError& error) {
        if (error.kind() == ErrorKind::Overflow)
            return {Kind::Overflow, T{}};
        if (error.kind() == ErrorKind::TypeMismatch)
            return {Kind::Mismatch, T{}};
        fail("a text conversion threw neither Overflow nor TypeMismatch", text);
    }
}

struct Reading {
    bool isNumber = false;
    Outcome<std::int64_t> cy;      // the CY count
    Outcome<std::uint64_t> number; // the double's bits
    Outcome<std::int32_t> whole;   // the Long
};

// The text's numeric test and its three conversions, each checked against
// the reference reading.
Reading readAndCheck(const NumberText& numbers, std::string_view text)
{
    const Separators& pair = numbers.separators();
    Reading reading;
    reading.isNumber = numbers.isNumber(text);
    check(numbers.parse(text).has_value() == reading.isNumber, "parse and isNumber disagree", text);

    const auto cy = attempt<CY>([&] { return numbers.toCY(text); }, text);
    const auto dbl = attempt<Double>([&] { return numbers.toDouble(text); }, text);
    const auto whole = attempt<std::int32_t>([&] { return numbers.toLong(text); }, text);
    reading.cy = {cy.kind, cy.value.count()};
    reading.number = {dbl.kind, std::bit_cast<std::uint64_t>(dbl.value.value())};
    reading.whole = whole;

    if (!reading.isNumber) {
        check(cy.kind == Kind::Mismatch, "toCY did not throw TypeMismatch for a text that is not a number", text);
        check(dbl.kind == Kind::Mismatch, "toDouble did not throw TypeMismatch for a text that is not a number", text);
        check(whole.kind == Kind::Mismatch, "toLong did not throw TypeMismatch for a text that is not a number", text);
    } else {
        check(cy.kind != Kind::Mismatch, "toCY threw TypeMismatch for a number", text);
        check(dbl.kind != Kind::Mismatch, "toDouble threw TypeMismatch for a number", text);
        check(whole.kind != Kind::Mismatch, "toLong threw TypeMismatch for a number", text);
    }

    const auto reference = fuzz::readReference(text, pair.decimal, pair.group);
    check(reference.has_value() == reading.isNumber, "isNumber disagrees with the reference reading", text);
    if (!reference)
        return reading;

    // toCY: the exact decimal rounded to ten-thousandths, a tie to even.
    {
        const auto digits = fuzz::roundedDigits(*reference, 4, fuzz::Tie::ToEven, 25);
        bool fits = false;
        std::int64_t expected = 0;
        if (digits) {
            UInt128 magnitude = 0;
            for (const char c : *digits)
                magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
            const UInt128 limit = static_cast<UInt128>(INT64_MAX) + (reference->negative ? 1 : 0);
            fits = magnitude <= limit;
            if (fits)
                expected = static_cast<std::int64_t>(reference->negative ? 0 - static_cast<std::uint64_t>(magnitude)
                                                                         : static_cast<std::uint64_t>(magnitude));
        }
        if (fits)
            check(cy.kind == Kind::Value && cy.value.count() == expected, "toCY differs from the exact rounding", text);
        else
            check(cy.kind == Kind::Overflow, "toCY did not overflow beyond the CY range", text);
    }

    // toLong: the exact decimal rounded to a whole number, a tie to even.
    {
        const auto digits = fuzz::roundedDigits(*reference, 0, fuzz::Tie::ToEven, 15);
        bool fits = false;
        std::int64_t expected = 0;
        if (digits) {
            std::int64_t magnitude = 0;
            for (const char c : *digits)
                magnitude = magnitude * 10 + (c - '0');
            expected = reference->negative ? -magnitude : magnitude;
            fits = expected >= INT32_MIN && expected <= INT32_MAX;
        }
        if (fits)
            check(whole.kind == Kind::Value && whole.value == expected, "toLong differs from the exact rounding", text);
        else
            check(whole.kind == Kind::Overflow, "toLong did not overflow beyond the Long range", text);
    }

    // toDouble: the double nearest to the exact decimal, subnormals
    // included, which glibc's strtod gives for any length of digits; an
    // underflow beyond the smallest subnormal gives 0.
    {
        const std::string plain = fuzz::cText(*reference);
        const double nearest = std::strtod(plain.c_str(), nullptr);
        if (std::isinf(nearest))
            check(dbl.kind == Kind::Overflow, "toDouble did not overflow beyond the double range", text);
        else
            check(dbl.kind == Kind::Value && dbl.value.value() == nearest, "toDouble is not the nearest double", text);
    }
    return reading;
}

bool sameOutcome(const Reading& a, const Reading& b)
{
    return a.isNumber == b.isNumber && a.cy.kind == b.cy.kind && a.cy.value == b.cy.value &&
           a.number.kind == b.number.kind && a.number.value == b.number.value && a.whole.kind == b.whole.kind &&
           a.whole.value == b.whole.value;
}

// A display text: an optional "-", digits grouped by threes from the right,
// the decimal separator and exactly two decimals. Returns the digits alone.
std::string checkDisplayShape(const NumberText& numbers, const std::string& shown)
{
    const Separators& pair = numbers.separators();
    std::string_view rest = shown;
    if (!rest.empty() && rest.front() == '-')
        rest.remove_prefix(1);
    const std::size_t point = rest.rfind(pair.decimal);
    check(point != std::string_view::npos, "display text has no decimal separator", shown);
    const std::string_view decimals = rest.substr(point + pair.decimal.size());
    check(decimals.size() == 2 && fuzz::allDigits(decimals), "display text has not exactly two decimals", shown);
    const auto groups = fuzz::splitOn(rest.substr(0, point), pair.group);
    std::string digits;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto piece = groups[i];
        const bool sizeOk = i == 0 ? (piece.size() >= 1 && piece.size() <= 3) : piece.size() == 3;
        check(sizeOk && fuzz::allDigits(piece), "display text is not grouped by threes", shown);
        digits.append(piece);
    }
    check(digits.size() == 1 || digits.front() != '0', "display text has a leading zero", shown);
    digits.append(decimals);
    check(shown.front() != '-' || digits.find_first_not_of('0') != std::string::npos, "display text shows -0.00",
          shown);
    return digits;
}

void checkCyWriting(const NumberText& numbers, CY value)
{
    // The plain text reads back exactly.
    const std::string plain = numbers.text(value);
    check(numbers.isNumber(plain), "CY text is not a number", plain);
    const auto back = attempt<CY>([&] { return numbers.toCY(plain); }, plain);
    check(back.kind == Kind::Value && back.value == value, "CY text does not read back exactly", plain);
    check(plain.find(numbers.separators().group) == std::string::npos, "CY text holds a group separator", plain);

    // The display reads back as the value rounded to hundredths, a half away
    // from zero.
    const std::string shown = numbers.format(value);
    check(numbers.isNumber(shown), "display text of a CY is not a number", shown);
    const std::uint64_t magnitude =
        value.isNegative() ? 0 - static_cast<std::uint64_t>(value.count()) : static_cast<std::uint64_t>(value.count());
    const std::uint64_t hundredths = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    const std::int64_t rounded =
        value.isNegative() ? -static_cast<std::int64_t>(hundredths * 100) : static_cast<std::int64_t>(hundredths * 100);
    const auto shownBack = attempt<CY>([&] { return numbers.toCY(shown); }, shown);
    check(shownBack.kind == Kind::Value && shownBack.value.count() == rounded,
          "display text of a CY does not read back as its two-decimal value", shown);
    const auto shownDouble = attempt<Double>([&] { return numbers.toDouble(shown); }, shown);
    check(shownDouble.kind == Kind::Value && shownDouble.value.value() == CY::fromCount(rounded).toDouble(),
          "display text of a CY reads back as another double", shown);
    const std::string digits = checkDisplayShape(numbers, shown);
    std::string expected = std::to_string(hundredths);
    if (expected.size() < 3)
        expected.insert(0, 3 - expected.size(), '0');
    check(digits == expected, "display digits of a CY are wrong", shown);
}

void checkDoubleWriting(const NumberText& numbers, double value)
{
    if (!std::isfinite(value)) {
        const auto shown = attempt<std::string>([&] { return numbers.format(Double(value)); }, {});
        check(shown.kind == Kind::Overflow, "display of a NaN or infinity did not overflow");
        return;
    }
    const std::string shown = numbers.format(Double(value));
    check(numbers.isNumber(shown), "display text of a double is not a number", shown);

    // The display rounds the shortest decimal of the double (the fewest
    // significant digits that read back as it, so 3.620074665613583e19 and
    // not its exact 36200746656135831552) to hundredths, a half away from zero.
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    const auto shortest = fuzz::readReference(
        std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())), ".", ",");
    check(shortest.has_value(), "the reference cannot read a shortest double text");
    std::string expected = *fuzz::roundedDigits(*shortest, 2, fuzz::Tie::AwayFromZero, 400);
    if (expected.size() < 3)
        expected.insert(0, 3 - expected.size(), '0');
    const std::string digits = checkDisplayShape(numbers, shown);
    check(digits == expected, "display digits of a double are wrong", shown);
    const bool zero = expected.find_first_not_of('0') == std::string::npos;
    check((shown.front() == '-') == (std::signbit(value) && !zero), "display sign of a double is wrong", shown);

    const auto back = attempt<Double>([&] { return numbers.toDouble(shown); }, shown);
    check(back.kind == Kind::Value, "display text of a double does not read back", shown);
    const long double error = std::fabs(static_cast<long double>(back.value.value()) - value);
    const long double ulp = std::fabs(value) * 0x1p-52L;
    check(error <= 0.005L + 2 * ulp, "display text of a double reads back more than half a hundredth away", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The text under the English pair, then the same text written for each
    // other pair, which must read alike.
    const NumberText english(kPairs[0]);
    const Reading first = readAndCheck(english, input);
    for (std::size_t i = 1; i < kPairs.size(); ++i) {
        const NumberText numbers(kPairs[i]);
        if (const auto text = translate(input, kPairs[i])) {
            const Reading other = readAndCheck(numbers, *text);
            check(sameOutcome(first, other), "the same number reads differently under another separator pair", *text);
        } else {
            readAndCheck(numbers, input);
        }
    }

    if (size >= 8) {
        std::int64_t count;
        std::memcpy(&count, data, sizeof count);
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        for (const auto& pair : kPairs) {
            const NumberText numbers(pair);
            checkCyWriting(numbers, CY::fromCount(count));
            checkDoubleWriting(numbers, bits);
        }
    }
    return 0;
}
