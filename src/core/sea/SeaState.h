#pragma once

#include <optional>
#include <string>

namespace dravelin {

// A short-crested sea reduced to one number pair and a shape: a sea state of
// significant wave height Hs, peak period Tp and peakedness gamma (JONSWAP),
// as a site's metocean report gives it. gamma is about 1 for open-ocean seas
// (then the spectrum is the Pierson-Moskowitz spectrum of Hs and Tp), 3.3 for
// a fetch-limited North Sea sea and higher for swell; the spectrum's own
// normalisation (1 - 0.287 ln gamma) holds its area near Hs^2 / 16 only for
// 1 <= gamma <= 7, so nothing outside that range is a sea state.
//
// Assumptions: one spectrum per sea state, long-crested (no directional
// spreading), no split into swell and wind sea.
struct SeaState {
    double significantWaveHeight = 0.0; // Hs, m, > 0
    double peakPeriod = 0.0;            // Tp, s, > 0
    double peakedness = 1.0;            // gamma, 1 <= gamma <= 7
};

inline constexpr double kMinPeakedness = 1.0;
inline constexpr double kMaxPeakedness = 7.0;

// What is wrong with a sea state of these numbers, as a sentence ("the peak
// period is not above 0"), or nothing for a sea state. Not a number counts
// as out of range.
std::optional<std::string> seaStateError(double significantWaveHeight, double peakPeriod, double peakedness);

// A sea state, or the sentence that says why these numbers are none.
struct SeaStateOutcome {
    std::optional<SeaState> seaState; // set exactly when error is empty
    std::optional<std::string> error;
};

SeaStateOutcome makeSeaState(double significantWaveHeight, double peakPeriod, double peakedness = 1.0);

// The JONSWAP spectrum of a sea state, S(w) in m^2 s for w > 0 rad/s:
//
//   wp = 2 pi / Tp,  sigma = 0.07 for w <= wp and 0.09 for w > wp,
//   S(w) = (1 - 0.287 ln gamma) (5/16) Hs^2 wp^4 w^-5 exp(-1.25 (wp / w)^4)
//          * gamma^exp(-(w - wp)^2 / (2 sigma^2 wp^2))
//
// The factors that do not depend on w are formed once, so a grid of
// frequencies costs one or two exponentials a point (the peak enhancement is
// exactly 1 away from the peak, and the spectrum exactly 0 far below it).
class JonswapSpectrum {
  public:
    explicit JonswapSpectrum(const SeaState& seaState) noexcept;

    double peakFrequency() const noexcept { return peakFrequency_; } // wp, rad/s

    // S(w), unchecked: a sea state gives finite values for every w > 0.
    double operator()(double frequency) const noexcept;
    // S(w) with 1 / w^4 and 1 / w^5 given, for a grid that holds them.
    double at(double frequency, double inverseW4, double inverseW5) const noexcept;

  private:
    double peakFrequency_;
    double amplitude_;      // (1 - 0.287 ln gamma) (5/16) Hs^2 wp^4
    double decay_;          // 1.25 wp^4
    double logPeakedness_;  // ln gamma; 0 for Pierson-Moskowitz
    double belowPeakScale_; // 1 / (2 0.07^2 wp^2)
    double abovePeakScale_; // 1 / (2 0.09^2 wp^2)
};

// The peak period of a sea state whose zero-crossing period Tz is given, for
// its peakedness: Tp = Tz / (0.6673 + 0.05037 gamma - 0.006230 gamma^2 +
// 0.0003341 gamma^3): 1.4049 Tz for gamma = 1, 1.2859 Tz for 3.3.
double peakPeriodFromZeroCrossing(double zeroCrossingPeriod, double peakedness) noexcept;

} // namespace dravelin
