#pragma once

#include "core/hull/DesignVariant.h"

#include <stdexcept>
#include <string_view>

namespace dravelin {

// The title bar of the results window of the variant of 40, 50 or 60:
// "Cubic 40", "Form4", "Cubic 60". The report names its arrangement by it,
// so that a printed design is known by the window it came from. The 50
// window's title is its form's name, unlike the other two. Throws
// std::out_of_range for any other number.
constexpr std::string_view resultsWindowTitle(int percent)
{
    switch (percent) {
    case 40:
        return "Cubic 40";
    case 50:
        return "Form4";
    case 60:
        return "Cubic 60";
    default:
        throw std::out_of_range("no results window for this arrangement");
    }
}

inline std::string_view resultsWindowTitle(const DesignVariant& variant)
{
    return resultsWindowTitle(variant.percent);
}

} // namespace dravelin
