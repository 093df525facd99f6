#pragma once

#include <cstdint>
#include <string>

namespace dravelin {

// A number text, read exactly: (negative ? -1 : 1) * digits * 10^exponent.
// `digits` holds the significant decimal digits without leading or trailing
// zeros; it is empty for zero. The exponent saturates far beyond any value a
// double or a CY can hold, so a hundred-digit exponent cannot overflow it.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    bool isZero() const noexcept { return digits.empty(); }
    // The power of ten just above the magnitude: a value in [10^(m-1), 10^m).
    std::int64_t magnitude() const noexcept { return static_cast<std::int64_t>(digits.size()) + exponent; }
};

} // namespace dravelin
