#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dravelin {

// The four ways a calculation can fail. Every failing operation of the number
// model throws one ArithmeticError carrying one of these.
enum class ErrorKind {
    Overflow,        // a result beyond the range of its kind (CY, Long, Double)
    DivisionByZero,  // x / 0, 0 / 0 included
    InvalidArgument, // a negative base to a non-integer power, zero to a negative power
    TypeMismatch,    // a text that is not a number where a number is read
};

// "overflow", "division by zero", "invalid argument", "type mismatch":
// the lower-case names used in machine-readable output.
std::string_view errorKindName(ErrorKind kind);

// "Overflow", "Division by zero", ...: the same names for a message box.
std::string_view errorKindTitle(ErrorKind kind);

// An arithmetic failure. `at()` says what was being computed when it happened,
// in the naval architect's words ("the steel weight", "the spectrum at point 1").
// The operation that fails knows only the operation; the step of the
// calculation that called it fills in `at()` on the way out (see `computing`).
class ArithmeticError : public std::runtime_error {
  public:
    ArithmeticError(ErrorKind kind, std::string operation, std::string at = {});

    ErrorKind kind() const noexcept { return kind_; }
    // The low-level operation that failed, e.g. "0 / 0" or "text to CY".
    const std::string& operation() const noexcept { return operation_; }
    // What was being computed; empty until a calculation step names itself.
    const std::string& at() const noexcept { return at_; }
    void setAt(std::string at);

  private:
    ErrorKind kind_;
    std::string operation_;
    std::string at_;
};

// The wordings of an arithmetic error, one for each place it is read.
enum class ErrorWording {
    // "Division by zero while computing the steel weight": a message box, the
    // check window and the report, which add their own full stop.
    Sentence,
    // "Division by zero at the steel weight": a cell of a study's table.
    Brief,
    // "division by zero while computing the steel weight (Double quotient)":
    // the command line, whose reader may want the failing operation.
    Diagnostic,
};

// The error in words. Where at() is empty, the part that names the step is
// left out.
[[nodiscard]] std::string describe(const ArithmeticError& error, ErrorWording wording = ErrorWording::Sentence);

// Runs `step` and, if it throws an ArithmeticError that does not yet say
// where it happened, labels it with `what` before it propagates. Inner labels
// win, so a curve point can name itself more precisely than its sweep.
template <class Step> decltype(auto) computing(std::string_view what, Step&& step)
{
    try {
        return step();
    } catch (ArithmeticError& error) {
        if (error.at().empty())
            error.setAt(std::string(what));
        throw;
    }
}

} // namespace dravelin
