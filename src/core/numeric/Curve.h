#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/NumberText.h"

#include <array>
#include <string>

namespace dravelin {

// One chart curve of the system: 300 points, each a CY and the plain CY text
// (no group separators) that the chart receives for it. Point i (1 ... 300)
// is values[i - 1].
//
// A curve computed with CurveTexts::Skipped holds its values only and leaves
// every text empty: writing the 300 texts costs about as much as computing
// the values, and a study row or a chart fed the values never reads them.
// fillCurveTexts() writes them afterwards for a reader that wants them; they
// are then exactly the texts a curve computed with CurveTexts::Written holds.
struct Curve {
    static constexpr int Points = 300;
    std::array<CY, Points> values{};
    std::array<std::string, Points> texts{};
};

// Whether a computation writes its curves' texts beside their values.
enum class CurveTexts { Written, Skipped };

// Writes the plain CY text of every value under `numbers`' separators.
inline void fillCurveTexts(Curve& curve, const NumberText& numbers)
{
    for (std::size_t i = 0; i < curve.values.size(); ++i)
        numbers.text(curve.values[i], curve.texts[i]);
}

} // namespace dravelin
