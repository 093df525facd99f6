#include "core/check/DesignCheck.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckKernel.h"
#include "core/check/CheckNotes.h"
#include "core/check/SeaOnGrid.h"
#include "core/check/TextbookSpectrum.h"
#include "core/sea/SeaState.h"

#include <memory>
#include <numbers>
#include <optional>

namespace dravelin::check {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// One condition before the sea: its heave, its stability (KG given or
// estimated from its liquid mass) and its pitch.
struct ConditionState {
    const char* name;
    HeaveCondition heave;
    Stability stability;
    PitchCondition pitch;
};

ConditionState conditionState(const char* name, const HeaveCondition& heave, double liquidMass,
                              const DesignCheckInputs& in, double peakPeriod)
{
    ConditionState c{name, heave, {}, {}};
    const double kg = in.kg ? *in.kg : computingOf("the centre of gravity", name, [&] {
        return estimatedKg(in.steelWeight, in.payload, liquidMass, in.mouldedDepth, heave.draft, heave.displacement);
    });
    c.stability = stability(name, in.length, in.beam, c.heave.draft, kg, !in.kg.has_value(), peakPeriod);
    c.pitch = pitchCondition(name, c.heave, c.stability.kg, in.dampingRatio);
    return c;
}

ConditionCheck respond(const ConditionState& state, const ConditionSums& sums, const SeaCheck& sea)
{
    const HeaveCondition& heave = state.heave;
    ConditionCheck c;
    c.heave = heave;
    const double m0 =
        computingOf("the heave response spectrum", state.name, [&] { return finite(sums.heave.m0 * kFrequencyStep); });
    const double m2 =
        computingOf("the heave response spectrum", state.name, [&] { return finite(sums.heave.m2 * kFrequencyStep); });
    c.raoAtNaturalFrequency = computingOf("the RAO at the natural frequency", state.name,
                                          [&] { return finite(heaveRao(heave, heave.naturalFrequency)); });
    c.significantHeave = computingOf("the significant heave", state.name, [&] { return 2 * squareRoot(m0); });
    c.zeroCrossingPeriod = computingOf("the zero-crossing period", state.name,
                                       [&] { return finite(kTwoPi * squareRoot(quotient(m0, m2))); });
    c.maxHeave3h = computingOf("the largest heave in three hours", state.name, [&] {
        return squareRoot(finite(2 * m0 * naturalLog(quotient(kStormDuration, c.zeroCrossingPeriod))));
    });
    c.periodRatio =
        computingOf("the period ratio", state.name, [&] { return quotient(heave.naturalPeriod, sea.peakPeriod); });

    c.kg = state.stability.kg;
    c.kgEstimated = state.stability.kgEstimated;
    c.gm = state.stability.gm;
    c.rollPeriod = state.stability.rollPeriod;
    c.rollPeriodRatio = state.stability.rollPeriodRatio;

    c.pitch = state.pitch;
    c.pitchNaturalPeriod = state.pitch.naturalPeriod;
    c.pitchPeriodRatio = computingOf("the pitch period ratio", state.name,
                                     [&] { return quotient(state.pitch.naturalPeriod, sea.peakPeriod); });
    const PitchResponse pitch =
        pitchResponse(state.name, state.pitch, sums.pitch.m0 * kFrequencyStep, sums.pitch.m2 * kFrequencyStep);
    c.pitchRaoAtNaturalFrequency = pitch.raoAtNaturalFrequency;
    c.significantPitch = pitch.significantPitch;
    c.pitchZeroCrossingPeriod = pitch.zeroCrossingPeriod;
    c.maxPitch3h = pitch.maxPitch3h;
    return c;
}

DesignCheckResult check(const DesignCheckInputs& in, const Separators& separators, CheckWorkspace& workspace)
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
    const double ballastLiquid = computing("the displacement of the ballast condition",
                                           [&] { return finite(kWaterDensity * in.ballastCapacity); });
    const double ballastMass = computing("the displacement of the ballast condition",
                                         [&] { return finite(finite(in.steelWeight + in.payload) + ballastLiquid); });
    const double loadedLiquid = computing("the displacement of the loaded condition", [&] {
        return finite(finite(finite(in.capacity * 1000.0) * kBarrelVolume) * kOilDensity);
    });
    const double loadedMass = computing("the displacement of the loaded condition",
                                        [&] { return finite(finite(in.steelWeight + in.payload) + loadedLiquid); });
    const HeaveCondition ballastHeave = heaveCondition("ballast", ballastMass, hull, in.dampingRatio);
    const HeaveCondition loadedHeave = heaveCondition("loaded", loadedMass, hull, in.dampingRatio);
    const ConditionState ballast = conditionState("ballast", ballastHeave, ballastLiquid, in, sea.peakPeriod);
    const ConditionState loaded = conditionState("loaded", loadedHeave, loadedLiquid, in, sea.peakPeriod);

    const std::shared_ptr<const SpectrumOnGrid> spectrum = spectrumOnGrid(in.waveHeight, seaState);
    const GridSums sums = integrateGrid(workspace, spectrum, MotionTerms(ballast.heave, ballast.pitch),
                                        MotionTerms(loaded.heave, loaded.pitch));
    sea.hsFromSpectrum =
        computing("the check's wave spectrum", [&] { return 4 * squareRoot(finite(sums.sea * kFrequencyStep)); });

    DesignCheckResult result;
    result.sea = sea;
    result.ballast = respond(ballast, sums.ballast, sea);
    result.loaded = respond(loaded, sums.loaded, sea);
    result.strength = hullGirderCheck(in.length, in.beam, in.mouldedDepth, in.steelWeight, in.shownBendingMoment);
    if (in.scatter)
        result.site = siteCheck(ballast.heave, loaded.heave, *in.scatter, in.site);
    if (in.notes) {
        result.notes = designCheckNotes(in, result.sea, result.ballast, result.loaded, separators);
        result.hullNotes = hullCheckNotes(in, result, separators);
    }
    return result;
}

} // namespace

DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators)
{
    return runDesignCheck(inputs, separators, CheckWorkspace::ofThisThread());
}

DesignCheckOutcome runDesignCheck(const DesignCheckInputs& inputs, const Separators& separators,
                                  CheckWorkspace& workspace)
{
    DesignCheckOutcome outcome;
    try {
        outcome.result = check(inputs, separators, workspace);
    } catch (const ArithmeticError& error) {
        outcome.error = error;
    }
    return outcome;
}

std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                              const NumberText& numbers, double dampingRatio)
{
    return checkDesign(design, inputs, numbers, dampingRatio, CheckChoices{});
}

std::optional<DesignCheckOutcome> checkDesign(const Design& design, const DesignInputs& inputs,
                                              const NumberText& numbers, double dampingRatio,
                                              const CheckChoices& choices)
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
    applyCheckChoices(*checkInputs, choices);
    return runDesignCheck(*checkInputs, numbers.separators());
}

} // namespace dravelin::check
