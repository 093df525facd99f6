#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"

#include <cstdint>
#include <string>
#include <variant>

namespace dravelin {

// Variant: a tagged value that holds an Integer (signed 16-bit), a Double, a
// CY or a String, and keeps the kind of the value last assigned to it.
//
// Result kinds of mixed operations; both operands are first converted to
// the result kind (a Double to CY rounded to four decimals, a CY to the
// nearest double, an Integer exactly), then the operation is done in it:
//   + and -   the higher kind in the order Integer < Double < CY
//             (so Double + CY is a CY: 0.3 - CY 1 == CY -0.7)
//   *         the higher kind in the order Integer < CY < Double
//             (so CY 2.5 * Double 2 == Double 5, Integer 4 * CY 2.5 == CY 10)
//   /         always Double (CY 1 / Integer 4 == Double 0.25)
//   pow       always Double; an Integer exponent is widened exactly
//   abs       keeps the kind
//   String + String joins the texts; any other use of a String in
//   arithmetic is a TypeMismatch.
// Integer results outside the 16-bit range, like CY results outside the CY
// range, throw Overflow.
class Variant {
  public:
    enum class Kind { Integer, Double, CY, String };

    Variant() noexcept
        : value_(std::int16_t{0})
    {
    }
    Variant(std::int16_t integer) noexcept
        : value_(integer)
    {
    }
    // A whole number is an Integer; beyond the 16-bit range it is an
    // Overflow, never a silently wrapped value. Without this overload an int
    // would narrow to std::int16_t on its way in: Variant(40000) == -25536.
    Variant(int whole);
    // A decimal literal is a Double, as in the formulas. Without this
    // overload a double would truncate to an Integer: Variant(0.005) == 0.
    Variant(double real) noexcept
        : value_(real)
    {
    }
    Variant(Double real) noexcept
        : value_(real.value())
    {
    }
    Variant(CY currency) noexcept
        : value_(currency)
    {
    }
    Variant(std::string text)
        : value_(std::move(text))
    {
    }

    static Variant integer(int whole);
    static Variant real(double value) { return Variant(Double(value)); }

    Kind kind() const noexcept { return static_cast<Kind>(value_.index()); }

    // Conversion to CY: a Double rounded to four decimals, a CY unchanged,
    // an Integer exactly. A String is a TypeMismatch.
    CY toCY() const;
    // Conversion to Double: a CY to the nearest double, a Double unchanged,
    // an Integer exactly. A String is a TypeMismatch.
    Double toDouble() const;
    // The Integer payload; any other kind is a TypeMismatch.
    std::int16_t toInteger() const;
    // The String payload; any other kind is a TypeMismatch.
    const std::string& text() const;

    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a, const Variant& b);
    friend Variant operator*(const Variant& a, const Variant& b);
    friend Variant operator/(const Variant& a, const Variant& b);
    friend Variant pow(const Variant& base, const Variant& exponent);
    friend Variant abs(const Variant& value);

    Variant& operator+=(const Variant& other) { return *this = *this + other; }

    // Same kind and same payload.
    friend bool operator==(const Variant& a, const Variant& b) = default;

  private:
    std::variant<std::int16_t, double, CY, std::string> value_;
};

} // namespace dravelin
