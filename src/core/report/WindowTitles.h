#pragma once

#include "core/hull/ArrangementRow.h"

#include <string_view>

namespace dravelin {

// The title bar of the results window of an arrangement: "Cubic 40",
// "Form4", "Cubic 60". The report names its arrangement by arrangementName()
// instead, as the check window does: "Form4" names a form, not a hull.
inline std::string_view resultsWindowTitle(const ArrangementRow& arrangement) noexcept
{
    return arrangement.resultsWindowTitle;
}

inline std::string_view resultsWindowTitle(Arrangement arrangement) noexcept
{
    return resultsWindowTitle(arrangementRow(arrangement));
}

// The arrangement as a naval architect names it, "Cubic 40", "Cubic 50",
// "Cubic 60": what the windows of its design other than its results window
// (the check) are titled by, and what its report is headed by.
inline std::string_view arrangementName(Arrangement arrangement) noexcept
{
    return arrangementRow(arrangement).name;
}

} // namespace dravelin
