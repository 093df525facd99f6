#pragma once

#include "core/numeric/CY.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace dravelin {

// GoogleTest shows a failing CY as its decimal text and its raw count, e.g.
// "CY -3.25 (count -32500)", so an off-by-one-count rounding is visible at a
// glance. The text is built here from the count alone, not by the number
// text code under test, so a fault there cannot hide in the message.
inline void PrintTo(CY value, std::ostream* os)
{
    const std::int64_t count = value.count();
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string fraction = std::to_string(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    *os << "CY " << (count < 0 ? "-" : "") << magnitude / 10000 << '.' << fraction << " (count " << count << ')';
}

} // namespace dravelin
