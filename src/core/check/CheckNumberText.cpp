#include "core/check/CheckNumberText.h"

#include "core/numeric/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace dravelin::check {

std::string checkNumberText(double value, int decimals, const Separators& separators)
{
    if (!std::isfinite(value))
        return "-";
    decimals = std::clamp(decimals, 0, 6);
    // The largest double has 309 integer digits.
    std::array<char, 320> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::fixed, decimals);
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point < digits.size() ? digits.substr(point + 1) : std::string_view();

    std::string out;
    if (value < 0 && digits.find_first_not_of("0.") != std::string_view::npos)
        out += '-';
    out += groupedDigits(whole, separators.group);
    if (!fraction.empty()) {
        out += separators.decimal;
        out += fraction;
    }
    return out;
}

std::string checkNumberText(const std::optional<double>& value, int decimals, const Separators& separators)
{
    return value ? checkNumberText(*value, decimals, separators) : std::string();
}

std::string checkFigureText(double value, int decimals, const Separators& separators)
{
    decimals = std::clamp(decimals, 0, 6);
    const double size = std::fabs(value);
    if (std::isfinite(value) && size > 0.0 && size < std::pow(10.0, 1 - decimals)) {
        // The first significant digit stands at 10^floor(log10 |value|).
        const int first = static_cast<int>(std::floor(std::log10(size)));
        decimals = std::clamp(2 - first, decimals, 6);
    }
    return checkNumberText(value, decimals, separators);
}

std::string checkFigureText(const std::optional<double>& value, int decimals, const Separators& separators)
{
    return value ? checkFigureText(*value, decimals, separators) : std::string();
}

std::string exactNumberText(double value, const Separators& separators)
{
    if (!std::isfinite(value))
        return "-";
    // Plain digits where they stay short, as a reader and a spreadsheet
    // expect (400000, not 4e+05); an exponent only far from 1.
    std::array<char, 64> digits{};
    const double size = std::fabs(value);
    const bool plain = size == 0.0 || (size >= 1e-6 && size < 1e21);
    const auto written =
        plain ? std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed)
              : std::to_chars(digits.data(), digits.data() + digits.size(), value);
    std::string text;
    for (const char* c = digits.data(); c != written.ptr; ++c) {
        if (*c == '.')
            text += separators.decimal;
        else
            text += *c;
    }
    return text;
}

std::string exactNumberText(const std::optional<double>& value, const Separators& separators)
{
    return value ? exactNumberText(*value, separators) : std::string();
}

} // namespace dravelin::check
