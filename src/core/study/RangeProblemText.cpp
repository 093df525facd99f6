/*
 * Puts a range problem into words in one of two styles, chosen by describe(). Both styles take the
 * part's name from rangePartName(), but only the usage style looks up the typed text, through
 * partText(), and quotes an excerpt of it. The sentences end with a full stop and the usage
 * messages do not, so a caller can build the latter into a longer line.
 */
#include "core/study/RangeProblemText.h"

#include "core/numeric/ValueExcerpt.h"

#include <string_view>

namespace dravelin {

using Part = InputRange::Problem::Part;
using Reason = InputRange::Problem::Reason;

std::string_view rangePartName(Part part)
{
    // The last enumerator leaves the switch for the final return, so every path returns a value
    // and no default case hides an enumerator added later. The other switches here do the same.
    switch (part) {
    case Part::From:
        return "FROM";
    case Part::To:
        return "TO";
    case Part::Step:
        break;
    }
    return "STEP";
}

namespace {

// The view returned points into the text that `parts` was split from, which must still exist.
std::string_view partText(Part part, const InputRange::Parts& parts)
{
    switch (part) {
    case Part::From:
        return parts.from;
    case Part::To:
        return parts.to;
    case Part::Step:
        break;
    }
    return parts.step;
}

// The window's sentence, which names the part beside the boxes that hold it.
std::string sentence(const InputRange::Problem& problem)
{
    const std::string part(rangePartName(problem.part));
    switch (problem.reason) {
    case Reason::NotANumber:
        return part + " is not a number.";
    case Reason::MoreThanFourDecimals:
        // The calculation would get a rounded value, not the one typed.
        return part + " has more than four decimals.";
    case Reason::BeyondTheNumberModel:
        return part + " lies beyond the number model.";
    // The step reasons name STEP outright because InputRange::read reports them with Part::Step
    // only. The range 5:1:1 goes down with a positive step and so ends at the last sentence.
    case Reason::ZeroStep:
        return "STEP is zero.";
    case Reason::StepMustBePositive:
        return "STEP must be positive to go up from FROM to TO.";
    case Reason::StepMustBeNegative:
        break;
    }
    return "STEP must be negative to go down from FROM to TO.";
}

// The command line's message, which quotes the part: the whole range stands
// on one line beside it.
std::string usage(const InputRange::Problem& problem, const InputRange::Parts& parts)
{
    // For the range 1:5:x this gives STEP "x", to which the reason is added.
    const std::string quoted =
        std::string(rangePartName(problem.part)) + " \"" + valueExcerpt(partText(problem.part, parts)) + "\"";
    switch (problem.reason) {
    case Reason::NotANumber:
        return quoted + " is not a number";
    case Reason::MoreThanFourDecimals:
        return quoted + " has more than four decimals";
    case Reason::BeyondTheNumberModel:
        return quoted + " is beyond the range of the number model";
    case Reason::ZeroStep:
        return "STEP must not be zero";
    case Reason::StepMustBePositive:
        return "STEP must be positive to go from FROM to TO";
    case Reason::StepMustBeNegative:
        break;
    }
    return "STEP must be negative to go from FROM to TO";
}

} // namespace

std::string describe(const InputRange::Problem& problem, const InputRange::Parts& parts, RangeWording wording)
{
    return wording == RangeWording::Sentence ? sentence(problem) : usage(problem, parts);
}

} // namespace dravelin
