#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dravelin {

// How an arrangement holds its cubic number while the load runs.
enum class CubicNumberKind {
    CY,        // a plain CY
    VariantCY, // a Variant holding a CY (formats and multiplies alike)
};

// The three hull arrangements, named by the percentage of their cubic number
// (the storage capacity times 400, 320 or 266 2/3).
enum class Arrangement { CubicNumber40 = 40, CubicNumber50 = 50, CubicNumber60 = 60 };

// The three, in the order of the main window's buttons.
inline constexpr std::array<Arrangement, 3> kArrangements{Arrangement::CubicNumber40, Arrangement::CubicNumber50,
                                                          Arrangement::CubicNumber60};

// 40, 50 or 60.
constexpr int percentOf(Arrangement arrangement) noexcept
{
    return static_cast<int>(arrangement);
}

// The arrangement of that percentage, or nothing for any other number.
[[nodiscard]] std::optional<Arrangement> arrangementOf(int percent) noexcept;

// One of the three hull arrangements, known by the percentage in its cubic
// number. The table of all three is arrangementRows(). What every front end
// calls an arrangement (its name and its results window's title) is a
// column here, so a window, the report and the command line agree; how a
// window lays it out (its geometry, its controls) is the window's business,
// not the hull's.
struct ArrangementRow {
    Arrangement arrangement;
    int percent;                 // 40, 50 or 60, percentOf(arrangement)
    std::string_view cubicField; // "CN40", "CN50", "CN60"
    std::string_view rule;       // the cubic-number rule in words, e.g. "OSC x 400"
    CubicNumberKind kind;
    // true: the four dimensions take the cubic number as shown (two
    // decimals, read back from the field's text); false: as held.
    bool dimensionsFromShownCubicNumber;
    std::string_view description; // the window's first label
    // The title bar of its results window: "Cubic 40", "Form4", "Cubic 60".
    // The 50 window's title is its form's name, unlike the other two.
    std::string_view resultsWindowTitle;
    // The arrangement as a naval architect names it, "Cubic 40", "Cubic 50",
    // "Cubic 60": the title of the windows of its design other than its
    // results window (the check), since "Form4" is the name of a form, not
    // of a hull.
    std::string_view name;
};

const std::array<ArrangementRow, 3>& arrangementRows();
// The arrangement of 40, 50 or 60 as it reads from a number (the command
// line's --variant); nullptr for any other number.
const ArrangementRow* findArrangementRow(int percent);

// The row of an arrangement; every arrangement has one.
const ArrangementRow& arrangementRow(Arrangement arrangement) noexcept;

} // namespace dravelin
