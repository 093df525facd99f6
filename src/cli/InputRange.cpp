#include "cli/InputRange.h"

namespace dravelin::cli {

namespace {

// A range value is handed to the calculation as the plain text of a CY. A
// typed value with a fifth decimal would reach it rounded, and the spectrum,
// which rounds the wave height text to whole metres, could then see another
// number than the one typed ("2.50001" is 3 m, its CY 2.5 is 2 m). So such
// a value is refused rather than silently changed.
std::optional<std::string> readValue(std::string_view text, const char* role, const NumberText& numbers, CY& value)
{
    const std::optional<DecimalNumber> number = numbers.parse(text);
    if (!number)
        return std::string(role) + " \"" + std::string(text) + "\" is not a number";
    if (!number->isZero() && number->exponent < -4)
        return std::string(role) + " \"" + std::string(text) + "\" has more than four decimals";
    try {
        value = NumberText::toCY(*number);
    } catch (const ArithmeticError&) {
        return std::string(role) + " \"" + std::string(text) + "\" is beyond the range of the number model";
    }
    return std::nullopt;
}

} // namespace

std::optional<InputRange::Parts> InputRange::split(std::string_view text) noexcept
{
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos)
        return std::nullopt;
    return Parts{text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
}

std::variant<InputRange, std::string> InputRange::read(const Parts& parts, const NumberText& numbers)
{
    CY from, to, step;
    if (auto error = readValue(parts.from, "FROM", numbers, from))
        return *error;
    if (auto error = readValue(parts.to, "TO", numbers, to))
        return *error;
    if (auto error = readValue(parts.step, "STEP", numbers, step))
        return *error;
    if (step.isZero())
        return std::string("STEP must not be zero");

    // The span of two CY values needs 65 bits.
    const Int128 span = static_cast<Int128>(to.count()) - from.count();
    if ((span > 0 && step.isNegative()) || (span < 0 && !step.isNegative()))
        return std::string("STEP must be ") + (span > 0 ? "positive" : "negative") + " to go from FROM to TO";
    const UInt128 count = static_cast<UInt128>(span / step.count()) + 1;
    return InputRange(from, step, count);
}

CY InputRange::value(std::uint64_t k) const noexcept
{
    // Every value lies between FROM and TO, so the sum fits although the
    // product alone may not fit 64 bits.
    return CY::fromCount(static_cast<std::int64_t>(from_.count() + static_cast<Int128>(k) * step_.count()));
}

} // namespace dravelin::cli
