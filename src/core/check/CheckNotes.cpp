#include "core/check/CheckNotes.h"

#include "core/check/CheckConstants.h"
#include "core/check/CheckNumberText.h"

#include <cmath>

namespace dravelin::check {

std::vector<std::string> designCheckNotes(const DesignCheckInputs& inputs, const SeaCheck& sea,
                                          const ConditionCheck& ballast, const ConditionCheck& loaded,
                                          const Separators& separators)
{
    auto number = [&](double value, int decimals) { return checkNumberText(value, decimals, separators); };
    struct Named {
        const char* name;
        const ConditionCheck& check;
    };
    const Named conditions[] = {{"ballast", ballast}, {"loaded", loaded}};

    std::vector<std::string> notes;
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
    notes.push_back(
        "Draft Loaded shows " + number(inputs.shownLoadedDraft, 2) + " m where the check's loaded draft is " +
        number(loaded.heave.draft, 2) + " m: the shown draft counts " + number(0.87 * 0.159, 4) +
        " t of cargo per thousand barrels, the check " + number(cargoPerThousandBarrels, 2) + " t (oil of " +
        number(kOilDensity, 2) + " t/m3 in barrels of " + number(kBarrelVolume, 3) + " m3).");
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

} // namespace dravelin::check
