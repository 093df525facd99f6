/*
 * Builds the wording of calculation failures. The constructor fixes what() from the kind and the
 * operation, while the step being computed is kept apart and can be filled in later through setAt,
 * as computing does. The public describe joins the parts afresh on each call, so its text follows
 * the current label where what() does not.
 */
#include "core/numeric/ArithmeticError.h"

#include <utility>

namespace dravelin {

std::string_view errorKindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Overflow:
        return "overflow";
    case ErrorKind::DivisionByZero:
        return "division by zero";
    case ErrorKind::InvalidArgument:
        return "invalid argument";
    case ErrorKind::TypeMismatch:
        return "type mismatch";
    }
    // Reached only by a value outside the four enumerators. With no default label above, a
    // compiler can warn when a new kind lacks its case.
    return "arithmetic error";
}

std::string_view errorKindTitle(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Overflow:
        return "Overflow";
    case ErrorKind::DivisionByZero:
        return "Division by zero";
    case ErrorKind::InvalidArgument:
        return "Invalid argument";
    case ErrorKind::TypeMismatch:
        return "Type mismatch";
    }
    return "Arithmetic error";
}

static std::string describe(ErrorKind kind, const std::string& operation)
{
    std::string text(errorKindTitle(kind));
    if (!operation.empty())
        text += " (" + operation + ")";
    return text;
}

// The base class is initialised before the members, so describe reads the operation before it is
// moved into operation_.
ArithmeticError::ArithmeticError(ErrorKind kind, std::string operation, std::string at)
    : std::runtime_error(describe(kind, operation))
    , kind_(kind)
    , operation_(std::move(operation))
    , at_(std::move(at))
{
}

void ArithmeticError::setAt(std::string at)
{
    at_ = std::move(at);
}

std::string describe(const ArithmeticError& error, ErrorWording wording)
{
    if (wording == ErrorWording::Diagnostic) {
        std::string line(errorKindName(error.kind()));
        if (!error.at().empty())
            line += " while computing " + error.at();
        if (!error.operation().empty())
            line += " (" + error.operation() + ")";
        return line;
    }
    std::string text(errorKindTitle(error.kind()));
    if (!error.at().empty())
        text += (wording == ErrorWording::Brief ? " at " : " while computing ") + error.at();
    return text;
}

} // namespace dravelin
