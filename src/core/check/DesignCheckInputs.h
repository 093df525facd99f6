#pragma once

#include "core/check/CargoTanks.h"
#include "core/check/CheckConstants.h"
#include "core/check/MotionChoices.h"
#include "core/check/SiteCheck.h"
#include "core/check/WeightItems.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <memory>
#include <optional>

namespace dravelin::check {

// What the design check starts from: the design as its fields show it and
// the inputs as typed, each read as the double nearest its text.
struct DesignCheckInputs {
    double length = 0.0;                        // L, LBP as shown, m
    double beam = 0.0;                          // B, Beam as shown, m
    double mouldedDepth = 0.0;                  // D, MD1 as shown, m
    double maxDraught = 0.0;                    // Tmax, MDD1 as shown, m
    double steelWeight = 0.0;                   // WS as shown, t
    double ballastCapacity = 0.0;               // BC2 as shown, m3 of sea water
    double capacity = 0.0;                      // OSC as typed, thousands of barrels
    double payload = 0.0;                       // Pay as typed, t
    double waveHeight = 0.0;                    // Hs as typed, m
    double dampingRatio = kDefaultDampingRatio; // zeta, 0 < zeta < 1
    // KG, the centre of gravity above the keel, m, for both conditions;
    // empty: each condition's own estimate (see estimatedKg).
    std::optional<double> kg;
    // KG of one condition, m, in place of `kg` for that condition.
    std::optional<double> kgBallast;
    std::optional<double> kgLoaded;

    // The tanks the liquids stand in and the topsides' centre (see
    // CargoTanks and WeightItems): the double bottom height, m (empty: the
    // rule's, from B), the double side width, m, the cargo tanks across, and
    // z_top, m above the deck.
    std::optional<double> doubleBottom;
    double doubleSide = kDefaultDoubleSide;
    int tanksAcross = kDefaultTanksAcross;
    double topsidesVcg = kDefaultTopsidesVcg;
    // The free-surface correction, m, for both conditions, in place of that
    // of the slack cargo tanks; 0 counts no free surface.
    std::optional<double> freeSurface;

    // The shown figures the check sets its own beside.
    double shownLoadedDraft = 0.0;      // Draft2, m
    double shownNaturalFrequency = 0.0; // txtwn, labelled rad/sec
    double shownNaturalPeriod = 0.0;    // Th, s
    double shownBendingMoment = 0.0;    // vBM, labelled KN, taken as the still-water moment in kN m

    // The sea the check is made in: the textbook sea of waveHeight unless a
    // peak period is given, then the sea state (JONSWAP) of waveHeight,
    // peakPeriod and peakedness, Pierson-Moskowitz for gamma = 1.
    std::optional<double> peakPeriod; // Tp, s, > 0
    double peakedness = 1.0;          // gamma of that sea state, 1 ... 7

    // The site, when its scatter diagram is given: the check then works out
    // the heave in each of its sea states (see SiteCheck). Shared, so a study
    // reads its file once for all its designs.
    std::shared_ptr<const ScatterDiagram> scatter;
    SiteSettings site;
    // The site's limits beside the heave's; none given: the heave's alone.
    MotionLimits siteLimits;

    // The motions: damping, heading, roll and the points (see MotionChoices).
    MotionChoices motions;

    // Whether the check writes its sentences (notes and hullNotes).
    bool notes = true;
    // Whether the check works out the motions of the points on the hull
    // (ConditionCheck::points); the site takes their accelerations all the
    // same.
    bool points = true;
};

// What the engineer chooses of a check beyond the design and its damping:
// the sea (a sea state of the typed Hs when a peak period is given), the
// site's scatter diagram and its settings, KG, the tanks and the free
// surface. The defaults are the check as it is without them: the textbook
// sea of Hs, no site, KG by items, the rule's double hull with 3 cargo
// tanks across, the topsides 12 m above the deck, the slack cargo tanks'
// free surface.
struct CheckChoices {
    std::optional<double> peakPeriod; // Tp of the check's sea state, s
    // gamma of that sea state and of every sea state of the scatter, 1 ... 7.
    double peakedness = 1.0;
    std::shared_ptr<const ScatterDiagram> scatter; // read once, shared by every design of a study
    double heaveLimit = SiteSettings{}.heaveLimit; // m, significant heave amplitude
    double years = SiteSettings{}.years;           // the design life of the long-term heave
    std::optional<double> kg;                      // m, for both conditions
    std::optional<double> kgBallast;               // m, the ballast condition's, before `kg`
    std::optional<double> kgLoaded;                // m, the loaded condition's, before `kg`
    std::optional<double> doubleBottom;            // h, m; empty: the rule's, from B
    double doubleSide = kDefaultDoubleSide;        // w, m
    int tanksAcross = kDefaultTanksAcross;         // n_across
    double topsidesVcg = kDefaultTopsidesVcg;      // z_top, m above the deck
    std::optional<double> freeSurface;             // FSC, m, for both conditions; empty: the slack cargo tanks'
    MotionChoices motions;                         // damping, heading, roll and the points
    MotionLimits limits;                           // the site's limits beside the heave's
    // The check's sentences, with their numbers written out; a study's rows,
    // which write no sentence, go without them.
    bool notes = true;
    // The points' motions; a study's rows, which write none, go without them.
    bool points = true;

    // The site's settings these choices make.
    SiteSettings siteSettings() const noexcept { return {peakedness, heaveLimit, years}; }
};

// `inputs` with `choices` applied.
void applyCheckChoices(DesignCheckInputs& inputs, const CheckChoices& choices);

// The choices `inputs` were made with, so that a front end that changes one
// of them keeps the others: applyCheckChoices of them changes nothing.
[[nodiscard]] CheckChoices checkChoicesOf(const DesignCheckInputs& inputs);

// The check's inputs of a complete design: the shown texts of LBP, Beam,
// MD1, MDD1, WS, BC2, Draft2, txtwn, Th and vBM and the three typed texts, read
// with `numbers`' separators ("20,361.55" is 20361.55), so the check works
// on what the engineer sees. Nothing for a design that did not complete: the
// check is made on whole designs only. Throws ArithmeticError (at "the
// check's inputs") only if a text does not read, which the texts of a
// complete design always do. No KG: the check estimates it.
[[nodiscard]] std::optional<DesignCheckInputs> designCheckInputs(const Design& design, const DesignInputs& inputs,
                                                                 const NumberText& numbers,
                                                                 double dampingRatio = kDefaultDampingRatio);

} // namespace dravelin::check
