#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::fuzz {

// A second, deliberately different reading of number text, to check
// NumberText against. NumberText scans left to right; this one splits the
// text at its markers (the exponent letter, the decimal separator, the group
// separators) and checks each piece, and it rounds by decimal string
// arithmetic instead of 128-bit integers. Slow and simple on purpose.
struct ReferenceNumber {
    bool negative = false;
    std::string digits;        // integer then fraction digits, as written (leading zeros included)
    std::int64_t point = 0;    // how many of `digits` stand before the decimal separator
    std::int64_t exponent = 0; // saturated at +-kExponentLimit
};

constexpr std::int64_t kExponentLimit = 1'000'000'000'000;

inline bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline std::vector<std::string_view> splitOn(std::string_view text, std::string_view marker)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(marker, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + marker.size();
    }
}

// The separators must not contain digits, signs or the exponent letters, as
// every regional pair in use does not.
inline std::optional<ReferenceNumber> readReference(std::string_view text, std::string_view decimal,
                                                    std::string_view group)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);

    ReferenceNumber number;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::string_view mantissa = text;
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        mantissa = text.substr(0, e);
        std::string_view exponent = text.substr(e + 1);
        bool negativeExponent = false;
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
            negativeExponent = exponent.front() == '-';
            exponent.remove_prefix(1);
        }
        if (exponent.empty() || !allDigits(exponent))
            return std::nullopt;
        for (const char c : exponent)
            number.exponent = std::min(number.exponent * 10 + (c - '0'), kExponentLimit);
        if (negativeExponent)
            number.exponent = -number.exponent;
    }

    const auto halves = splitOn(mantissa, decimal);
    if (halves.size() > 2)
        return std::nullopt;
    const std::string_view fraction = halves.size() == 2 ? halves[1] : std::string_view{};
    if (!allDigits(fraction))
        return std::nullopt;
    const auto groups = splitOn(halves[0], group);
    for (const auto piece : groups) {
        if (!allDigits(piece) || (groups.size() > 1 && piece.empty()))
            return std::nullopt;
        number.digits.append(piece);
    }
    number.point = static_cast<std::int64_t>(number.digits.size());
    number.digits.append(fraction);
    if (number.digits.empty())
        return std::nullopt;
    return number;
}

enum class Tie { ToEven, AwayFromZero };

// The digits of round(|number| * 10^scale) without leading zeros ("" for
// zero), or nothing when that whole number would have more than maxDigits.
inline std::optional<std::string> roundedDigits(const ReferenceNumber& number, int scale, Tie tie,
                                                std::int64_t maxDigits)
{
    std::string digits = number.digits;
    std::int64_t point = number.point + number.exponent + scale;
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return std::string();
    digits.erase(0, firstNonZero);
    point -= static_cast<std::int64_t>(firstNonZero);
    digits.erase(digits.find_last_not_of('0') + 1);

    if (point > maxDigits)
        return std::nullopt;
    if (point < 0)
        return std::string();
    const auto length = static_cast<std::int64_t>(digits.size());
    std::string whole = digits.substr(0, static_cast<std::size_t>(std::min(point, length)));
    if (point > length)
        whole.append(static_cast<std::size_t>(point - length), '0');
    const std::string_view rest =
        point < length ? std::string_view(digits).substr(static_cast<std::size_t>(point)) : std::string_view{};
    bool up = false;
    if (!rest.empty()) {
        const bool exactHalf = rest == "5";
        const bool wholeOdd = !whole.empty() && ((whole.back() - '0') % 2 == 1);
        up = rest.front() > '5' || (rest.front() == '5' && !exactHalf) ||
             (exactHalf && (tie == Tie::AwayFromZero || wholeOdd));
    }
    if (up) {
        std::size_t i = whole.size();
        while (i > 0 && whole[i - 1] == '9')
            whole[--i] = '0';
        if (i == 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[i - 1];
    }
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (static_cast<std::int64_t>(whole.size()) > maxDigits)
        return std::nullopt;
    return whole;
}

// The number as plain C-locale text, for strtod.
inline std::string cText(const ReferenceNumber& number)
{
    std::string out = number.negative ? "-" : "";
    out.append(number.digits, 0, static_cast<std::size_t>(number.point));
    if (number.point == 0)
        out.push_back('0');
    out.push_back('.');
    out.append(number.digits, static_cast<std::size_t>(number.point));
    out.push_back('0');
    out.push_back('e');
    out.append(std::to_string(number.exponent));
    return out;
}

} // namespace dravelin::fuzz
