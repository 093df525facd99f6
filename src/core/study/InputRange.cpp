#include "core/study/InputRange.h"

namespace dravelin {

namespace {

using Problem = InputRange::Problem;

// A range value is handed to the calculation as the plain text of a CY. A
// typed value with a fifth decimal would reach it rounded, and the spectrum,
// which rounds the wave height text to whole metres, could then see another
// number than the one typed ("2.50001" is 3 m, its CY 2.5 is 2 m). So such
// a value is refused rather than silently changed.
std::optional<Problem> readValue(std::string_view text, Problem::Part part, const NumberText& numbers, CY& value)
{
    const std::optional<DecimalNumber> number = numbers.parse(text);
    if (!number)
        return Problem{part, Problem::Reason::NotANumber};
    if (!number->isZero() && number->exponent < -4)
        return Problem{part, Problem::Reason::MoreThanFourDecimals};
    try {
        value = NumberText::toCY(*number);
    } catch (const ArithmeticError&) {
        return Problem{part, Problem::Reason::BeyondTheNumberModel};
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

std::variant<InputRange, InputRange::Problem> InputRange::read(const Parts& parts, const NumberText& numbers)
{
    CY from, to, step;
    if (auto problem = readValue(parts.from, Problem::Part::From, numbers, from))
        return *problem;
    if (auto problem = readValue(parts.to, Problem::Part::To, numbers, to))
        return *problem;
    if (auto problem = readValue(parts.step, Problem::Part::Step, numbers, step))
        return *problem;
    if (step.isZero())
        return Problem{Problem::Part::Step, Problem::Reason::ZeroStep};

    // The span of two CY values needs 65 bits.
    const Int128 span = static_cast<Int128>(to.count()) - from.count();
    if (span > 0 && step.isNegative())
        return Problem{Problem::Part::Step, Problem::Reason::StepMustBePositive};
    if (span < 0 && !step.isNegative())
        return Problem{Problem::Part::Step, Problem::Reason::StepMustBeNegative};
    const UInt128 count = static_cast<UInt128>(span / step.count()) + 1;
    return InputRange(from, step, count);
}

CY InputRange::value(std::uint64_t k) const noexcept
{
    // Every value lies between FROM and TO, so the sum fits although the
    // product alone may not fit 64 bits.
    return CY::fromCount(static_cast<std::int64_t>(from_.count() + static_cast<Int128>(k) * step_.count()));
}

} // namespace dravelin
