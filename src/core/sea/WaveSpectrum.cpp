#include "core/sea/WaveSpectrum.h"

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"
#include "core/numeric/Physics.h"

#include <array>
#include <cmath>
#include <string>

namespace dravelin {

namespace {

// The factors of the spectrum that depend on the frequency alone, at each of
// the 300 points: the frequency w as a double, w^2, and the amplitude factor
// (0.0081 g^2) w^-5. They are formed with the same operations and grouping as
// the spectrum formula forms them, so they are the very doubles a point would
// compute, and every press and every study row shares one table. All are
// finite for these frequencies, so no check is lost by forming them once.
struct SpectrumFrequency {
    Double w;
    Double wSquared;
    Double amplitude;
};

using SpectrumFrequencies = std::array<SpectrumFrequency, Curve::Points>;

SpectrumFrequencies makeSpectrumFrequencies()
{
    SpectrumFrequencies table{};
    // The frequency is a CY stepped by exactly 0.005, so point k lies at
    // 0.005 k with no accumulated rounding.
    const CY step = toCY(Double(0.005));
    CY omega;
    for (SpectrumFrequency& point : table) {
        omega += step;
        const Double w(omega);
        point.w = w;
        point.wSquared = pow(w, 2);
        point.amplitude = (Double(kPhillipsConstant) * pow(Double(kGravity), 2)) * pow(w, -5);
    }
    return table;
}

const SpectrumFrequencies& spectrumFrequencies()
{
    static const SpectrumFrequencies table = makeSpectrumFrequencies();
    return table;
}

// One point of the Pierson-Moskowitz spectrum, S = 0.0081 g^2 w^-5 e, with
// e = exp(-0.032 (g / (Hs w^2))^2). The operations run in this order and with
// this grouping because every intermediate is a double: a regrouped product
// rounds differently in its last bits, and the four-decimal rounding of S can
// then land on the other side. The height-dependent operations stay checked.
CY spectrumPoint(Double hs, const SpectrumFrequency& f)
{
    const Double p = hs * f.wSquared;
    const Double q = Double(kGravity) / p; // a height that rounds to 0 m divides by zero here
    const Double a = -Double(kSpectrumDecay) * pow(q, 2);
    const Double e = exp(a); // underflows to 0 at low frequencies, which is no error
    return toCY(f.amplitude * e);
}

// The 300 points for a height that is a whole number of metres other than
// 0, where no step of a point can fail: with 1 <= |Hs| <= 2^31 and
// 0.005 <= w <= 1.5, p = Hs w^2 is finite and at least 2.5e-5 in magnitude,
// q = g / p lies between 2e-9 and 3.93e5 in magnitude, q^2 below 1.6e11, the
// exponent -0.032 q^2 is not positive, so 0 <= e <= 1, and S is at most the
// amplitude factor (0.0081 g^2) w^-5 <= 2.5e11, far inside the CY range
// (9.2e14). Every operation of spectrumPoint() is then a plain IEEE
// operation on the same doubles, so the points are formed without its
// checks, a step at a time over all 300: the divisions, the powers and the
// exponentials of the points do not wait for one another.
void spectrumPointsOfNonzeroHeight(Double hs, const SpectrumFrequencies& frequencies,
                                   std::array<CY, Curve::Points>& values)
{
    std::array<double, Curve::Points> q;
    for (std::size_t i = 0; i < q.size(); ++i)
        q[i] = kGravity / (hs.value() * frequencies[i].wSquared.value());
    // q^2 through the library's pow, as the formula calls it. The exponent
    // is read where the compiler cannot see its value: with a constant 2 in
    // view it would turn the call into q * q, which is not always the same
    // double (see Double.h). The checks of Double's pow cannot fail here.
    static volatile double square = 2;
    for (std::size_t i = 0; i < q.size(); ++i)
        q[i] = std::pow(q[i], square);
    for (std::size_t i = 0; i < q.size(); ++i) {
        const double e = std::exp(-kSpectrumDecay * q[i]);
        values[i] = CY::fromDouble(frequencies[i].amplitude.value() * e);
    }
}

} // namespace

SpectrumRun computeWaveSpectrum(std::string_view waveHeightText, const NumberText& numbers, CurveTexts texts,
                                std::optional<Curve>& curve)
{
    SpectrumRun run;
    Curve& points = curve.emplace();
    int k = 1;
    try {
        // The height is read as a whole number of metres: 10.4 m and 10 m
        // give the same sea. Nothing can change the text while the loop runs,
        // so one reading serves all 300 points; a text that cannot be read
        // fails at the first point, as a reading per point would.
        const std::int32_t waveHeight = numbers.toLong(waveHeightText);
        const Double hs(waveHeight);
        const SpectrumFrequencies& frequencies = spectrumFrequencies();
        if (waveHeight != 0) {
            spectrumPointsOfNonzeroHeight(hs, frequencies, points.values);
        } else {
            // A height of 0 m divides by zero at point 1.
            for (; k <= Curve::Points; ++k) {
                const auto index = static_cast<std::size_t>(k - 1);
                points.values[index] = spectrumPoint(hs, frequencies[index]);
            }
        }
        if (texts == CurveTexts::Written)
            fillCurveTexts(points, numbers);
        run.waveHeight = waveHeight;
    } catch (ArithmeticError& error) {
        if (error.at().empty())
            error.setAt("the spectrum at point " + std::to_string(k));
        curve.reset();
        run.error = std::move(error);
    }
    return run;
}

SpectrumOutcome computeWaveSpectrum(std::string_view waveHeightText, const NumberText& numbers, CurveTexts texts)
{
    SpectrumOutcome outcome;
    SpectrumRun run = computeWaveSpectrum(waveHeightText, numbers, texts, outcome.curve);
    outcome.error = std::move(run.error);
    outcome.waveHeight = run.waveHeight;
    return outcome;
}

} // namespace dravelin
