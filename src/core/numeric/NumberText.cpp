#include "core/numeric/NumberText.h"
#include "core/numeric/internal/Int128.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dravelin {

namespace {

using u128 = UInt128;

// Exponents are clamped here: far beyond 10^±400, where every double and CY
// has long since overflowed or rounded to zero, yet small enough that adding
// the count of fraction digits of any text cannot overflow an int64.
constexpr std::int64_t kExponentClamp = std::int64_t{1} << 40;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool startsWith(std::string_view text, std::size_t pos, std::string_view prefix)
{
    // The first byte decides almost every time; compare the rest only then.
    return !prefix.empty() && pos < text.size() && text[pos] == prefix.front() &&
           text.substr(pos, prefix.size()) == prefix;
}

// round(|number| * 10^scale) to a whole number, a tie to even, or nothing
// when the result would have more than 20 digits (beyond every 64-bit range).
std::optional<u128> roundedHalfEven(const DecimalNumber& number, int scale)
{
    if (number.isZero())
        return u128{0};
    const auto length = static_cast<std::int64_t>(number.digits.size());
    const std::int64_t integerDigits = length + number.exponent + scale;
    if (integerDigits > 20)
        return std::nullopt;
    if (integerDigits < 0)
        return u128{0}; // below a tenth of the last place
    u128 whole = 0;
    const std::int64_t kept = std::min(integerDigits, length);
    for (std::int64_t i = 0; i < kept; ++i)
        whole = whole * 10 + static_cast<unsigned>(number.digits[static_cast<std::size_t>(i)] - '0');
    for (std::int64_t i = length; i < integerDigits; ++i)
        whole *= 10;
    if (integerDigits < length) {
        const char first = number.digits[static_cast<std::size_t>(integerDigits)];
        // Trailing zeros are stripped, so any digit after `first` is non-zero.
        const bool moreAfter = integerDigits + 1 < length;
        if (first > '5' || (first == '5' && (moreAfter || (whole & 1U))))
            ++whole;
    }
    return whole;
}

// The decimal digits of round(|number| * 10^scale), an exact half away from
// zero, for numbers of any size ("0" for zero).
std::string roundedHalfAwayDigits(const DecimalNumber& number, int scale)
{
    std::string out;
    const auto length = static_cast<std::int64_t>(number.digits.size());
    const std::int64_t integerDigits = length + number.exponent + scale;
    if (!number.isZero() && integerDigits >= 0) {
        const std::int64_t kept = std::min(integerDigits, length);
        out.assign(number.digits, 0, static_cast<std::size_t>(kept));
        if (integerDigits > length)
            out.append(static_cast<std::size_t>(integerDigits - length), '0');
        if (integerDigits < length && number.digits[static_cast<std::size_t>(integerDigits)] >= '5') {
            auto it = out.rbegin();
            for (; it != out.rend() && *it == '9'; ++it)
                *it = '0';
            if (it == out.rend())
                out.insert(out.begin(), '1');
            else
                ++*it;
        }
    }
    return out.empty() ? std::string("0") : out;
}

// The shortest decimal that reads back as exactly this double. It is the
// number a person sees for the double, so display rounding starts from it.
DecimalNumber shortestDecimal(double value)
{
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    DecimalNumber number;
    number.negative = std::signbit(value);
    for (char c : text.substr(0, e))
        if (isDigit(c))
            number.digits.push_back(c);
    int exponent = 0;
    std::string_view expText = text.substr(e + 1);
    if (!expText.empty() && expText.front() == '+')
        expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    // d.ddd x 10^exponent == ddd x 10^(exponent - (n - 1))
    number.exponent = exponent - static_cast<std::int64_t>(number.digits.size()) + 1;
    const auto lastNonZero = number.digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
    } else {
        number.exponent += static_cast<std::int64_t>(number.digits.size() - lastNonZero - 1);
        number.digits.resize(lastNonZero + 1);
    }
    return number;
}

// Writes `digits` to `out` with `group` before each group of three after the
// leading one ("1234567" -> "1,234,567"); returns the end of what it wrote.
char* writeGroupedDigits(std::string_view digits, std::string_view group, char* out) noexcept
{
    std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        *out++ = digits[i];
        if (--lead == 0 && i + 1 < digits.size()) {
            for (char c : group)
                *out++ = c;
            lead = 3;
        }
    }
    return out;
}

} // namespace

std::string groupedDigits(std::string_view digits, std::string_view group)
{
    std::string out(digits.size() + (digits.size() == 0 ? 0 : (digits.size() - 1) / 3) * group.size(), '\0');
    writeGroupedDigits(digits, group, out.data());
    return out;
}

std::optional<DecimalNumber> NumberText::parse(std::string_view text) const
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    const std::string_view body = text.substr(begin, end - begin);

    DecimalNumber number;
    std::size_t pos = 0;
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
        number.negative = body[pos] == '-';
        ++pos;
    }
    const std::size_t digitsStart = pos;
    const std::string_view decimal = separators_.decimal;
    const std::string_view group = separators_.group;
    bool seenDecimal = false;
    bool seenDigit = false;
    std::int64_t fractionDigits = 0;
    while (pos < body.size()) {
        if (isDigit(body[pos])) {
            // A whole run of digits at once: long texts cost one append per
            // run, not one per character.
            std::size_t runEnd = pos + 1;
            while (runEnd < body.size() && isDigit(body[runEnd]))
                ++runEnd;
            std::string_view run = body.substr(pos, runEnd - pos);
            seenDigit = true;
            if (seenDecimal)
                fractionDigits += static_cast<std::int64_t>(run.size());
            if (number.digits.empty()) {
                // Leading zeros carry no value; the fraction count above has them.
                const std::size_t firstNonZero = run.find_first_not_of('0');
                run.remove_prefix(firstNonZero == std::string_view::npos ? run.size() : firstNonZero);
            }
            number.digits.append(run);
            pos = runEnd;
        } else if (!seenDecimal && startsWith(body, pos, decimal)) {
            seenDecimal = true;
            pos += decimal.size();
        } else if (!seenDecimal && startsWith(body, pos, group) && pos > digitsStart && isDigit(body[pos - 1]) &&
                   pos + group.size() < body.size() && isDigit(body[pos + group.size()])) {
            pos += group.size();
        } else {
            break;
        }
    }
    if (!seenDigit)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-')) {
            negativeExponent = body[pos] == '-';
            ++pos;
        }
        if (pos >= body.size() || !isDigit(body[pos]))
            return std::nullopt;
        while (pos < body.size() && isDigit(body[pos])) {
            exponent = std::min(exponent * 10 + (body[pos] - '0'), kExponentClamp);
            ++pos;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != body.size())
        return std::nullopt;

    const auto lastNonZero = number.digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
        return number;
    }
    const auto trailingZeros = static_cast<std::int64_t>(number.digits.size() - lastNonZero - 1);
    number.digits.resize(lastNonZero + 1);
    number.exponent = exponent - fractionDigits + trailingZeros;
    return number;
}

DecimalNumber NumberText::require(std::string_view text, const char* operation) const
{
    auto number = parse(text);
    if (!number)
        throw ArithmeticError(ErrorKind::TypeMismatch, operation);
    return std::move(*number);
}

CY NumberText::toCY(const DecimalNumber& number)
{
    const auto magnitude = roundedHalfEven(number, 4);
    constexpr u128 maxPositive = static_cast<u128>(INT64_MAX);
    if (!magnitude || *magnitude > maxPositive + (number.negative ? 1 : 0))
        CY::throwOverflow("text to CY");
    if (number.negative)
        return CY::fromCount(static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(*magnitude)));
    return CY::fromCount(static_cast<std::int64_t>(*magnitude));
}

CY NumberText::toCY(std::string_view text) const
{
    return toCY(require(text, "text to CY"));
}

std::int32_t NumberText::toLong(std::string_view text) const
{
    const DecimalNumber number = require(text, "text to Long");
    const auto magnitude = roundedHalfEven(number, 0);
    constexpr u128 maxPositive = static_cast<u128>(INT32_MAX);
    if (!magnitude || *magnitude > maxPositive + (number.negative ? 1 : 0))
        throw ArithmeticError(ErrorKind::Overflow, "text to Long");
    const auto value = static_cast<std::int64_t>(*magnitude);
    return static_cast<std::int32_t>(number.negative ? -value : value);
}

Double NumberText::toDouble(const DecimalNumber& number)
{
    if (number.isZero())
        return Double(0.0);
    // Above 10^310 nothing is finite; below 10^-400 everything is zero.
    if (number.magnitude() > 310)
        Double::throwOverflow("text to Double");
    if (number.magnitude() < -400)
        return Double(0.0);

    // A double's halfway points need at most 767 significant digits, so the
    // first 780 digits and one sticky non-zero digit round exactly as the
    // whole text would, and the work stays bounded for any length.
    constexpr std::size_t kKept = 780;
    std::string text;
    std::int64_t exponent = number.exponent;
    if (number.negative)
        text.push_back('-');
    if (number.digits.size() > kKept + 1) {
        text.append(number.digits, 0, kKept);
        text.push_back('1');
        exponent += static_cast<std::int64_t>(number.digits.size() - kKept - 1);
    } else {
        text.append(number.digits);
    }
    text.push_back('e');
    text.append(std::to_string(exponent));

    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (number.magnitude() > 0)
            Double::throwOverflow("text to Double");
        return Double(0.0);
    }
    if (!std::isfinite(value))
        Double::throwOverflow("text to Double");
    return Double(value);
}

Double NumberText::toDouble(std::string_view text) const
{
    return toDouble(require(text, "text to Double"));
}

namespace {
// "00" "01" ... "99": two decimal digits per table look-up.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(i) * 2] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(i) * 2 + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// How many of a pair's two digits stand before its trailing zeros: "00" none,
// "10" one, "12" two.
constexpr auto kPairLength = [] {
    std::array<unsigned char, 100> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths[i] = i == 0 ? 0 : i % 10 == 0 ? 1 : 2;
    return lengths;
}();

// 10^0 ... 10^15: kPowersOfTen[n] is the smallest whole number of n + 1 digits.
constexpr std::array<std::uint64_t, 16> kPowersOfTen = [] {
    std::array<std::uint64_t, 16> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();
} // namespace

std::string NumberText::formatDigits(bool negative, std::string_view integerDigits, std::string_view twoDecimals) const
{
    std::string out;
    if (negative)
        out.push_back('-');
    out.append(groupedDigits(integerDigits, separators_.group));
    out.append(separators_.decimal);
    out.append(twoDecimals);
    return out;
}

std::string NumberText::format(CY value) const
{
    const bool negative = value.isNegative();
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.count()) : static_cast<std::uint64_t>(value.count());
    // A CY is an exact decimal, so its halves are exact: 0.005 shows 0.01.
    std::uint64_t hundredths = magnitude / 100;
    if (magnitude % 100 >= 50)
        ++hundredths;
    const std::uint64_t whole = hundredths / 100;
    const unsigned cents = static_cast<unsigned>(hundredths % 100);
    const std::string_view group = separators_.group;
    const std::string_view decimal = separators_.decimal;
    if (group.size() > kMaxSeparatorBytes || decimal.size() > kMaxSeparatorBytes) {
        const char decimals[2] = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
        return formatDigits(negative && hundredths != 0, std::to_string(whole), std::string_view(decimals, 2));
    }
    // Written into one buffer and made a string once: a field's text is
    // formed at every press, and a string built piece by piece costs a copy
    // for every piece. At most 15 integer digits, 4 group separators.
    char buffer[1 + 15 + 4 * kMaxSeparatorBytes + kMaxSeparatorBytes + 2];
    char* p = buffer;
    if (negative && hundredths != 0)
        *p++ = '-';
    char digits[20];
    const char* const digitsEnd = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    p = writeGroupedDigits(std::string_view(digits, static_cast<std::size_t>(digitsEnd - digits)), group, p);
    for (char c : decimal)
        *p++ = c;
    *p++ = kDigitPairs[static_cast<std::size_t>(cents) * 2];
    *p++ = kDigitPairs[static_cast<std::size_t>(cents) * 2 + 1];
    return std::string(buffer, static_cast<std::size_t>(p - buffer));
}

std::string NumberText::format(Double value) const
{
    if (!std::isfinite(value.value()))
        Double::throwOverflow("display format");
    // The display rounds the shortest decimal that reads back as this double,
    // not its exact binary expansion: the double nearest 2.675 lies a hair
    // below it, yet it is 2.675 to the reader and shows 2.68, as it would on
    // a calculator. Only a double whose shortest form ends in that 5 is a half.
    const DecimalNumber decimal = shortestDecimal(value.value());
    std::string hundredths = roundedHalfAwayDigits(decimal, 2);
    const bool zero = hundredths.find_first_not_of('0') == std::string::npos;
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    const std::string_view all(hundredths);
    return formatDigits(decimal.negative && !zero, all.substr(0, all.size() - 2), all.substr(all.size() - 2));
}

namespace {

// The plain text of a CY into `out`: "-", the integer digits, and where the
// fraction is not zero the separator and its digits without trailing zeros.
// Inline, so that a curve's 300 texts are written in one loop that keeps the
// separator at hand. The integer digits are counted first and then written in
// place from the last one, two at a time, so nothing is copied a second time
// (a copy of a length known only at run time is a library call, which cost
// as much as the digits themselves).
inline std::size_t writePlainText(CY value, std::string_view separator, char* out) noexcept
{
    char* p = out;
    const bool negative = value.isNegative();
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.count()) : static_cast<std::uint64_t>(value.count());
    if (negative)
        *p++ = '-';
    std::uint64_t whole = magnitude / CY::Scale;
    // A CY has at most 15 integer digits (922,337,203,685,477).
    std::size_t digits = 1;
    while (digits < kPowersOfTen.size() && whole >= kPowersOfTen[digits])
        ++digits;
    char* r = p + digits;
    p = r;
    while (whole >= 100) {
        const auto pair = static_cast<std::size_t>(whole % 100) * 2;
        whole /= 100;
        *--r = kDigitPairs[pair + 1];
        *--r = kDigitPairs[pair];
    }
    if (whole >= 10) {
        *--r = kDigitPairs[whole * 2 + 1];
        *--r = kDigitPairs[whole * 2];
    } else {
        *--r = static_cast<char>('0' + whole);
    }
    const unsigned fraction = static_cast<unsigned>(magnitude % CY::Scale);
    if (fraction != 0) {
        if (separator.size() == 1) {
            *p++ = separator.front();
        } else {
            for (char c : separator)
                *p++ = c;
        }
        const std::size_t high = fraction / 100;
        const std::size_t low = fraction % 100;
        // All four digits go into the buffer; trailing zeros are then left
        // out of the length: 0.2500 is written 0.25.
        p[0] = kDigitPairs[high * 2];
        p[1] = kDigitPairs[high * 2 + 1];
        p[2] = kDigitPairs[low * 2];
        p[3] = kDigitPairs[low * 2 + 1];
        p += low != 0 ? 2 + kPairLength[low] : kPairLength[high];
    }
    return static_cast<std::size_t>(p - out);
}

// Almost every chart text fits a string's own 15 bytes: a sign, the integer
// digits, the separator and four decimals. Where the integer part leaves room
// for all of them, the text is written straight into the string, byte by
// byte; written into a buffer first, it would be read back in wider words
// right after its byte stores, and the processor then waits for every store
// to complete before the copy can start.
constexpr std::size_t kShortText = 15;

inline void writePlainText(CY value, std::string_view separator, std::uint64_t shortLimit, std::string& out)
{
    const std::uint64_t magnitude =
        value.isNegative() ? 0 - static_cast<std::uint64_t>(value.count()) : static_cast<std::uint64_t>(value.count());
    if (magnitude < shortLimit) {
        out.clear();
        out.append(kShortText, '\0');
        out.resize(writePlainText(value, separator, out.data()));
        return;
    }
    char buffer[64];
    out.assign(buffer, writePlainText(value, separator, buffer));
}

} // namespace

std::size_t NumberText::writeText(CY value, char* out) const noexcept
{
    return writePlainText(value, separators_.decimal, out);
}

std::string NumberText::text(CY value) const
{
    std::string out;
    text(value, out);
    return out;
}

std::uint64_t NumberText::shortTextLimit() const noexcept
{
    // The counts below it leave room for a sign, the separator and four
    // decimals beside their integer digits.
    const std::size_t wholeDigits = kShortText - 1 - separators_.decimal.size() - 4;
    return kPowersOfTen[wholeDigits] * static_cast<std::uint64_t>(CY::Scale);
}

void NumberText::text(CY value, std::string& out) const
{
    if (separators_.decimal.size() > kMaxSeparatorBytes) {
        out = slowText(value);
        return;
    }
    writePlainText(value, separators_.decimal, shortTextLimit(), out);
}

void NumberText::texts(const CY* values, std::string* out, std::size_t count) const
{
    if (separators_.decimal.size() > kMaxSeparatorBytes) {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = slowText(values[i]);
        return;
    }
    const std::string_view separator = separators_.decimal;
    const std::uint64_t shortLimit = shortTextLimit();
    for (std::size_t i = 0; i < count; ++i)
        writePlainText(values[i], separator, shortLimit, out[i]);
}

std::string NumberText::slowText(CY value) const
{
    // A decimal separator longer than any real region's; build it piecewise.
    NumberText plain(Separators{".", separators_.group});
    std::string text = plain.text(value);
    const auto point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separators_.decimal);
    return text;
}

} // namespace dravelin
