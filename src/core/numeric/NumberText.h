#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"
#include "core/numeric/Separators.h"
#include "core/numeric/internal/DecimalNumber.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravelin {

// Number text under one pair of regional separators: what counts as a
// number, reading it into each kind, and the two ways a value is written.
//
// What is a number (parse / isNumber): blanks (space, tab) around it are
// ignored; then an optional "+" or "-"; then digits with at most one decimal
// separator among them and at least one digit in all; then optionally "E" or
// "e", an optional sign and one or more digits. A group separator may stand
// between two digits before the decimal separator and is skipped. Nothing
// else is accepted: no currency sign, no hexadecimal, no "D" exponent, no
// "inf" or "nan", no digits other than ASCII 0-9, no embedded NUL.
// "1,000", " 12 ", ".5", "-3", "1e3" are numbers; "", "  ", "abc", "12a",
// ".", "-", "1,,000", "1e" are not. Parsing is linear in the text and keeps
// no more than its significant digits, so a megabyte of digits is harmless.
//
// Reading (each throws TypeMismatch for a text that is not a number):
//   toCY     the exact decimal rounded to the nearest ten-thousandth, a tie
//            to even; Overflow beyond the CY range. "1,000.00" -> 1000.
//   toDouble the double nearest to the exact decimal; Overflow beyond the
//            double range; an underflow gives a subnormal or 0, no error.
//   toLong   rounded to the nearest integer, a tie to even: "2.5" -> 2,
//            "3.5" -> 4, "-2.5" -> -2; Overflow beyond the 32-bit range.
//
// Writing:
//   format   the display pattern "#############,##0.00": two decimals, an
//            exact half away from zero, groups of three, a leading "-" for a
//            negative value; CY 1000 -> "1,000.00", CY -0.005 -> "-0.01".
//            A negative value that rounds to zero shows "0.00", never "-0.00".
//   text     the plain text of a CY: no group separators, the fraction only
//            when it is not zero, without trailing zeros: 12.5 -> "12.5",
//            1000 -> "1000", -3.25 -> "-3.25".
// A text written by format reads back (toCY, toDouble) as the value rounded
// to two decimals.
// A run of digits with `group` before each group of three after the leading
// one: "1234567" -> "1,234,567", "123" -> "123", "" -> "". The one writer
// of grouped digits: the display format, the check's figures, the study's
// inputs and counts all group through it, so they group alike under every
// separator, an empty one (no grouping) and one of several bytes included.
std::string groupedDigits(std::string_view digits, std::string_view group);

class NumberText {
  public:
    NumberText() = default;
    explicit NumberText(Separators separators)
        : separators_(std::move(separators))
    {
    }

    const Separators& separators() const noexcept { return separators_; }

    std::optional<DecimalNumber> parse(std::string_view text) const;
    bool isNumber(std::string_view text) const { return parse(text).has_value(); }

    CY toCY(std::string_view text) const;
    Double toDouble(std::string_view text) const;
    std::int32_t toLong(std::string_view text) const;

    std::string format(CY value) const;
    std::string format(Double value) const;
    std::string text(CY value) const;
    // The same text, written into `out` (reusing its storage).
    void text(CY value, std::string& out) const;
    // The texts of `count` values into out[0] ... out[count - 1], each as
    // text(values[i], out[i]) writes it: a curve's 300 texts in one loop.
    void texts(const CY* values, std::string* out, std::size_t count) const;

    // The exact decimal to a double; Overflow beyond the double range.
    static Double toDouble(const DecimalNumber& number);
    // The exact decimal to CY, a tie to even; Overflow beyond the range.
    static CY toCY(const DecimalNumber& number);

  private:
    // "-" + 15 integer digits + separator + 4 decimals fits with room to spare.
    static constexpr std::size_t kMaxSeparatorBytes = 8;
    static constexpr std::size_t kTextBufferSize = 1 + 20 + kMaxSeparatorBytes + 4 + 1;
    std::size_t writeText(CY value, char* out) const noexcept;
    // The counts whose plain text fits a string's own 15 bytes.
    std::uint64_t shortTextLimit() const noexcept;
    std::string slowText(CY value) const;

    DecimalNumber require(std::string_view text, const char* operation) const;
    std::string formatDigits(bool negative, std::string_view integerDigits, std::string_view twoDecimals) const;

    Separators separators_;
};

} // namespace dravelin
