#include "core/check/DesignCheckInputs.h"

namespace dravelin::check {

void applyCheckChoices(DesignCheckInputs& inputs, const CheckChoices& choices)
{
    inputs.peakPeriod = choices.peakPeriod;
    inputs.peakedness = choices.peakedness;
    inputs.scatter = choices.scatter;
    inputs.site = choices.siteSettings();
    inputs.kg = choices.kg;
    inputs.kgBallast = choices.kgBallast;
    inputs.kgLoaded = choices.kgLoaded;
    inputs.doubleBottom = choices.doubleBottom;
    inputs.doubleSide = choices.doubleSide;
    inputs.tanksAcross = choices.tanksAcross;
    inputs.topsidesVcg = choices.topsidesVcg;
    inputs.freeSurface = choices.freeSurface;
    inputs.motions = choices.motions;
    inputs.siteLimits = choices.limits;
    inputs.notes = choices.notes;
    inputs.points = choices.points;
}

CheckChoices checkChoicesOf(const DesignCheckInputs& inputs)
{
    CheckChoices choices;
    choices.peakPeriod = inputs.peakPeriod;
    choices.peakedness = inputs.peakedness;
    choices.scatter = inputs.scatter;
    choices.heaveLimit = inputs.site.heaveLimit;
    choices.years = inputs.site.years;
    choices.kg = inputs.kg;
    choices.kgBallast = inputs.kgBallast;
    choices.kgLoaded = inputs.kgLoaded;
    choices.doubleBottom = inputs.doubleBottom;
    choices.doubleSide = inputs.doubleSide;
    choices.tanksAcross = inputs.tanksAcross;
    choices.topsidesVcg = inputs.topsidesVcg;
    choices.freeSurface = inputs.freeSurface;
    choices.motions = inputs.motions;
    choices.limits = inputs.siteLimits;
    choices.notes = inputs.notes;
    choices.points = inputs.points;
    return choices;
}

std::optional<DesignCheckInputs> designCheckInputs(const Design& design, const DesignInputs& inputs,
                                                   const NumberText& numbers, double dampingRatio)
{
    if (!design.complete())
        return std::nullopt;
    return computing("the check's inputs", [&] {
        auto shown = [&](ResultField wanted) {
            const ShownField* field = design.field(wanted);
            if (field == nullptr)
                throw ArithmeticError(ErrorKind::TypeMismatch,
                                      "no field " + std::string(resultFieldName(wanted, *design.arrangementRow)));
            return numbers.toDouble(field->text).value();
        };
        auto typed = [&](const std::string& text) { return numbers.toDouble(text).value(); };

        DesignCheckInputs in;
        in.length = shown(ResultField::LengthBetweenPerpendiculars);
        in.beam = shown(ResultField::Beam);
        in.mouldedDepth = shown(ResultField::MouldedDepth);
        in.maxDraught = shown(ResultField::MaximumDesignDraught);
        in.steelWeight = shown(ResultField::SteelWeight);
        in.ballastCapacity = shown(ResultField::UpperBallastCapacity);
        in.capacity = typed(inputs.capacity);
        in.payload = typed(inputs.payload);
        in.waveHeight = typed(inputs.waveHeight);
        in.dampingRatio = dampingRatio;
        in.shownLoadedDraft = shown(ResultField::LoadedDraft);
        in.shownNaturalFrequency = shown(ResultField::NaturalFrequency);
        in.shownNaturalPeriod = shown(ResultField::HeaveNaturalPeriod);
        in.shownBendingMoment = shown(ResultField::BendingMoment);
        return std::optional<DesignCheckInputs>(in);
    });
}

} // namespace dravelin::check
