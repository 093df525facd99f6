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

    // Written out, for the reason Design's is: value-initialising the
    // aggregate (emplace(), Curve{}) first clears all of its 12 KB, and the
    // 300 strings are then set up over the cleared bytes. The values are
    // zero all the same.
    Curve() noexcept {}

    std::array<CY, Points> values{};
    std::array<std::string, Points> texts{};
};

// Whether a computation writes its curves' texts beside their values.
enum class CurveTexts { Written, Skipped };

// Writes the plain CY text of every value under `numbers`' separators.
inline void fillCurveTexts(Curve& curve, const NumberText& numbers)
{
    numbers.texts(curve.values.data(), curve.texts.data(), curve.values.size());
}

} // namespace dravelin
