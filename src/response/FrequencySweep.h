#pragma once

#include "numeric/ArithmeticError.h"
#include "numeric/Curve.h"
#include "numeric/Double.h"

#include <string>
#include <string_view>

namespace dravelin {

// The wavelength of a deep-water wave of circular frequency omega,
// lambda = ((2 x 3.14) x 9.81) / omega ^ 2, with 2 pi formed as 2 x 3.14 and
// the numerator formed first (61.60680000000001).
inline Double wavelength(Double omega)
{
    return ((Double(2) * Double(3.14)) * Double(9.81)) / pow(omega, 2);
}

// The frequency sweep both heave curves share: points i = 1 ... 300, each at
// the frequency omega reached by adding the step 0.005 once more at the top of
// the point, and the wavelength of that frequency.
//
// omega is a running double sum, not 0.005 i: it starts at 0, and 0 + 0.005
// is exactly the double 0.005, so points 1 to 5 lie at 0.005 i exactly and
// later points carry the rounding of the sum (point 300 falls just short of
// 1.5). Every curve of the system is defined on these frequencies, so the sum
// must not be replaced by a product.
//
// `point(i, omega, lambda)` computes the CY value of point i. An
// ArithmeticError it throws is labelled "<what> at point <i>" unless it names
// its place already, and stops the sweep.
template <class Point> void sweepFrequencies(std::string_view what, Point&& point)
{
    const Double step(0.005);
    Double omega(0);
    int i = 1;
    try {
        for (; i <= Curve::Points; ++i) {
            omega = omega + step;
            const Double lambda = wavelength(omega);
            point(i, omega, lambda);
        }
    } catch (ArithmeticError& error) {
        if (error.at().empty())
            error.setAt(std::string(what) + " at point " + std::to_string(i));
        throw;
    }
}

} // namespace dravelin
