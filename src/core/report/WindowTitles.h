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

// The arrangement of 40, 50 or 60 as a naval architect names it, "Cubic 40",
// "Cubic 50", "Cubic 60": what the windows of its design other than its
// results window (the check, the study) are titled by, since "Form4" is the
// name of a form, not of a hull. Throws std::out_of_range for any other
// number.
constexpr std::string_view arrangementName(int percent)
{
    switch (percent) {
    case 40:
        return "Cubic 40";
    case 50:
        return "Cubic 50";
    case 60:
        return "Cubic 60";
    default:
        throw std::out_of_range("no arrangement of this number");
    }
}

inline std::string_view resultsWindowTitle(const DesignVariant& variant)
{
    return resultsWindowTitle(variant.percent);
}

} // namespace dravelin
