#include "core/sea/SeaStateNote.h"

#include "core/numeric/Double.h"
#include "core/numeric/Physics.h"
#include "core/sea/SpectrumMoments.h"
#include "core/sea/WaveSpectrum.h"

#include <cmath>

namespace dravelin {

namespace {

constexpr double kFrequencyStep = 0.005;
// Below this share the band visibly cuts the sea short: the points then give
// back a height more than half a per cent below the sea's.
constexpr double kWholeSeaShare = 0.99;

// A frequency of the band in thousandths of a rad/s is a whole number, so
// its text is exact, with the trailing zeros of the last three digits kept
// as the hover readout shows them.
std::string thousandthsText(int thousandths, const NumberText& numbers)
{
    std::string fraction = std::to_string(1000 + thousandths % 1000).substr(1);
    return std::to_string(thousandths / 1000) + numbers.separators().decimal + fraction;
}

// The band's edges without trailing zeros: "0.005", "1.5".
std::string boundText(int thousandths, const NumberText& numbers)
{
    std::string text = thousandthsText(thousandths, numbers);
    while (text.back() == '0')
        text.pop_back();
    if (text.ends_with(numbers.separators().decimal))
        text.resize(text.size() - numbers.separators().decimal.size());
    return text;
}

} // namespace

double seaEnergyShare(double waveHeight, double fromFrequency, double toFrequency)
{
    if (waveHeight == 0.0)
        return 0.0;
    const double b = kSpectrumDecay * (kGravity / waveHeight) * (kGravity / waveHeight);
    const auto below = [b](double w) { return w > 0.0 ? std::exp(-b / (w * w * w * w)) : 0.0; };
    return below(toFrequency) - below(fromFrequency);
}

std::string seaStateNote(std::span<const double> values, std::int32_t waveHeight, const NumberText& numbers)
{
    const SpectrumMoments moments = spectrumMoments(values, kFrequencyStep);
    const std::string height = numbers.format(Double(moments.significantWaveHeight));
    const int firstThousandths = 5;
    const int lastThousandths = static_cast<int>(values.size()) * 5;
    // Without a known height the points are all there is to go by.
    const double share =
        waveHeight == 0 ? 1.0 : seaEnergyShare(waveHeight, firstThousandths / 1000.0, lastThousandths / 1000.0);

    std::string note;
    if (share >= kWholeSeaShare) {
        note = "Hs from spectrum " + height + " m";
    } else {
        // Rounded down, so a band that misses any of the 99 % never reads 99.
        const int percent = static_cast<int>(std::floor(share * 100.0));
        note = "Hs from the charted band " + height + " m: the band " + boundText(firstThousandths, numbers) +
               "\u2013" + boundText(lastThousandths, numbers) + " rad/s holds " + std::to_string(percent) +
               " % of this sea's energy";
    }
    if (moments.peakIndex == 0)
        return note + ", no peak";
    return note + ", peak " + thousandthsText(moments.peakIndex * 5, numbers) + " rad/s";
}

} // namespace dravelin
