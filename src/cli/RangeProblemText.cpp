#include "cli/RangeProblemText.h"

#include "cli/DisplayText.h"

namespace dravelin::cli {

std::string rangeProblemText(const InputRange::Problem& problem, const InputRange::Parts& parts)
{
    using Part = InputRange::Problem::Part;
    using Reason = InputRange::Problem::Reason;
    const char* role = problem.part == Part::From ? "FROM" : problem.part == Part::To ? "TO" : "STEP";
    const std::string_view text = problem.part == Part::From ? parts.from
                                  : problem.part == Part::To ? parts.to
                                                             : parts.step;
    const std::string quoted = std::string(role) + " \"" + valueExcerpt(text) + "\"";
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
        return "STEP must be negative to go from FROM to TO";
    }
    return quoted + " cannot be read";
}

} // namespace dravelin::cli
