#include "core/check/DesignCheck.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/CheckNotes.h"
#include "core/check/TextbookSpectrum.h"
#include "core/sea/SeaState.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dravelin::check {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The moments a condition needs of its response spectrum, as sums of the
// trapezoid rule before the step is applied.
struct ResponseSums {
    double m0 = 0.0;
    double m2 = 0.0;
};

struct GridSums {
    double sea = 0.0;
    ResponseSums ballast, loaded;
};

// Every moment over the grid in one pass: the spectrum, S(point) of the
// check's sea, is shared by both conditions, and each point costs the
// spectrum's exponentials, two more and two sines. The sums are unchecked; a
// term that overflows makes its sum infinite or NaN, which the caller tests.
template <typename Spectrum>
GridSums integrateGrid(const Spectrum& spectrum, const ConditionTerms& ballast, const ConditionTerms& loaded) noexcept
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    GridSums sums;
    auto add = [&](const GridPoint& p, double weight) {
        const double s = spectrum(p);
        const double zb = ballast.raoSquared(p) * s;
        const double zl = loaded.raoSquared(p) * s;
        sums.sea += weight * s;
        sums.ballast.m0 += weight * zb;
        sums.ballast.m2 += weight * (p.w2 * zb);
        sums.loaded.m0 += weight * zl;
        sums.loaded.m2 += weight * (p.w2 * zl);
    };
    add(grid.front(), 0.5);
    for (std::size_t i = 1; i + 1 < grid.size(); ++i)
        add(grid[i], 1.0);
    add(grid.back(), 0.5);
    return sums;
}

ConditionCheck respond(const char* name, const HeaveCondition& heave, const ResponseSums& sums, const SeaCheck& sea)
{
    const std::string of = std::string(" of the ") + name + " condition";
    ConditionCheck c;
    c.heave = heave;
    const double m0 = computing("the heave response spectrum" + of, [&] { return finite(sums.m0 * kFrequencyStep); });
    const double m2 = computing("the heave response spectrum" + of, [&] { return finite(sums.m2 * kFrequencyStep); });
    c.raoAtNaturalFrequency = computing("the RAO at the natural frequency" + of,
                                        [&] { return finite(heaveRao(heave, heave.naturalFrequency)); });
    c.significantHeave = computing("the significant heave" + of, [&] { return 2 * squareRoot(m0); });
    c.zeroCrossingPeriod =
        computing("the zero-crossing period" + of, [&] { return finite(kTwoPi * squareRoot(quotient(m0, m2))); });
    c.maxHeave3h = computing("the largest heave in three hours" + of, [&] {
        return squareRoot(finite(2 * m0 * naturalLog(quotient(kStormDuration, c.zeroCrossingPeriod))));
    });
    c.periodRatio = computing("the period ratio" + of, [&] { return quotient(heave.naturalPeriod, sea.peakPeriod); });
    return c;
}

DesignCheckResult check(const DesignCheckInputs& in, const Separators& separators)
{
    computing("the damping ratio", [&] {
        if (!(in.dampingRatio > 0.0 && in.dampingRatio < 1.0))
            throw ArithmeticError(ErrorKind::InvalidArgument, "damping ratio outside 0 < zeta < 1");
    });

    SeaCheck sea;
    std::optional<SeaState> seaState;
    if (in.peakPeriod) {
        seaState = computing("the sea state", [&] {
            SeaStateOutcome made = makeSeaState(in.waveHeight, *in.peakPeriod, in.peakedness);
            if (made.error)
                throw ArithmeticError(ErrorKind::InvalidArgument, *made.error);
            return *made.seaState;
        });
        // The sea state's peak is where its period puts it, Tp as given.
        sea.peakPeriod = seaState->peakPeriod;
        sea.peakFrequency =
            computing("the peak frequency of the sea", [&] { return quotient(kTwoPi, sea.peakPeriod); });
    } else {
        sea.peakFrequency =
            computing("the peak frequency of the sea", [&] { return textbookPeakFrequency(in.waveHeight); });
        sea.peakPeriod = computing("the peak period of the sea", [&] { return quotient(kTwoPi, sea.peakFrequency); });
    }

    const BoxHull hull{in.length, in.beam, in.mouldedDepth, in.maxDraught};
    const double ballastMass = computing("the displacement of the ballast condition", [&] {
        return finite(finite(in.steelWeight + in.payload) + finite(kWaterDensity * in.ballastCapacity));
    });
    const double loadedMass = computing("the displacement of the loaded condition", [&] {
        return finite(finite(in.steelWeight + in.payload) +
                      finite(finite(finite(in.capacity * 1000.0) * kBarrelVolume) * kOilDensity));
    });
    const HeaveCondition ballast = heaveCondition("ballast", ballastMass, hull, in.dampingRatio);
    const HeaveCondition loaded = heaveCondition("loaded", loadedMass, hull, in.dampingRatio);

    GridSums sums;
    if (seaState) {
        const JonswapSpectrum spectrum(*seaState);
        sums = integrateGrid([&](const GridPoint& p) { return spectrum.at(p.w, p.inverseW4, p.inverseW5); },
                             ConditionTerms(ballast), ConditionTerms(loaded));
    } else {
        const double a = kSpectrumA * (kGravity * kGravity);
        const double b = kSpectrumB / (in.waveHeight * in.waveHeight);
        sums = integrateGrid([&](const GridPoint& p) { return a * p.inverseW5 * std::exp(-b * p.inverseW4); },
                             ConditionTerms(ballast), ConditionTerms(loaded));
    }
    sea.hsFromSpectrum =
        computing("the check's wave spectrum", [&] { return 4 * squareRoot(finite(sums.sea * kFrequencyStep)); });

    DesignCheckResult result;
    result.sea = sea;
    result.ballast = respond("ballast", ballast, sums.ballast, sea);
    result.loaded = respond("loaded", loaded, sums.loaded, sea);
    if (in.scatter)
        result.site = siteCheck(ballast, loaded, *in.scatter, in.site);
    result.notes = designCheckNotes(in, result.sea, result.ballast, result.loaded, separators);
    return result;
}

} // namespace

DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators)
{
    DesignCheckOutcome outcome;
    try {
        outcome.result = check(inputs, separators);
    } catch (const ArithmeticError& error) {
        outcome.error = error;
    }
    return outcome;
}

std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                              const NumberText& numbers, double dampingRatio)
{
    std::optional<DesignCheckInputs> checkInputs;
    try {
        checkInputs = designCheckInputs(design, inputs, numbers, dampingRatio);
    } catch (const ArithmeticError& error) {
        DesignCheckOutcome outcome;
        outcome.error = error;
        return outcome;
    }
    if (!checkInputs)
        return std::nullopt;
    return runDesignCheck(*checkInputs, numbers.separators());
}

} // namespace dravelin::check
