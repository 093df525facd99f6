#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/ResultField.h"

#include <array>
#include <optional>
#include <string_view>

namespace dravelin {

// The width of the label of one result row, in twips. The labels are as
// wide as their caption needs in the window's font, so they differ from
// window to window although the captions read alike.
struct ResultLabelWidth {
    ResultField field; // a result row: the length between perpendiculars ... the shear force
    int width;
};

// What sets the three results windows apart, beyond their captions: their
// names, client size, placement, the top of the first row, the first label
// and the widths of the result labels, in twips.
struct ResultsWindowLayout {
    Arrangement arrangement;     // the arrangement the window shows; its title is the arrangement's
    std::string_view windowName; // the object name: "Cub40", "Cub50", "cubic60"
    // true: the cubic number's field takes typing and has the system's
    // field colour, as the 60 window has it; nothing reads the typing back.
    bool cubicNumberEditable;
    int clientWidth;
    int clientHeight;
    bool placed;    // false: the windowing system's default position
    int clientLeft; // where the client area opens on the screen, if placed
    int clientTop;
    int rowBase; // the top of row 1; the other rows are offsets from it
    int descriptionLeft;
    int descriptionWidth;
    int statusHeight;
    std::array<ResultLabelWidth, 12> resultLabels; // rows 3 to 14

    // The width of the label beside that result field; nullopt for a field
    // this window has no width for.
    constexpr std::optional<int> labelWidth(ResultField field) const
    {
        for (const ResultLabelWidth& label : resultLabels)
            if (label.field == field)
                return label.width;
        return std::nullopt;
    }
};

// The layouts of the three windows, Cub40, Cub50 and cubic60.
const std::array<ResultsWindowLayout, 3>& resultsWindowLayouts();
// The layout of the window of that arrangement. Throws std::out_of_range
// for an arrangement without a window, which only a new row in the
// arrangement table without its layout could cause.
const ResultsWindowLayout& resultsWindowLayout(const ArrangementRow& arrangement);

// What the three windows share, in twips. Row tops are offsets from the
// window's row base.
namespace resultsGrid {

// Row 1, the description and the cubic number, and rows 3 to 14, a caption
// and a result each: the fields stand in one column.
inline constexpr int kFieldLeft = 3960;
inline constexpr int kFieldWidth = 2295;
inline constexpr int kFieldHeight = 285;
inline constexpr int kLabelHeight = 255;
inline constexpr int kDescriptionHeight = 375;

// Row 2, the ballast range: its caption, BC1, "And" and BC2 across the
// window.
inline constexpr int kBallastRowTop = 600;
inline constexpr int kBallastCaptionWidth = 2295;
inline constexpr int kLowerBallastLeft = 2400;
inline constexpr int kLowerBallastWidth = 1575;
inline constexpr int kBallastAndLeft = 4200;
inline constexpr int kBallastAndSize = 375;
inline constexpr int kUpperBallastLeft = 4800;
inline constexpr int kUpperBallastWidth = 1455;

// Rows 3 to 14 follow each other at one pitch.
inline constexpr int kFirstResultRowTop = 1200;
inline constexpr int kResultRowPitch = 480;
// The top of result row `index`, 0 being row 3.
constexpr int resultRowTop(int index)
{
    return kFirstResultRowTop + kResultRowPitch * index;
}

} // namespace resultsGrid

} // namespace dravelin
