/*
 * Formats the absolute value with std::to_chars, which ignores the locale, then rebuilds the text
 * with the caller's separators and adds the sign last.
 */
#include "core/check/CheckNumberText.h"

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
    // At most 309 integer digits, a point and 6 decimals make 316 characters, so the buffer of 320
    // holds any finite value.
    decimals = std::clamp(decimals, 0, 6);
    // The largest double has 309 integer digits.
    std::array<char, 320> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::fixed, decimals);
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    // With 0 decimals there is no point, and the minimum turns npos into the full length.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point < digits.size() ? digits.substr(point + 1) : std::string_view();

    std::string out;
    // Tested on the rounded digits: -0.004 with 2 decimals gives "0.00", unsigned.
    if (value < 0 && digits.find_first_not_of("0.") != std::string_view::npos)
        out += '-';
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // For 20361 the remaining length is 3 at index 2, giving "20,361".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += separators.group;
        out += whole[i];
    }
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

} // namespace dravelin::check
