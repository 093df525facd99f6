#pragma once

#include "core/check/ComplexResponse.h"
#include "core/check/HeaveCondition.h"
#include "core/check/HullPoints.h"
#include "core/check/MotionChoices.h"
#include "core/sea/ScatterDiagram.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::check {

// The hull at its site: the check's heave response in every sea state of
// the site's scatter diagram, and what the diagram's occurrences make of it;
// with the motions, its pitch, roll, the points' accelerations and the bow's
// relative motion too, at one or more headings.
//
// Assumptions, on top of the check's own (see DesignCheck.h):
//   - heave only, in head seas, unless the motions are given: then the
//     motions of ComplexResponse and HullPoints at each heading;
//   - long-crested: no directional spreading; several headings are
//     separate sea states, each with its share of the time;
//   - linear response: the check's RAO, the same in every sea state;
//   - each sea state one JONSWAP spectrum of Hs, Tp and one gamma for the
//     whole site: no split into swell and wind sea;
//   - each sea state stationary and Rayleigh-distributed in its amplitudes,
//     the sea states independent of one another: no persistence, no weather
//     windows, no sequence of storms.
//
// For each sea state (Hs, Tp, gamma) and condition, on the check's grid:
//   S_z = RAO^2 S,  m0, m2 of S_z,  s = 2 sqrt(m0) significant heave amplitude,
//   Tz = 2 pi sqrt(m0 / m2),  sqrt(2 m0 ln(10800 / Tz)) largest in three hours.
// A file of zero-crossing periods gives Tp = Tz / (0.6673 + 0.05037 gamma -
// 0.006230 gamma^2 + 0.0003341 gamma^3) for each column.
//
// Over the sea states of occurrence p_i > 0 (cells of 0 are skipped):
//   operability  = sum of p_i with s_i <= limit / sum of p_i, a fraction;
//   long-term heave of N years: with nu_i = 1 / Tz_i,
//     Q(x) = sum p_i nu_i exp(-x^2 / (2 m0_i)) / sum p_i nu_i,
//     n = N 365.25 86400 sum p_i nu_i / sum p_i  wave cycles in N years,
//     the amplitude x with Q(x) = 1 / n, solved to the double's precision;
//   the worst sea state: the largest s, the first in the file's order (rows,
//     then columns) on a tie.
//
// With the motions, each heading h with its share w_h (the shares adding up
// to 1) is a sea state of its own: for every response R (heave, pitch and
// roll, each point's vertical acceleration, the bow's relative motion) its
// S_R = |RAO_R|^2 S, m0, m2, 2 sqrt(m0) and Tz at every sea state i and
// heading h. Then
//   a sea state at a heading is operable when every given limit holds: the
//     significant heave <= the heave limit, the significant pitch and roll
//     in degrees <= theirs, each point's significant vertical acceleration
//     <= its limit, and the bow's green water N = 3600 / Tz_r
//     exp(-f^2 / (2 m0_r)) an hour (f the bow's freeboard) <= its limit;
//   operability = sum_i p_i sum_h w_h [operable] / sum_i p_i, and each
//     limit's own share the same with that limit alone; a roll limit is left
//     out of a condition without roll, an acceleration limit out of one
//     whose point has no motion (off the centreline without roll);
//   each long-term value as the heave's, with the terms p_i w_h / Tz_ih and
//     m0_ih of every sea state and heading; a heading that does not excite a
//     response (pitch in beam seas, roll in head seas) gives it no term, and
//     a response no heading excites is 0 over the life;
//   the top row's share: the terms of the diagram's largest Hs over all
//     terms of the heave's exceedance at the long-term heave;
//   roll resonance: the share of occurrence whose Tp lies within 20 % of the
//     roll period T44, where the condition rolls and some heading of a share
//     above 0 has sin(beta) != 0;
//   SiteSeaState's heave, and with it the worst sea state, is that of the
//     heading of the largest share (the first of them on a tie): one
//     heading's response, as a table of sea states shows it, not a mixture.

// What the user sets of a site; the defaults are the check's.
struct SiteSettings {
    double peakedness = 1.0; // gamma of every sea state of the diagram, 1 ... 7
    double heaveLimit = 1.5; // the largest significant heave amplitude the plant allows, m, > 0
    double years = 100.0;    // N, the design life the long-term heave is of, > 0
};

// What is wrong with `settings` as a sentence, or nothing.
std::optional<std::string> siteSettingsError(const SiteSettings& settings);

// One condition's heave in one sea state.
struct SiteResponse {
    double m0 = 0.0;                 // of S_z, m^2
    double m2 = 0.0;                 // of S_z, m^2 / s^2
    double significantHeave = 0.0;   // s = 2 sqrt(m0), m (amplitude)
    double zeroCrossingPeriod = 0.0; // Tz of the heave, s
    double maxHeave3h = 0.0;         // most probable largest in three hours, m
};

// One cell of the scatter diagram and the heave of both conditions in it.
// A cell of occurrence 0 is worked out too, so a table can show it, but its
// figures may be not finite where its sea state gives no heave to speak of.
struct SiteSeaState {
    std::size_t row = 0;                // 0-based, as in the file
    std::size_t column = 0;             // 0-based, the period's column
    double significantWaveHeight = 0.0; // Hs, m
    double peakPeriod = 0.0;            // Tp, s (converted where the file gives Tz)
    double occurrence = 0.0;            // p, as the file gives it
    SiteResponse ballast, loaded;
};

// The site's verdict on one condition.
struct SiteCondition {
    double operability = 0.0;           // a fraction, 0 ... 1
    double longTermHeave = 0.0;         // m, amplitude
    double worstSignificantHeave = 0.0; // the largest s, m
    double worstHs = 0.0;               // its sea state's Hs, m
    double worstTp = 0.0;               // its sea state's Tp, s
    std::size_t worstSeaState = 0;      // its index in SiteCheck::seaStates

    // With the motions (the overload of siteCheck that takes SiteMotions);
    // otherwise as their defaults, and withMotions false.
    bool withMotions = false;
    //
    // The share of occurrence where each given limit holds on its own, in
    // the order heave, pitch, roll, each acceleration limit, green water;
    // `operability` is then the share where every one of them holds.
    struct LimitShare {
        std::string limit; // "heave", "pitch", "roll", "acceleration at bow", "green water at bow"
        double share = 0.0;
    };
    std::vector<LimitShare> operabilityByLimit;
    double longTermPitch = 0.0;         // deg, amplitude, over the design life
    std::optional<double> longTermRoll; // deg; none where the condition has no roll
    struct PointFigure {
        std::string point;
        double value = 0.0;
    };
    // Each point's vertical acceleration, m/s2; a point without motion left out.
    std::vector<PointFigure> longTermAcceleration;
    double longTermRelativeMotion = 0.0; // the bow's motion relative to the wave, m
    // The share of the exceedance rate at the long-term heave that the
    // scatter table's top Hs row gives: near 1, the table ends too soon.
    double topRowShare = 0.0;
    // The share of occurrence whose Tp lies within 20 % of the roll period
    // (T44); none where there is no roll or the headings excite none.
    std::optional<double> rollResonanceShare;
    std::optional<double> rollNaturalPeriod; // T44 of SiteMotions, s, that rollResonanceShare is of
};

enum class SiteConditionKind { Ballast, Loaded };

// One condition's motions at one of the site's headings, as RAO amplitudes
// on the check's grid (see ComplexResponse and HullPoints), what the site
// needs to work every sea state out without the complex motions.
struct SiteHeadingRaos {
    HeadingShare heading;
    std::vector<double> heave;                      // m/m
    std::vector<double> pitch;                      // rad/m
    std::vector<double> roll;                       // rad/m; empty where the condition has no roll
    std::vector<std::vector<double>> accelerations; // one per SiteMotions::points, m/s2 per m; empty: no motion
    std::vector<double> bowRelative;                // the bow's motion relative to the wave, m/m
    // RAO^2 of heave where the caller has it as heaveRaoSquared forms it;
    // empty: the square of `heave`. The square of a square root is not the
    // square to the last bit, so a check damped at a constant ratio in head
    // seas hands in these to keep the heave-only site's figures bit for bit.
    std::vector<double> heaveSquared;
};

struct SiteMotions {
    std::vector<std::string> points;       // "bow" first, then the engineer's
    double bowFreeboard = 0.0;             // D - T, m
    std::optional<double> rollPeriod;      // T44, s
    std::vector<SiteHeadingRaos> headings; // shares adding up to 1
};

// What a site with the motions keeps of a condition's responses in its
// sea states, for another heave limit or design life (see siteCondition).
struct SiteMotionResponses;

struct SiteCheck {
    SiteSettings settings;
    MotionLimits limits;   // the limits beside the heave's; none without the motions
    bool motions = false;  // made with the motions: the conditions' motion figures hold
    double topRowHs = 0.0; // the largest Hs of the diagram, m, the row topRowShare is of
    dravelin::ScatterPeriod periodKind = dravelin::ScatterPeriod::Peak;
    std::size_t occurringSeaStates = 0;  // cells with p > 0
    std::vector<SiteSeaState> seaStates; // every cell of the diagram, rows then columns
    SiteCondition ballast, loaded;
    // With the motions: each condition's responses, shared by the copies of
    // the site, and the row of the largest Hs; none for a heave-only site.
    std::shared_ptr<const SiteMotionResponses> ballastResponses, loadedResponses;
    std::size_t topRow = 0;

    const SiteCondition& condition(SiteConditionKind kind) const noexcept
    {
        return kind == SiteConditionKind::Ballast ? ballast : loaded;
    }
};

// The site check of the two conditions. Throws ArithmeticError: at "the
// site's settings" (InvalidArgument) for settings siteSettingsError refuses;
// at "the sea state Hs 2.5 m, Tp 9 s of the site, ballast condition" for a
// sea state that occurs and gives no heave (a moment of 0 or beyond the
// double range); at "the long-term heave of the loaded condition" for a
// design life of less than one wave cycle.
SiteCheck siteCheck(const HeaveCondition& ballast, const HeaveCondition& loaded,
                    const dravelin::ScatterDiagram& diagram, const SiteSettings& settings);

// The same with the motions of both conditions at the site's headings:
// every figure a sum over the headings weighted by their shares, the
// limits beside the heave's from `limits`. The heave of SiteSeaState is
// that of the heading of the largest share. Throws ArithmeticError as
// above (with " at the heading 90" where there are several headings), at
// "the pitch in the sea state Hs 2.5 m, Tp 9 s of the site, ballast
// condition" for another response a sea state that occurs does not move,
// at "the site's limits" for a limit not above 0 or on a point neither
// condition has, and at "the site's headings" for shares below 0 or not
// adding up to 1; std::invalid_argument for RAOs of another length than
// the grid or motions of another shape than SiteMotions says.
//
// With one heading of share 1 and no limit but the heave's, every figure of
// the heave-only overload above comes out the same to the bit where the
// heading's heaveSquared is heaveRaoSquared of the condition.
SiteCheck siteCheck(const SiteMotions& ballast, const SiteMotions& loaded, const dravelin::ScatterDiagram& diagram,
                    const SiteSettings& settings, const MotionLimits& limits);

// RAO^2 of a condition's heave at every point of the check's grid, as the
// heave-only site forms it: the force squared over the denominator's
// squared parts, at the condition's constant damping, in head seas.
std::vector<double> heaveRaoSquared(const HeaveCondition& condition);

// One condition's motions at one heading as the site takes them, from its
// complex motions on the grid (see motionsOnGrid, formed at `heading`):
// |eta3|, |eta5|, |eta4|, each point's |a| and the bow's |r|. `points` are
// the bow first, then the engineer's; a point without motion (off the
// centreline of a condition without roll) has no accelerations.
SiteHeadingRaos siteHeadingRaos(const MotionsOnGrid& motions, const HeadingShare& heading,
                                const std::vector<HullPoint>& points);

// One condition's motions at the site's headings (`headings` empty: head
// seas alone), worked out on the grid: motionsOnGrid at each heading, then
// siteHeadingRaos of `points`, the bow first and the engineer's after it.
// Where heave and pitch are damped at a constant ratio, the head seas'
// heave takes heaveRaoSquared, so that a site in head seas alone is the
// heave-only site to the bit. Throws as motionsOnGrid and waveHeading do.
SiteMotions siteMotions(const MotionCondition& condition, const std::vector<HeadingShare>& headings,
                        const std::vector<HullPoint>& points);

// One condition's operability, long-term heave and worst sea state of the
// sea states' responses at another limit or design life, without working
// out the responses again (a new gamma changes the sea states, so it needs
// siteCheck). Throws ArithmeticError as siteCheck does.
SiteCondition siteCondition(const std::vector<SiteSeaState>& seaStates, SiteConditionKind kind, double heaveLimit,
                            double years);

// One condition's figures of a whole site at another heave limit or design
// life, without working the responses out again: the above for a heave-only
// site; for a site with the motions every figure of SiteCondition, from the
// responses the site keeps, at its other limits as they were. Throws
// ArithmeticError as siteCheck does.
SiteCondition siteCondition(const SiteCheck& site, SiteConditionKind kind, double heaveLimit, double years);

} // namespace dravelin::check
