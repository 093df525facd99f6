#include "sea/WaveSpectrum.h"

#include "numeric/CY.h"
#include "numeric/Double.h"

#include <string>

namespace dravelin {

namespace {

// One point of the Pierson-Moskowitz spectrum, S = 0.0081 g^2 w^-5 e, with
// e = exp(-0.032 (g / (Hs w^2))^2). The operations run in this order and with
// this grouping because every intermediate is a double: a regrouped product
// rounds differently in its last bits, and the four-decimal rounding of S can
// then land on the other side.
CY spectrumPoint(std::int32_t waveHeight, CY omega)
{
    const Double hs(waveHeight);
    const Double w(omega);
    const Double p = hs * pow(w, 2);
    const Double q = Double(9.81) / p; // a height that rounds to 0 m divides by zero here
    const Double a = -Double(0.032) * pow(q, 2);
    const Double e = exp(a); // underflows to 0 at low frequencies, which is no error
    return toCY(((Double(0.0081) * pow(Double(9.81), 2)) * pow(w, -5)) * e);
}

} // namespace

SpectrumOutcome computeWaveSpectrum(std::string_view waveHeightText, const NumberText& numbers)
{
    SpectrumOutcome outcome;
    Curve& curve = outcome.curve.emplace();
    // The frequency is a CY stepped by exactly 0.005, so point k lies at
    // 0.005 k with no accumulated rounding.
    const CY step = toCY(Double(0.005));
    CY omega;
    int k = 1;
    try {
        // The height is read as a whole number of metres: 10.4 m and 10 m
        // give the same sea. Nothing can change the text while the loop runs,
        // so one reading serves all 300 points; a text that cannot be read
        // fails at the first point, as a reading per point would.
        const std::int32_t waveHeight = numbers.toLong(waveHeightText);
        for (; k <= Curve::Points; ++k) {
            omega += step;
            const CY s = spectrumPoint(waveHeight, omega);
            curve.values[static_cast<std::size_t>(k - 1)] = s;
            numbers.text(s, curve.texts[static_cast<std::size_t>(k - 1)]);
        }
    } catch (ArithmeticError& error) {
        if (error.at().empty())
            error.setAt("the spectrum at point " + std::to_string(k));
        outcome.curve.reset();
        outcome.error = std::move(error);
    }
    return outcome;
}

} // namespace dravelin
