#include "core/check/SiteCheck.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/CheckStop.h"
#include "core/check/SeaOnGrid.h"
#include "core/sea/SeaState.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>

namespace dravelin::check {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kSecondsPerYear = 365.25 * 86400.0;

// The shortest text that reads back as `x`, for naming a sea state.
std::string shortest(double x)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, x);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

const char* nameOf(SiteConditionKind kind)
{
    return kind == SiteConditionKind::Ballast ? "ballast" : "loaded";
}

// RAO^2 of a condition at every grid point, with the trapezoid weight folded
// in (the weights are 1 and 1/2, so folding them in changes no bit). The RAO
// does not depend on the sea, so every sea state shares these.
std::vector<double> weightedRaoSquared(const HeaveCondition& condition)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    const ConditionTerms terms(condition);
    std::vector<double> values(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        values[i] = trapezoidWeight(i, grid.size()) * terms.raoSquared(grid[i]);
    return values;
}

// The figures of one condition from its moments' sums; checked, so a moment
// of 0 or beyond the double range is an ArithmeticError.
SiteResponse response(double m0Sum, double m2Sum)
{
    SiteResponse r;
    r.m0 = finite(m0Sum * kFrequencyStep);
    r.m2 = finite(m2Sum * kFrequencyStep);
    r.significantHeave = 2 * squareRoot(r.m0);
    r.zeroCrossingPeriod = finite(kTwoPi * squareRoot(quotient(r.m0, r.m2)));
    r.maxHeave3h = squareRoot(finite(2 * r.m0 * naturalLog(quotient(kStormDuration, r.zeroCrossingPeriod))));
    return r;
}

// The same figures unchecked, for a cell that does not occur: whatever they
// come to, nothing is judged on them.
SiteResponse responseUnchecked(double m0Sum, double m2Sum) noexcept
{
    SiteResponse r;
    r.m0 = m0Sum * kFrequencyStep;
    r.m2 = m2Sum * kFrequencyStep;
    r.significantHeave = 2 * std::sqrt(r.m0);
    r.zeroCrossingPeriod = kTwoPi * std::sqrt(r.m0 / r.m2);
    r.maxHeave3h = std::sqrt(2 * r.m0 * std::log(kStormDuration / r.zeroCrossingPeriod));
    return r;
}

// The amplitude x with Q(x) = 1 / n. Q falls strictly from 1 at x = 0, and
// every term exp(-x^2 / (2 m0_i)) lies between 1 / n at
// x = sqrt(2 m0_i ln n) of its own m0_i and 1 beyond, so the root lies
// between sqrt(2 m0 ln n) of the smallest and of the largest m0. Bisection
// on that bracket halves it until no double lies between its ends: each Q is
// a sum, in one fixed order, of terms that each fall with x, so Q falls
// with x in floating point too and the halving never loses the root.
double longTermAmplitude(const std::vector<double>& rate, const std::vector<double>& m0, double rateSum, double cycles)
{
    double smallest = m0.front();
    double largest = m0.front();
    for (double m : m0) {
        smallest = std::fmin(smallest, m);
        largest = std::fmax(largest, m);
    }
    const double logCycles = naturalLog(cycles);
    double low = squareRoot(finite(2 * smallest * logCycles));
    double high = squareRoot(finite(2 * largest * logCycles));
    const double target = 1 / cycles;
    const auto exceedance = [&](double x) {
        double sum = 0.0;
        for (std::size_t i = 0; i < rate.size(); ++i)
            sum += rate[i] * std::exp(-(x * x) / (2 * m0[i]));
        return sum / rateSum;
    };
    // A double has 2^64 values at most, so 2100 halvings close any bracket;
    // in practice some 60 do.
    for (int i = 0; i < 2100; ++i) {
        const double middle = low + (high - low) / 2;
        if (!(middle > low && middle < high))
            break;
        if (exceedance(middle) > target)
            low = middle;
        else
            high = middle;
    }
    return high;
}

const SiteResponse& responseOf(const SiteSeaState& s, SiteConditionKind kind)
{
    return kind == SiteConditionKind::Ballast ? s.ballast : s.loaded;
}

} // namespace

std::optional<std::string> siteSettingsError(const SiteSettings& settings)
{
    if (!(settings.peakedness >= kMinPeakedness && settings.peakedness <= kMaxPeakedness))
        return "the peakedness gamma is outside 1 to 7";
    if (!(std::isfinite(settings.heaveLimit) && settings.heaveLimit > 0.0))
        return "the heave limit is not above 0";
    if (!(std::isfinite(settings.years) && settings.years > 0.0))
        return "the design life in years is not above 0";
    return std::nullopt;
}

SiteCondition siteCondition(const std::vector<SiteSeaState>& seaStates, SiteConditionKind kind, double heaveLimit,
                            double years)
{
    computing("the site's settings", [&] {
        if (const auto error = siteSettingsError(SiteSettings{kMinPeakedness, heaveLimit, years}))
            throw ArithmeticError(ErrorKind::InvalidArgument, *error);
    });
    SiteCondition c;
    double total = 0.0;
    double within = 0.0;
    double rateSum = 0.0;
    std::vector<double> rate;
    std::vector<double> m0;
    bool first = true;
    for (std::size_t i = 0; i < seaStates.size(); ++i) {
        const SiteSeaState& s = seaStates[i];
        if (!(s.occurrence > 0.0))
            continue;
        const SiteResponse& r = responseOf(s, kind);
        total += s.occurrence;
        if (r.significantHeave <= heaveLimit)
            within += s.occurrence;
        const double weightedRate = s.occurrence / r.zeroCrossingPeriod;
        rateSum += weightedRate;
        rate.push_back(weightedRate);
        m0.push_back(r.m0);
        if (first || r.significantHeave > c.worstSignificantHeave) {
            first = false;
            c.worstSignificantHeave = r.significantHeave;
            c.worstHs = s.significantWaveHeight;
            c.worstTp = s.peakPeriod;
            c.worstSeaState = i;
        }
    }
    if (rate.empty())
        throw ArithmeticError(ErrorKind::InvalidArgument, "no sea state occurs",
                              conditionStep("the site", nameOf(kind)));
    c.operability = computingOf("the operability", nameOf(kind), [&] { return quotient(within, total); });
    c.longTermHeave = computingOf("the long-term heave", nameOf(kind), [&] {
        const double cycles = finite(finite(years * kSecondsPerYear) * quotient(rateSum, total));
        if (!(cycles > 1.0))
            throw ArithmeticError(ErrorKind::InvalidArgument, "fewer than one wave cycle in the design life");
        return longTermAmplitude(rate, m0, rateSum, cycles);
    });
    return c;
}

SiteCheck siteCheck(const HeaveCondition& ballast, const HeaveCondition& loaded,
                    const dravelin::ScatterDiagram& diagram, const SiteSettings& settings)
{
    computing("the site's settings", [&] {
        if (const auto error = siteSettingsError(settings))
            throw ArithmeticError(ErrorKind::InvalidArgument, *error);
    });

    SiteCheck site;
    site.settings = settings;
    site.periodKind = diagram.periodKind;
    site.seaStates.reserve(diagram.seaStates());

    const std::vector<GridPoint>& grid = frequencyGrid();
    const std::vector<double> ballastRao = weightedRaoSquared(ballast);
    const std::vector<double> loadedRao = weightedRaoSquared(loaded);
    // The sea states' spectra depend on the diagram and gamma alone, so the
    // designs of a study at one site share them; a diagram too large to keep
    // has each sea state's spectrum formed as it comes.
    const std::shared_ptr<const SiteSpectra> remembered = siteSpectra(diagram, settings.peakedness);
    SpectrumOnGrid own;

    for (std::size_t row = 0; row < diagram.heights.size(); ++row) {
        throwIfStopped();
        for (std::size_t column = 0; column < diagram.periods.size(); ++column) {
            const std::size_t cell = row * diagram.periods.size() + column;
            SiteSeaState s;
            s.row = row;
            s.column = column;
            s.significantWaveHeight = diagram.heights[row];
            s.peakPeriod =
                remembered ? remembered->peakPeriods[cell] : sitePeakPeriod(diagram, column, settings.peakedness);
            s.occurrence = diagram.occurrence(row, column);
            const bool occurs = s.occurrence > 0.0;
            if (!remembered)
                own = seaStateSpectrum(SeaState{s.significantWaveHeight, s.peakPeriod, settings.peakedness});
            const SpectrumOnGrid& spectrum = remembered ? remembered->spectra[cell] : own;

            // One pass over the grid for both conditions; the sums are
            // unchecked and tested once, as the check's own.
            double b0 = 0.0;
            double b2 = 0.0;
            double l0 = 0.0;
            double l2 = 0.0;
            for (std::size_t i = 0; i < grid.size(); ++i) {
                const double sea = spectrum[i];
                if (sea == 0.0)
                    continue;
                const double zb = ballastRao[i] * sea;
                const double zl = loadedRao[i] * sea;
                b0 += zb;
                b2 += grid[i].w2 * zb;
                l0 += zl;
                l2 += grid[i].w2 * zl;
            }
            if (!occurs) {
                s.ballast = responseUnchecked(b0, b2);
                s.loaded = responseUnchecked(l0, l2);
            } else {
                ++site.occurringSeaStates;
                const char* condition = "ballast";
                try {
                    s.ballast = response(b0, b2);
                    condition = "loaded";
                    s.loaded = response(l0, l2);
                } catch (ArithmeticError& error) {
                    error.setAt("the sea state Hs " + shortest(s.significantWaveHeight) + " m, Tp " +
                                shortest(s.peakPeriod) + " s of the site, " + condition + " condition");
                    throw;
                }
            }
            site.seaStates.push_back(s);
        }
    }

    site.ballast = siteCondition(site.seaStates, SiteConditionKind::Ballast, settings.heaveLimit, settings.years);
    site.loaded = siteCondition(site.seaStates, SiteConditionKind::Loaded, settings.heaveLimit, settings.years);
    return site;
}

} // namespace dravelin::check
