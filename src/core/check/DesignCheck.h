#pragma once

#include "core/check/CargoTanks.h"
#include "core/check/ComplexResponse.h"
#include "core/check/DesignCheckInputs.h"
#include "core/check/GzCurve.h"
#include "core/check/HeaveCondition.h"
#include "core/check/HullGirderRule.h"
#include "core/check/HullPoints.h"
#include "core/check/IntactStabilityCriteria.h"
#include "core/check/PitchResponse.h"
#include "core/check/SiteCheck.h"
#include "core/check/Stability.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/ArithmeticError.h"
#include "core/numeric/NumberText.h"
#include "core/numeric/Separators.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::check {

// The design check: the shown design worked through again with consistent
// hydrostatics and a linear heave response in the typed sea, in plain double
// arithmetic. It is an estimate for orders of magnitude and resonance, not
// the exact decimal model of the fields, and no substitute for a
// radiation-diffraction analysis or model tests.
//
// Assumptions:
//   - a box hull of the shown L, B and D, block coefficient 1;
//   - head seas on deep water;
//   - the heave exciting force is the Froude-Krylov force on the flat
//     bottom, without diffraction;
//   - the added mass is the 2-D half-cylinder of the beam, rho (pi/8) B^2 L,
//     without a 3-D correction;
//   - linear damping, a fraction zeta of critical (0.05 unless set);
//   - rho = 1.025 t/m3, g = 9.81 m/s2, the true pi, a barrel of
//     0.158987294928 m3, oil of 0.87 t/m3.
//
// Two conditions, each a HeaveCondition (see there for T, A, C, wn, b):
//   ballast  displacement = WS + Pay + rho BC2
//   loaded   displacement = WS + Pay + OSC 1000 0.158987294928 0.87
// The sea is the textbook Pierson-Moskowitz spectrum of the typed Hs (see
// TextbookSpectrum), or, where the inputs give a peak period, the JONSWAP sea
// state of the typed Hs, that Tp and gamma (see core/sea/SeaState.h); the
// response spectrum S_z = RAO^2 S, and each moment
// m_n = integral of w^n f dw by the trapezoid rule on w_i = 0.001 i,
// i = 1 ... 5000 (0.001 to 5 rad/s).
//
// Beyond heave, each condition's stability and roll period (see Stability)
// and its pitch in the same sea (see PitchResponse), and the hull girder
// against the rule's wave bending moment (see HullGirderRule). The liquid
// mass of a condition is rho BC2 in ballast and the oil's mass
// OSC 1000 0.158987294928 0.87 loaded; the liquids stand in the tanks of a
// double-hulled box (see CargoTanks and LiquidLoads, with MARPOL's double
// bottom, 2 m double sides, 3 cargo tanks across and the topsides 12 m above
// the deck unless the inputs give others), which give the KG by items (see WeightItems), the free surface
// of the slack cargo tanks (see FreeSurface), the GZ curve (see GzCurve) and
// the intact stability criteria (see IntactStabilityCriteria). Where a
// condition's liquids find no room in the tanks, its KG is the rough
// estimate of estimatedKg and its intact stability figures are none.

// The sea as the check sees it.
struct SeaCheck {
    double hsFromSpectrum = 0.0; // 4 sqrt(m0) of S on the grid, m
    double peakFrequency = 0.0;  // wp = (4 * 3.11 / (5 Hs^2))^(1/4), rad/s; 2 pi / Tp of a sea state
    double peakPeriod = 0.0;     // Tp = 2 pi / wp, s; the sea state's Tp as given
};

// One condition and its heave in the sea.
struct ConditionCheck {
    HeaveCondition heave;
    double raoAtNaturalFrequency = 0.0; // RAO(wn), m/m
    double significantHeave = 0.0;      // 2 sqrt(m0) of S_z, m (amplitude)
    double zeroCrossingPeriod = 0.0;    // Tz = 2 pi sqrt(m0 / m2) of S_z, s
    double maxHeave3h = 0.0;            // sqrt(2 m0 ln(10800 / Tz)), most probable largest in three hours, m
    double periodRatio = 0.0;           // Tn / Tp

    // Stability and roll (see Stability).
    double kg = 0.0;                       // KG, m: as given, or the condition's estimate
    bool kgEstimated = true;               // KG is the estimate, not the engineer's value
    double gm = 0.0;                       // GM, m, solid: T/2 + B^2/(12 T) - KG
    std::optional<double> rollPeriod;      // T_roll, s, with the fluid GM; none when GM_fluid <= 0
    std::optional<double> rollPeriodRatio; // T_roll / Tp; none when GM_fluid <= 0

    // Intact stability; each none where the condition's liquids find no room
    // in the tanks.
    std::optional<double> freeSurfaceCorrection; // FSC of the slack cargo tanks, m
    std::optional<double> gmFluid;               // GM - FSC, m; the roll period's GM
    std::optional<double> liquidCentroid;        // the liquids' centroid above the keel, m; none also without liquid
    std::optional<std::vector<GzPoint>> gzCurve; // GZ at 0, 0.5, ..., 90 degrees; none also without freeboard
    std::optional<IntactStability> intact;       // the criteria on that curve

    // Pitch in the same sea (see PitchResponse).
    PitchCondition pitch;
    double pitchNaturalPeriod = 0.0;         // T5, s
    double pitchPeriodRatio = 0.0;           // T5 / Tp
    double pitchRaoAtNaturalFrequency = 0.0; // RAO5(wn5), deg/m
    double significantPitch = 0.0;           // 2 sqrt(m0) of the pitch spectrum, deg (amplitude)
    double pitchZeroCrossingPeriod = 0.0;    // Tz of the pitch spectrum, s
    double maxPitch3h = 0.0;                 // most probable largest pitch in three hours, deg

    // The motions at the check's heading (see ComplexResponse): heave and
    // pitch damped by the hull's radiated waves unless a ratio is given,
    // then the figures above are those of that ratio. The damping as ratios
    // of critical at the natural frequencies, b / (2 sqrt(C (M + A))).
    double heaveDampingRatio = 0.0;
    double pitchDampingRatio = 0.0;
    double pitchRaoPeak = 0.0;       // the pitch RAO's largest value on the grid, deg/m
    double pitchRaoPeakPeriod = 0.0; // its period, s
    // Roll about G (see RollResponse); each none where GM_fluid <= 0.
    std::optional<RollCondition> roll;
    std::optional<double> rollNaturalPeriod;      // T44 = 2 pi r B / sqrt(g GM_fluid), s
    std::optional<double> rollRaoPeak;            // the roll RAO's largest value on the grid, deg/m
    std::optional<double> rollRaoPeakPeriod;      // its period, s
    std::optional<double> significantRoll;        // 2 sqrt(m0), deg (amplitude)
    std::optional<double> rollZeroCrossingPeriod; // s
    std::optional<double> maxRoll3h;              // most probable largest roll in three hours, deg
    // The points on the hull, the bow first and then the engineer's in their
    // order; a point's response is none where it has no motion (off the
    // centreline of a condition without roll).
    struct Point {
        HullPoint point;
        std::optional<PointResponse> response;
    };
    std::vector<Point> points;
    // The complex motions on the check's grid, for the curves and the
    // points; shared, so that a result stays cheap to copy.
    std::shared_ptr<const MotionsOnGrid> motions;
};

struct DesignCheckResult {
    SeaCheck sea;
    ConditionCheck ballast;
    ConditionCheck loaded;
    // The double hull and the cargo block both conditions' liquids stand in,
    // and the height of the topsides' centre above the deck, m.
    CargoTanks tanks;
    double topsidesVcg = 0.0;
    // The motions' choices the check was made with (damping, heading, roll,
    // the engineer's points), for the JSON's and the report's record.
    MotionChoices motionChoices;
    // The constant damping ratio of heave and pitch the check took; none
    // where they were damped by the waves the hull radiates.
    std::optional<double> dampingRatio;
    // One sentence each, with its numbers: the loaded draft beyond Tmax; a
    // freeboard not above 0; a natural period within 20 % of Tp; and always
    // the shown Draft Loaded, Natural frequency and Heave Natural period set
    // beside the check's loaded draft, ballast wn and ballast Tn (see
    // CheckNotes); and, last, a sea state whose spectrum the check's grid
    // does not hold (its Hs on the grid more than 5 % from its own), with
    // the peak periods the grid holds at its gamma.
    std::vector<std::string> notes;

    // The hull girder against the rule; none when L is outside 90 ... 500 m.
    std::optional<HullGirderCheck> strength;
    // The notes of stability, roll, pitch and strength, one sentence each
    // with its numbers (see hullCheckNotes), kept apart from `notes` so that
    // a caller that shows the heave check's notes shows them as before; the
    // whole list is `notes` followed by `hullNotes`.
    std::vector<std::string> hullNotes;
    // The heave at the site, when the inputs give a scatter diagram.
    std::optional<SiteCheck> site;
};

// The check's outcome: a whole result or the check's own error. The error is
// an ArithmeticError whose at() names the step ("the natural frequency of the
// ballast condition"); it says nothing about the design, which stands as it
// was computed.
//
// The site is a part of its own: where only the site fails, `error` is the
// site's and `result` is empty as for any error, so a caller that shows a
// check whole or not at all shows it so; and `withoutSite` holds the rest
// of the check, whole (drafts, heave, stability, pitch, strength, notes), for
// a caller that shows the parts apart.
struct [[nodiscard]] DesignCheckOutcome {
    std::optional<DesignCheckResult> result;
    std::optional<ArithmeticError> error;
    // Set only with the site's error; shared, so that an outcome stays as
    // small to copy as before.
    std::shared_ptr<const DesignCheckResult> withoutSite;

    bool complete() const noexcept { return !error.has_value(); }
};

// The check of `inputs`, a pure function of them; the notes write their
// numbers with `separators`. Never throws ArithmeticError. Errors, by at():
//   "the damping ratio"                 InvalidArgument unless 0 < zeta < 1
//   "the peak frequency of the sea"     DivisionByZero for Hs = 0
//   "the sea state"                     InvalidArgument for a peak period
//       given with an Hs or Tp not above 0 or a gamma outside 1 ... 7
//   "the displacement of the ballast condition" (and of "the loaded
//       condition"), "the draft of ...", "the natural frequency of ...",
//       ...: see heaveCondition; a strongly negative payload gives a
//       negative mass
//   "the check's wave spectrum", "the heave response spectrum of the
//       ballast condition": Overflow of a moment
//   "the zero-crossing period of ...", "the largest heave in three hours of
//       ...": a moment of 0, or a Tz beyond three hours
//   "the centre of gravity of ...", "the metacentric height of ...",
//       "the roll period of ...": see Stability
//   "the pitch stiffness of ...", "the pitch natural frequency of ...",
//       "the pitch response spectrum of ...", "the largest pitch in three
//       hours of ...": see PitchResponse; a KG far above the longitudinal
//       metacentre gives a negative pitch stiffness
//   "the rule's wave bending moment", "the section modulus of the steel",
//       "the hull girder's utilisation": see HullGirderRule
//   with a scatter diagram, the errors of siteCheck ("the site's settings",
//       "the sea state Hs ... of the site, ... condition", "the long-term
//       heave of ..."), with the rest of the check in withoutSite
[[nodiscard]] DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators = {});

class CheckWorkspace;

// The same check in `workspace` (see CheckKernel.h), for a caller that
// keeps one for each of its threads; the overload above takes its thread's.
// The result is the same whatever the workspace did before.
[[nodiscard]] DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators,
                                                CheckWorkspace& workspace);

// The check of a design as shown: its inputs read with `numbers`
// (designCheckInputs), then runDesignCheck under the same separators.
// Nothing for a design that did not complete. Never throws ArithmeticError.
[[nodiscard]] std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                                            const NumberText& numbers,
                                                            double dampingRatio = kDefaultDampingRatio);

// The same check in the sea, at the site and with the KG of `choices`.
[[nodiscard]] std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                                            const NumberText& numbers, double dampingRatio,
                                                            const CheckChoices& choices);

} // namespace dravelin::check
