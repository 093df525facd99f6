#pragma once

#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace dravelin::test {

// Whether every point's text is the plain CY text of its value under
// `numbers`, as a chart receives it; a failure names the first point (1-based)
// that differs and both texts.
inline ::testing::AssertionResult textsAreValueTexts(const Curve& curve, const NumberText& numbers)
{
    for (std::size_t i = 0; i < curve.values.size(); ++i) {
        const std::string expected = numbers.text(curve.values[i]);
        if (curve.texts[i] != expected)
            return ::testing::AssertionFailure()
                   << "point " << i + 1 << ": text \"" << curve.texts[i] << "\", value text \"" << expected << '"';
    }
    return ::testing::AssertionSuccess();
}

} // namespace dravelin::test
