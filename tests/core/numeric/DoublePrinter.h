#pragma once

#include "core/numeric/Double.h"

#include <iomanip>
#include <limits>
#include <ostream>

namespace dravelin {

// A failing Double shows 17 significant digits, so a one-ulp difference is
// visible: "Double 0.30000000000000004".
inline void PrintTo(Double value, std::ostream* os)
{
    const auto precision = os->precision();
    *os << "Double " << std::setprecision(std::numeric_limits<double>::max_digits10) << value.value()
        << std::setprecision(static_cast<int>(precision));
}

} // namespace dravelin
