#pragma once

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/Curve.h"
#include "core/numeric/Double.h"
#include "core/numeric/Physics.h"

#include <array>
#include <string>
#include <string_view>

namespace dravelin {

// The wavelength of a deep-water wave of circular frequency omega,
// lambda = ((2 x 3.14) x 9.81) / omega ^ 2, with 2 pi formed as 2 x 3.14 and
// the numerator formed first (61.60680000000001).
inline Double wavelength(Double omega)
{
    return ((Double(2) * Double(kPi)) * Double(kGravity)) / pow(omega, 2);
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

// One point of the frequency sweep with the values the heave curves form from
// its frequency alone: omega, lambda = wavelength(omega), 2 x lambda (the
// sine's denominator) and (2 x lambda) / (2 x 3.14) (the Froude-Krylov term of
// the force). They do not depend on the design, so they are formed once, with
// the same operations and grouping as the formulas, and every sweep of every
// press and study row reads the same doubles. All are finite and nonzero, so
// no check is lost by forming them once.
struct SweepPoint {
    Double omega;
    Double lambda;
    Double twoLambda;
    Double froudeKrylovLength;
};

using SweepPoints = std::array<SweepPoint, Curve::Points>;

// The 300 points of the sweep, point i at [i - 1], exactly as
// sweepFrequencies() reaches them. Thread-safe; formed at the first call.
const SweepPoints& sweepPoints();

} // namespace dravelin
