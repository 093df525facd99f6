#include "core/check/SiteCheck.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/CheckStop.h"
#include "core/check/SeaOnGrid.h"
#include "core/sea/SeaState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <span>
#include <stdexcept>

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

// ---------------------------------------------------------------------------
// The site with the motions.

namespace dravelin::check {

namespace {

// What the site works out of each condition's motions in every sea state:
// the heave, the pitch and roll, each point's vertical acceleration and the
// bow's relative motion, in this order.
enum class MotionKind { Heave, Pitch, Roll, Acceleration, Relative };

// One response of one condition at one heading.
struct ResponseKind {
    MotionKind kind = MotionKind::Heave;
    std::size_t point = 0; // for an acceleration: its index in SiteMotions::points
    bool excited = false;  // some RAO above 0: a response the heading excites at all
};

// One response's figures in one sea state at one heading.
struct SeaStateFigures {
    double m0 = 0.0;
    double zeroCrossingPeriod = 0.0;
    double significant = 0.0; // 2 sqrt(m0), in the RAO's unit times a metre
};

// One limit of one condition.
struct LimitKind {
    std::string name;
    MotionKind kind = MotionKind::Heave;
    std::size_t point = 0; // for an acceleration
    double limit = 0.0;    // the heave's is the settings', set where the verdict is made
    bool greenWater = false;
};

} // namespace

// What a site with the motions keeps of one condition: its responses at
// every heading, the limits it is judged on, and each sea state's figures,
// so that another heave limit or design life needs no pass over the grid.
struct SiteMotionResponses {
    SiteConditionKind kind = SiteConditionKind::Ballast;
    std::vector<std::string> points;
    double bowFreeboard = 0.0;
    bool hasRoll = false;
    std::optional<double> rollPeriod;
    bool rollExcited = false; // some heading of a share above 0 with sin(beta) != 0
    struct Heading {
        double degrees = 180.0;
        double share = 1.0;
        std::vector<ResponseKind> responses; // heave first
    };
    std::vector<Heading> headings;
    std::vector<LimitKind> limits; // heave first
    struct Entry {
        std::size_t seaState = 0; // in SiteCheck::seaStates
        std::size_t row = 0;
        double occurrence = 0.0;
        // Per heading (none for a share of 0), per response.
        std::vector<std::vector<SeaStateFigures>> figures;
        std::vector<double> greenWater; // N at each heading, where a green water limit is given
    };
    std::vector<Entry> entries; // the sea states that occur, in the table's order
};

namespace {

std::string motionName(const std::vector<std::string>& points, MotionKind kind, std::size_t point)
{
    switch (kind) {
    case MotionKind::Heave:
        return "heave";
    case MotionKind::Pitch:
        return "pitch";
    case MotionKind::Roll:
        return "roll";
    case MotionKind::Acceleration:
        return "vertical acceleration at " + points[point];
    case MotionKind::Relative:
        return "relative motion at bow";
    }
    return "motion";
}

void requireGridLength(std::span<const double> values, const char* what)
{
    if (values.size() != frequencyGrid().size())
        throw std::invalid_argument(std::string("the site's ") + what + " RAO of " + std::to_string(values.size()) +
                                    " values where the check's grid has " + std::to_string(frequencyGrid().size()));
}

// The shape of one condition's motions: what the caller must hand in,
// checked as std::invalid_argument (a fault of the caller, not of the
// engineer's input); the shares are the engineer's and an ArithmeticError.
void checkShape(const SiteMotions& m)
{
    if (m.headings.empty())
        throw std::invalid_argument("the site's motions have no heading");
    const bool hasRoll = !m.headings.front().roll.empty();
    for (const SiteHeadingRaos& h : m.headings) {
        requireGridLength(h.heave, "heave");
        requireGridLength(h.pitch, "pitch");
        requireGridLength(h.bowRelative, "bow's relative motion");
        if (!h.heaveSquared.empty())
            requireGridLength(h.heaveSquared, "heave's squared");
        if (h.roll.empty() == hasRoll)
            throw std::invalid_argument("the site's motions have roll at some headings only");
        if (hasRoll)
            requireGridLength(h.roll, "roll");
        if (h.accelerations.size() != m.points.size())
            throw std::invalid_argument("the site's motions have " + std::to_string(h.accelerations.size()) +
                                        " accelerations for " + std::to_string(m.points.size()) + " points");
        for (std::size_t j = 0; j < m.points.size(); ++j) {
            if (h.accelerations[j].empty() != m.headings.front().accelerations[j].empty())
                throw std::invalid_argument("the site's point " + m.points[j] + " moves at some headings only");
            if (!h.accelerations[j].empty())
                requireGridLength(h.accelerations[j], "acceleration");
        }
    }
}

void checkShares(const SiteMotions& m)
{
    double sum = 0.0;
    for (const SiteHeadingRaos& h : m.headings) {
        if (!(std::isfinite(h.heading.share) && h.heading.share >= 0.0))
            throw ArithmeticError(ErrorKind::InvalidArgument,
                                  "the share of the heading " + shortest(h.heading.heading) + " is not 0 or above");
        sum += h.heading.share;
    }
    // Shares typed as decimals add up to 1 only to their rounding.
    if (!(std::fabs(sum - 1.0) <= 1e-9))
        throw ArithmeticError(ErrorKind::InvalidArgument,
                              "the headings' shares add up to " + shortest(sum) + ", not 1");
}

void checkLimits(const SiteMotions& ballast, const SiteMotions& loaded, const MotionLimits& limits)
{
    const auto positive = [](double x) { return std::isfinite(x) && x > 0.0; };
    if (limits.pitch && !positive(*limits.pitch))
        throw ArithmeticError(ErrorKind::InvalidArgument, "the pitch limit is not above 0");
    if (limits.roll && !positive(*limits.roll))
        throw ArithmeticError(ErrorKind::InvalidArgument, "the roll limit is not above 0");
    if (limits.greenWater && !positive(*limits.greenWater))
        throw ArithmeticError(ErrorKind::InvalidArgument, "the green water limit is not above 0");
    for (const AccelerationLimit& a : limits.accelerations) {
        if (!positive(a.limit))
            throw ArithmeticError(ErrorKind::InvalidArgument,
                                  "the acceleration limit at " + a.point + " is not above 0");
        const auto has = [&](const SiteMotions& m) {
            return std::find(m.points.begin(), m.points.end(), a.point) != m.points.end();
        };
        if (!has(ballast) && !has(loaded))
            throw ArithmeticError(ErrorKind::InvalidArgument,
                                  "the acceleration limit is at " + a.point + ", which is no point of the hull");
    }
}

// weight * a^2 of an RAO at every grid point, into `into` at every
// `stride`-th place from `offset`: the trapezoid weight folded in as the
// heave-only site folds it into its RAO^2. True where some RAO is above 0.
bool addWeightedSquares(std::span<const double> amplitude, bool squared, std::vector<double>& into, std::size_t offset,
                        std::size_t stride)
{
    const std::size_t n = amplitude.size();
    bool excited = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double square = squared ? amplitude[i] : amplitude[i] * amplitude[i];
        into[i * stride + offset] = trapezoidWeight(i, n) * square;
        excited = excited || amplitude[i] != 0.0;
    }
    return excited;
}

// One condition's RAO^2 on the grid at one heading: every response's
// weight * RAO^2 at each grid point in turn, [i * responses + r], so that
// one pass over the grid reads them in order.
struct HeadingGrid {
    std::vector<double> values;
    std::size_t responses = 0;
};

// The responses, limits and grids of one condition.
SiteMotionResponses responsesOf(SiteConditionKind kind, const SiteMotions& m, const MotionLimits& limits,
                                std::vector<HeadingGrid>& grids)
{
    SiteMotionResponses c;
    c.kind = kind;
    c.points = m.points;
    c.bowFreeboard = m.bowFreeboard;
    c.hasRoll = !m.headings.front().roll.empty();
    c.rollPeriod = c.hasRoll ? m.rollPeriod : std::nullopt;
    std::vector<bool> moves;
    for (const auto& a : m.headings.front().accelerations)
        moves.push_back(!a.empty());

    for (const SiteHeadingRaos& raos : m.headings) {
        SiteMotionResponses::Heading h;
        const WaveHeading wave = waveHeading(raos.heading.heading);
        h.degrees = wave.degrees;
        h.share = raos.heading.share;
        if (h.share > 0.0 && wave.sine != 0.0)
            c.rollExcited = true;
        struct Source {
            ResponseKind kind;
            std::span<const double> rao;
            bool squared;
        };
        std::vector<Source> sources;
        if (raos.heaveSquared.empty())
            sources.push_back({{MotionKind::Heave, 0, false}, raos.heave, false});
        else
            sources.push_back({{MotionKind::Heave, 0, false}, raos.heaveSquared, true});
        sources.push_back({{MotionKind::Pitch, 0, false}, raos.pitch, false});
        if (c.hasRoll)
            sources.push_back({{MotionKind::Roll, 0, false}, raos.roll, false});
        for (std::size_t j = 0; j < m.points.size(); ++j)
            if (moves[j])
                sources.push_back({{MotionKind::Acceleration, j, false}, raos.accelerations[j], false});
        sources.push_back({{MotionKind::Relative, 0, false}, raos.bowRelative, false});

        HeadingGrid grid;
        grid.responses = sources.size();
        grid.values.resize(frequencyGrid().size() * grid.responses);
        for (std::size_t r = 0; r < sources.size(); ++r) {
            ResponseKind response = sources[r].kind;
            response.excited = addWeightedSquares(sources[r].rao, sources[r].squared, grid.values, r, grid.responses);
            h.responses.push_back(response);
        }
        c.headings.push_back(std::move(h));
        grids.push_back(std::move(grid));
    }

    // The limits this condition can be judged on, in the order heave,
    // pitch, roll, each acceleration, green water. A roll limit is left out
    // of a condition without roll, and an acceleration limit of one at whose
    // point the condition has no motion: there is no figure to hold it to.
    c.limits.push_back({"heave", MotionKind::Heave, 0, 0.0, false});
    if (limits.pitch)
        c.limits.push_back({"pitch", MotionKind::Pitch, 0, *limits.pitch, false});
    if (limits.roll && c.hasRoll)
        c.limits.push_back({"roll", MotionKind::Roll, 0, *limits.roll, false});
    for (const AccelerationLimit& a : limits.accelerations) {
        const auto at = std::find(m.points.begin(), m.points.end(), a.point);
        if (at == m.points.end())
            continue;
        const std::size_t j = static_cast<std::size_t>(at - m.points.begin());
        if (moves[j])
            c.limits.push_back({"acceleration at " + a.point, MotionKind::Acceleration, j, a.limit, false});
    }
    if (limits.greenWater)
        c.limits.push_back({"green water at bow", MotionKind::Relative, 0, *limits.greenWater, true});
    return c;
}

// The position of a response in a heading's list.
std::size_t responseIndex(const SiteMotionResponses::Heading& h, MotionKind kind, std::size_t point)
{
    for (std::size_t r = 0; r < h.responses.size(); ++r)
        if (h.responses[r].kind == kind && (kind != MotionKind::Acceleration || h.responses[r].point == point))
            return r;
    return h.responses.size();
}

// The heading of the largest share, the first of them on a tie: the one
// whose heave the table of sea states shows.
std::size_t primaryHeading(const SiteMotionResponses& c)
{
    std::size_t primary = 0;
    for (std::size_t h = 1; h < c.headings.size(); ++h)
        if (c.headings[h].share > c.headings[primary].share)
            primary = h;
    return primary;
}

// Works one sea state that occurs out for one condition: every response at
// every heading of a share above 0, kept in `c`'s entries. `spectrum` is the
// sea state's S; `label` names the sea state ("the sea state Hs 2.5 m, Tp 9
// s of the site, ballast condition"). The sums of the heave of the heading
// `primary` are left in `heave0` and `heave2`.
void addSeaState(SiteMotionResponses& c, const std::vector<HeadingGrid>& grids, std::size_t primary,
                 const SpectrumOnGrid& spectrum, const SiteSeaState& s, std::size_t index, const std::string& label,
                 double& heave0, double& heave2)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    const bool severalHeadings = c.headings.size() > 1;
    SiteMotionResponses::Entry entry;
    entry.seaState = index;
    entry.row = s.row;
    entry.occurrence = s.occurrence;
    entry.figures.resize(c.headings.size());
    const bool greenWater = !c.limits.empty() && c.limits.back().greenWater;
    if (greenWater)
        entry.greenWater.assign(c.headings.size(), 0.0);
    std::vector<double> m0Sums, m2Sums;
    for (std::size_t hIndex = 0; hIndex < c.headings.size(); ++hIndex) {
        const SiteMotionResponses::Heading& h = c.headings[hIndex];
        if (!(h.share > 0.0))
            continue;
        const std::size_t n = h.responses.size();
        m0Sums.assign(n, 0.0);
        m2Sums.assign(n, 0.0);
        // One pass over the grid for every response, each summed as the
        // heave-only site sums its heave.
        const double* values = grids[hIndex].values.data();
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const double sea = spectrum[i];
            if (sea == 0.0)
                continue;
            const double w2 = grid[i].w2;
            const double* at = values + i * n;
            for (std::size_t r = 0; r < n; ++r) {
                const double z = at[r] * sea;
                m0Sums[r] += z;
                m2Sums[r] += w2 * z;
            }
        }
        if (hIndex == primary) {
            heave0 = m0Sums[0];
            heave2 = m2Sums[0];
        }
        const std::string atHeading = severalHeadings ? " at the heading " + shortest(h.degrees) : std::string();
        std::vector<SeaStateFigures>& figures = entry.figures[hIndex];
        figures.assign(n, SeaStateFigures{});
        for (std::size_t r = 0; r < n; ++r) {
            const ResponseKind& response = h.responses[r];
            if (!response.excited)
                continue; // a response the heading does not excite does not move: its figures are 0
            try {
                SeaStateFigures& f = figures[r];
                f.m0 = finite(m0Sums[r] * kFrequencyStep);
                const double m2 = finite(m2Sums[r] * kFrequencyStep);
                f.significant = 2 * squareRoot(f.m0);
                f.zeroCrossingPeriod = finite(kTwoPi * squareRoot(quotient(f.m0, m2)));
            } catch (ArithmeticError& error) {
                std::string at;
                if (response.kind != MotionKind::Heave)
                    at.append("the ").append(motionName(c.points, response.kind, response.point)).append(" in ");
                error.setAt(at.append(label).append(atHeading));
                throw;
            }
        }
        if (greenWater) {
            const SeaStateFigures& f = figures[responseIndex(h, MotionKind::Relative, 0)];
            if (f.m0 > 0.0) {
                try {
                    entry.greenWater[hIndex] = greenWaterPerHour(c.bowFreeboard, f.m0, f.zeroCrossingPeriod);
                } catch (ArithmeticError& error) {
                    error.setAt(std::string("the green water at bow in ").append(label).append(atHeading));
                    throw;
                }
            }
        }
    }
    c.entries.push_back(std::move(entry));
}

// The verdict on one condition from its kept responses at `heaveLimit` and
// `years`.
SiteCondition finishCondition(const SiteMotionResponses& c, const std::vector<SiteSeaState>& seaStates,
                              double heaveLimit, double years, std::size_t topRow)
{
    const char* name = nameOf(c.kind);
    SiteCondition out;
    out.withMotions = true;
    out.rollNaturalPeriod = c.rollPeriod;
    bool first = true;
    for (std::size_t i = 0; i < seaStates.size(); ++i) {
        const SiteSeaState& s = seaStates[i];
        if (!(s.occurrence > 0.0))
            continue;
        const SiteResponse& r = responseOf(s, c.kind);
        if (first || r.significantHeave > out.worstSignificantHeave) {
            first = false;
            out.worstSignificantHeave = r.significantHeave;
            out.worstHs = s.significantWaveHeight;
            out.worstTp = s.peakPeriod;
            out.worstSeaState = i;
        }
    }
    if (first || c.entries.empty())
        throw ArithmeticError(ErrorKind::InvalidArgument, "no sea state occurs", conditionStep("the site", name));

    // The limits at every sea state and heading, and the long-term terms of
    // each excited response, in the order of the first heading's list.
    std::vector<LimitKind> limits = c.limits;
    limits.front().limit = heaveLimit;
    struct Terms {
        std::vector<double> rate; // p_i w_h / Tz_ih
        std::vector<double> m0;
        std::vector<std::size_t> row; // the diagram's row of each term
        double rateSum = 0.0;
    };
    const std::vector<ResponseKind>& kinds = c.headings.front().responses;
    std::vector<Terms> terms(kinds.size());
    double total = 0.0;
    double withinAll = 0.0;
    std::vector<double> within(limits.size(), 0.0);
    std::vector<double> holds(limits.size());
    for (const SiteMotionResponses::Entry& e : c.entries) {
        total += e.occurrence;
        double operable = 0.0;
        std::fill(holds.begin(), holds.end(), 0.0);
        for (std::size_t hIndex = 0; hIndex < c.headings.size(); ++hIndex) {
            const SiteMotionResponses::Heading& h = c.headings[hIndex];
            if (!(h.share > 0.0))
                continue;
            const std::vector<SeaStateFigures>& figures = e.figures[hIndex];
            bool every = true;
            for (std::size_t l = 0; l < limits.size(); ++l) {
                const LimitKind& limit = limits[l];
                const SeaStateFigures& f = figures[responseIndex(h, limit.kind, limit.point)];
                double value = f.significant;
                if (limit.kind == MotionKind::Pitch || limit.kind == MotionKind::Roll)
                    value = f.significant * kDegreesPerRadian;
                if (limit.greenWater)
                    value = e.greenWater[hIndex];
                const bool holdsHere = value <= limit.limit;
                if (holdsHere)
                    holds[l] += h.share;
                every = every && holdsHere;
            }
            if (every)
                operable += h.share;
            for (std::size_t r = 0; r < h.responses.size(); ++r) {
                if (!h.responses[r].excited)
                    continue;
                Terms& t = terms[r];
                const double rate = e.occurrence * h.share / figures[r].zeroCrossingPeriod;
                t.rateSum += rate;
                t.rate.push_back(rate);
                t.m0.push_back(figures[r].m0);
                t.row.push_back(e.row);
            }
        }
        withinAll += e.occurrence * operable;
        for (std::size_t l = 0; l < limits.size(); ++l)
            within[l] += e.occurrence * holds[l];
    }

    out.operability = computingOf("the operability", name, [&] { return quotient(withinAll, total); });
    for (std::size_t l = 0; l < limits.size(); ++l)
        out.operabilityByLimit.push_back(
            {limits[l].name, computingOf("the operability", name, [&] { return quotient(within[l], total); })});

    for (std::size_t r = 0; r < kinds.size(); ++r) {
        const Terms& t = terms[r];
        double value = 0.0; // a response no heading excites stays at 0
        if (!t.rate.empty())
            value = computingOf("the long-term " + motionName(c.points, kinds[r].kind, kinds[r].point), name, [&] {
                const double cycles = finite(finite(years * kSecondsPerYear) * quotient(t.rateSum, total));
                if (!(cycles > 1.0))
                    throw ArithmeticError(ErrorKind::InvalidArgument, "fewer than one wave cycle in the design life");
                return longTermAmplitude(t.rate, t.m0, t.rateSum, cycles);
            });
        switch (kinds[r].kind) {
        case MotionKind::Heave: {
            out.longTermHeave = value;
            // The share of the exceedance at the long-term heave that the
            // top row's sea states give.
            double top = 0.0;
            double all = 0.0;
            for (std::size_t k = 0; k < t.rate.size(); ++k) {
                const double term = t.rate[k] * std::exp(-(value * value) / (2 * t.m0[k]));
                all += term;
                if (t.row[k] == topRow)
                    top += term;
            }
            out.topRowShare = all > 0.0 ? top / all : 0.0;
            break;
        }
        case MotionKind::Pitch:
            out.longTermPitch = value * kDegreesPerRadian;
            break;
        case MotionKind::Roll:
            out.longTermRoll = value * kDegreesPerRadian;
            break;
        case MotionKind::Acceleration:
            out.longTermAcceleration.push_back({c.points[kinds[r].point], value});
            break;
        case MotionKind::Relative:
            out.longTermRelativeMotion = value;
            break;
        }
    }

    // Roll resonance: the share of occurrence whose Tp lies within 20 % of
    // the roll period, where a heading excites roll at all.
    if (c.hasRoll && c.rollPeriod && c.rollExcited) {
        const double period = *c.rollPeriod;
        double near = 0.0;
        for (const SiteMotionResponses::Entry& e : c.entries)
            if (std::fabs(seaStates[e.seaState].peakPeriod - period) <= 0.2 * period)
                near += e.occurrence;
        out.rollResonanceShare = computingOf("the roll resonance share", name, [&] { return quotient(near, total); });
    }
    return out;
}

std::size_t topRowOf(const dravelin::ScatterDiagram& diagram)
{
    std::size_t topRow = 0;
    for (std::size_t row = 0; row < diagram.heights.size(); ++row)
        if (diagram.heights[row] > diagram.heights[topRow])
            topRow = row;
    return topRow;
}

} // namespace

std::vector<double> heaveRaoSquared(const HeaveCondition& condition)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    const ConditionTerms terms(condition);
    std::vector<double> values(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        values[i] = terms.raoSquared(grid[i]);
    return values;
}

SiteHeadingRaos siteHeadingRaos(const MotionsOnGrid& motions, const HeadingShare& heading,
                                const std::vector<HullPoint>& points)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    if (motions.heave.motion.size() != grid.size() || motions.pitch.motion.size() != grid.size())
        throw std::invalid_argument("motions of another length than the check's grid");
    if (points.empty() || points.front().name != "bow")
        throw std::invalid_argument("the site's points do not start with the bow");
    const WaveHeading wave = waveHeading(heading.heading);
    const bool withRoll = !motions.roll.motion.empty();
    SiteHeadingRaos raos;
    raos.heading = heading;
    raos.heave = motions.heave.amplitude;
    raos.pitch = motions.pitch.amplitude;
    raos.roll = motions.roll.amplitude;
    raos.accelerations.resize(points.size());
    raos.bowRelative.reserve(grid.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        std::vector<double>& acceleration = raos.accelerations[j];
        acceleration.reserve(grid.size());
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const std::optional<std::complex<double>> roll =
                withRoll ? std::optional<std::complex<double>>(motions.roll.motion[i]) : std::nullopt;
            const std::optional<std::complex<double>> s =
                verticalMotion(points[j], motions.heave.motion[i], motions.pitch.motion[i], roll);
            if (!s) {
                acceleration.clear();
                break;
            }
            acceleration.push_back(std::abs(verticalAcceleration(*s, grid[i].w2)));
            if (j == 0)
                raos.bowRelative.push_back(std::abs(relativeMotion(points[j], *s, grid[i].k, wave)));
        }
    }
    return raos;
}

SiteMotions siteMotions(const MotionCondition& condition, const std::vector<HeadingShare>& headings,
                        const std::vector<HullPoint>& points)
{
    SiteMotions m;
    for (const HullPoint& p : points)
        m.points.push_back(p.name);
    m.bowFreeboard = condition.heave.freeboard;
    if (condition.roll)
        m.rollPeriod = condition.roll->naturalPeriod;
    const std::vector<double> decay = decayOnGrid(condition.heave.draft);
    const std::vector<HeadingShare> headSeas = {HeadingShare{}};
    for (const HeadingShare& h : headings.empty() ? headSeas : headings) {
        const WaveHeading wave = waveHeading(h.heading);
        m.headings.push_back(siteHeadingRaos(motionsOnGrid(condition, wave, decay), h, points));
        // At 180 degrees the heave's force is the heave-only site's, and at
        // a constant ratio so is its damping.
        if (!condition.radiationDamping && wave.cosine == -1.0 && wave.sine == 0.0)
            m.headings.back().heaveSquared = heaveRaoSquared(condition.heave);
    }
    return m;
}

SiteCheck siteCheck(const SiteMotions& ballast, const SiteMotions& loaded, const dravelin::ScatterDiagram& diagram,
                    const SiteSettings& settings, const MotionLimits& limits)
{
    computing("the site's settings", [&] {
        if (const auto error = siteSettingsError(settings))
            throw ArithmeticError(ErrorKind::InvalidArgument, *error);
    });
    checkShape(ballast);
    checkShape(loaded);
    computing("the site's headings", [&] {
        checkShares(ballast);
        checkShares(loaded);
    });
    computing("the site's limits", [&] { checkLimits(ballast, loaded, limits); });

    SiteCheck site;
    site.settings = settings;
    site.limits = limits;
    site.motions = true;
    site.periodKind = diagram.periodKind;
    site.seaStates.reserve(diagram.seaStates());
    const std::size_t topRow = topRowOf(diagram);
    site.topRowHs = diagram.heights.empty() ? 0.0 : diagram.heights[topRow];

    std::vector<HeadingGrid> grids[2];
    SiteMotionResponses responses[2] = {responsesOf(SiteConditionKind::Ballast, ballast, limits, grids[0]),
                                        responsesOf(SiteConditionKind::Loaded, loaded, limits, grids[1])};
    const std::size_t primary[2] = {primaryHeading(responses[0]), primaryHeading(responses[1])};

    const std::vector<GridPoint>& grid = frequencyGrid();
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

            const std::string where = "the sea state Hs " + shortest(s.significantWaveHeight) + " m, Tp " +
                                      shortest(s.peakPeriod) + " s of the site, ";
            for (std::size_t k = 0; k < 2; ++k) {
                SiteMotionResponses& c = responses[k];
                const std::string label = where + nameOf(c.kind) + " condition";
                // The heave of the table: that of the heading of the largest
                // share, summed as the heave-only site sums it.
                double h0 = 0.0;
                double h2 = 0.0;
                SiteResponse& r = c.kind == SiteConditionKind::Ballast ? s.ballast : s.loaded;
                if (!occurs) {
                    const HeadingGrid& heave = grids[k][primary[k]];
                    for (std::size_t i = 0; i < grid.size(); ++i) {
                        const double sea = spectrum[i];
                        if (sea == 0.0)
                            continue;
                        const double z = heave.values[i * heave.responses] * sea;
                        h0 += z;
                        h2 += grid[i].w2 * z;
                    }
                    r = responseUnchecked(h0, h2);
                    continue;
                }
                addSeaState(c, grids[k], primary[k], spectrum, s, site.seaStates.size(), label, h0, h2);
                try {
                    r = response(h0, h2);
                } catch (ArithmeticError& error) {
                    error.setAt(label + (c.headings.size() > 1
                                             ? " at the heading " + shortest(c.headings[primary[k]].degrees)
                                             : std::string()));
                    throw;
                }
            }
            if (occurs)
                ++site.occurringSeaStates;
            site.seaStates.push_back(s);
        }
    }

    site.ballast = finishCondition(responses[0], site.seaStates, settings.heaveLimit, settings.years, topRow);
    site.loaded = finishCondition(responses[1], site.seaStates, settings.heaveLimit, settings.years, topRow);
    site.topRow = topRow;
    site.ballastResponses = std::make_shared<const SiteMotionResponses>(std::move(responses[0]));
    site.loadedResponses = std::make_shared<const SiteMotionResponses>(std::move(responses[1]));
    return site;
}

SiteCondition siteCondition(const SiteCheck& site, SiteConditionKind kind, double heaveLimit, double years)
{
    const std::shared_ptr<const SiteMotionResponses>& responses =
        kind == SiteConditionKind::Ballast ? site.ballastResponses : site.loadedResponses;
    if (!responses)
        return siteCondition(site.seaStates, kind, heaveLimit, years);
    computing("the site's settings", [&] {
        if (const auto error = siteSettingsError(SiteSettings{kMinPeakedness, heaveLimit, years}))
            throw ArithmeticError(ErrorKind::InvalidArgument, *error);
    });
    return finishCondition(*responses, site.seaStates, heaveLimit, years, site.topRow);
}

} // namespace dravelin::check
