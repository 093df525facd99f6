#include "core/check/CheckNotes.h"

#include "core/check/WaveHeading.h"

#include "core/check/CheckConstants.h"
#include "core/check/CheckNumberText.h"

#include "core/check/HullGirderRule.h"
#include "core/check/TankNotes.h"

#include <cmath>
#include <utility>

namespace dravelin::check {

std::vector<std::string> designCheckNotes(const DesignCheckInputs& inputs, const SeaCheck& sea,
                                          const ConditionCheck& ballast, const ConditionCheck& loaded,
                                          const Separators& separators)
{
    auto number = [&](double value, int decimals) { return checkNumberText(value, decimals, separators); };
    // Holds a reference, so no ConditionCheck is copied; the array must not outlive the function's
    // arguments.
    struct Named {
        const char* name;
        const ConditionCheck& check;
    };
    const Named conditions[] = {{"ballast", ballast}, {"loaded", loaded}};

    std::vector<std::string> notes;
    // The flag arrives with the heave result and is not worked out again here. The excess is
    // rounded on its own, so it can differ from the two printed drafts: 10.006 against 9.994
    // prints 10.01 and 9.99 but an excess of 0.01.
    if (loaded.heave.exceedsMaxDraft)
        notes.push_back("The loaded draft of " + number(loaded.heave.draft, 2) +
                        " m exceeds the maximum design draught of " + number(inputs.maxDraught, 2) + " m by " +
                        number(loaded.heave.draft - inputs.maxDraught, 2) + " m.");

    for (const Named& c : conditions)
        if (!(c.check.heave.freeboard > 0.0))
            notes.push_back("The " + std::string(c.name) + " condition has a freeboard of " +
                            number(c.check.heave.freeboard, 2) + " m: its draft of " + number(c.check.heave.draft, 2) +
                            " m is not below the moulded depth of " + number(inputs.mouldedDepth, 2) +
                            " m, so the deck is awash.");

    for (const Named& c : conditions)
        if (std::fabs(c.check.periodRatio - 1.0) <= kResonanceBand)
            notes.push_back("The natural period of the " + std::string(c.name) + " condition, " +
                            number(c.check.heave.naturalPeriod, 2) + " s, lies within 20 % of the peak period of " +
                            number(sea.peakPeriod, 2) + " s (Tn/Tp " + number(c.check.periodRatio, 2) +
                            "): heave resonance in this sea.");

    // The shown cargo term is (OSC 1000) 0.87 0.159 / 1000 t, the check's
    // OSC 1000 0.158987294928 0.87 t: a factor of a thousand apart.
    const double cargoPerThousandBarrels = 1000.0 * kBarrelVolume * kOilDensity;
    // From here on the three notes are unconditional and must stay the last three, matching
    // kComparisonNotes; a fourth needs that constant changed too. With the constants quoted above,
    // the two cargo terms print as 0.1383 t and 138.32 t.
    notes.push_back(
        "Draft Loaded shows " + number(inputs.shownLoadedDraft, 2) + " m where the check's loaded draft is " +
        number(loaded.heave.draft, 2) + " m: the shown draft counts " + number(0.87 * 0.159, 4) +
        " t of cargo per thousand barrels, the check " + number(cargoPerThousandBarrels, 2) + " t (oil of " +
        number(kOilDensity, 2) + " t/m3 in barrels of " + number(kBarrelVolume, 3) + " m3).");
    // This note and the next use the ballast condition alone, while the draft note before them
    // uses the loaded one.
    notes.push_back("Natural frequency (wn) shows " + number(inputs.shownNaturalFrequency, 2) +
                    " (labelled rad/sec) where the check's ballast natural frequency is " +
                    number(ballast.heave.naturalFrequency, 3) +
                    " rad/s: the shown figure is a stiffness-to-mass ratio in 1/s^2, not its square root, over the "
                    "freeboard D - Draft instead of the draft and with the added mass scaled by Cm.");
    notes.push_back("Heave Natural periods of motions shows " + number(inputs.shownNaturalPeriod, 2) +
                    " s where the check's ballast natural period is " + number(ballast.heave.naturalPeriod, 2) +
                    " s: the shown period scales the half-cylinder added mass by the coefficient Cm and takes pi as " +
                    number(3.14, 2) + ".");
    return notes;
}

// The intact stability code's least initial metacentric height, m.
constexpr double kMinimumMetacentricHeight = 0.15;

// The proportions beyond which UR S11 leaves a hull to special consideration.
constexpr double kSpecialLengthToBeam = 5.0; // L/B at or below
constexpr double kSpecialBeamToDepth = 2.5;  // B/D at or above

std::vector<std::string> hullCheckNotes(const DesignCheckInputs& inputs, const DesignCheckResult& result,
                                        const Separators& separators)
{
    auto number = [&](double value, int decimals) { return checkNumberText(value, decimals, separators); };
    struct Named {
        const char* name;
        const ConditionCheck& check;
    };
    const Named conditions[] = {{"ballast", result.ballast}, {"loaded", result.loaded}};
    auto kgText = [&](const ConditionCheck& c) {
        return "KG " + number(c.kg, 2) + " m" + (c.kgEstimated ? ", estimated" : ", as given");
    };

    // The hull rolls with the fluid GM, the slack tanks' free surface taken
    // off; where the liquids find no room in the tanks it is the solid GM.
    auto gmText = [&](const ConditionCheck& c) {
        return c.gmFluid ? "a fluid GM of " + number(*c.gmFluid, 2) + " m (" + kgText(c) + ", FSC " +
                               number(*c.freeSurfaceCorrection, 2) + " m)"
                         : "a GM of " + number(c.gm, 2) + " m (" + kgText(c) + ")";
    };

    std::vector<std::string> notes;
    for (const Named& c : conditions) {
        const double gm = c.check.gmFluid.value_or(c.check.gm);
        if (!(gm > 0.0))
            notes.push_back("The " + std::string(c.name) + " condition has " + gmText(c.check) +
                            ": the hull is unstable and has no roll period.");
        else if (gm < kMinimumMetacentricHeight)
            notes.push_back("The " + std::string(c.name) + " condition has " + gmText(c.check) +
                            ", below the intact stability code's minimum of " + number(kMinimumMetacentricHeight, 2) +
                            " m.");
    }

    // Waves along the hull, head or following, have no slope across it and
    // so no roll moment: a roll period near their peak is no resonance.
    const bool excitesRoll = waveHeading(inputs.motions.heading).sine != 0.0;
    for (const Named& c : conditions)
        if (excitesRoll && c.check.rollPeriod && std::fabs(*c.check.rollPeriodRatio - 1.0) <= kResonanceBand)
            notes.push_back("The roll period of the " + std::string(c.name) + " condition, " +
                            number(*c.check.rollPeriod, 2) + " s, lies within 20 % of the peak period of " +
                            number(result.sea.peakPeriod, 2) + " s (T_roll/Tp " + number(*c.check.rollPeriodRatio, 2) +
                            "): roll resonance in this sea.");

    for (const Named& c : conditions)
        if (std::fabs(c.check.pitchPeriodRatio - 1.0) <= kResonanceBand)
            notes.push_back("The pitch natural period of the " + std::string(c.name) + " condition, " +
                            number(c.check.pitchNaturalPeriod, 2) + " s, lies within 20 % of the peak period of " +
                            number(result.sea.peakPeriod, 2) + " s (T5/Tp " + number(c.check.pitchPeriodRatio, 2) +
                            "): pitch resonance in this sea.");

    if (!result.strength) {
        notes.push_back("The length of " + number(inputs.length, 2) + " m lies outside the " +
                        number(kRuleMinimumLength, 0) + " to " + number(kRuleMaximumLength, 0) +
                        " m of the rule's wave coefficient, so the hull girder is not checked against the rule.");
    } else {
        const HullGirderCheck& h = *result.strength;
        if (h.utilisation > 1.0)
            notes.push_back("The hull girder needs a section modulus of " + number(h.requiredSectionModulus, 2) +
                            " m3 where the estimated steel allows " + number(h.estimatedSectionModulus, 2) +
                            " m3 (utilisation " + number(h.utilisation, 2) +
                            "): the estimated steel does not carry the rule's bending moment.");
        // The rule's wave moments are those of ordinary proportions; a short,
        // wide or shallow hull is left to the class society's own judgement.
        const double lengthToBeam = inputs.length / inputs.beam;
        const double beamToDepth = inputs.beam / inputs.mouldedDepth;
        if (lengthToBeam <= kSpecialLengthToBeam || beamToDepth >= kSpecialBeamToDepth)
            notes.push_back("With L/B " + number(lengthToBeam, 2) + " and B/D " + number(beamToDepth, 2) +
                            ", the hull is one UR S11 leaves to special consideration (L/B <= " +
                            number(kSpecialLengthToBeam, 0) + " or B/D >= " + number(kSpecialBeamToDepth, 1) +
                            "): the rule's wave moments are no more than a first guide for it.");
    }

    // The tanks' warnings, then the statements (see isHullWarningNote).
    const double oilVolume = inputs.capacity * 1000.0 * kBarrelVolume;
    for (std::string& note : tankNotes(inputs, result, oilVolume, separators))
        notes.push_back(std::move(note));

    if (result.strength) {
        const HullGirderCheck& h = *result.strength;
        notes.push_back("The shown bending moment vBM of " + number(h.stillWaterMoment, 2) +
                        " (labelled KN, taken as kN m) stands beside the rule's wave bending moment of " +
                        number(h.waveMomentHogging, 2) + " kN m hogging and " + number(h.waveMomentSagging, 2) +
                        " kN m sagging: the empirical still-water moment is " +
                        number(100.0 * h.stillWaterMoment / h.waveMomentHogging, 1) + " % of the hogging wave moment.");
        notes.push_back("The still-water moment is combined with both wave moments, hogging and sagging, as a "
                        "conservative envelope, and the box's block coefficient is 1.");
    }
    // The stability's assumptions in one sentence, so that they read as one statement.
    const std::string freeSurface =
        inputs.freeSurface ? "The free-surface correction of " + number(*inputs.freeSurface, 2) +
                                 " m is taken as given for both conditions"
                           : "The double bottom and the wing ballast tanks are taken as pressed full, with no free "
                             "surface, and every cargo tank holding liquid as slack";
    notes.push_back(freeSurface +
                    "; no downflooding angle is known, so the areas under the GZ curve are taken to 40 deg; the "
                    "weather criterion is not computed, as it needs the windage area.");
    return notes;
}

} // namespace dravelin::check
