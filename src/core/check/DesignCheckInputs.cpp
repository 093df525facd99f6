/*
 * Gathers the numbers the design check starts from, out of a finished design and the typed inputs.
 * designCheckInputs builds a new set by reading displayed text back into doubles;
 * applyCheckChoices overwrites the sea, site, KG and notes settings in place. Apply the choices
 * second, since a new set holds only defaults for them.
 */
#include "core/check/DesignCheckInputs.h"

namespace dravelin::check {

// Each choice replaces what the inputs held, so an empty peak period, scatter or KG clears an
// earlier value. The damping ratio is not among the choices and stays as it was.
void applyCheckChoices(DesignCheckInputs& inputs, const CheckChoices& choices)
{
    inputs.peakPeriod = choices.peakPeriod;
    inputs.peakedness = choices.peakedness;
    inputs.scatter = choices.scatter;
    inputs.site = choices.siteSettings();
    inputs.kg = choices.kg;
    inputs.notes = choices.notes;
}

std::optional<DesignCheckInputs> designCheckInputs(const Design& design, const DesignInputs& inputs,
                                                   const NumberText& numbers, double dampingRatio)
{
    if (!design.complete())
        return std::nullopt;
    return computing("the check's inputs", [&] {
        auto shown = [&](ResultField wanted) {
            const ShownField* field = design.field(wanted);
            // A missing field raises an error because the 0 a new DesignCheckInputs starts with
            // would otherwise pass for a shown value.
            if (field == nullptr)
                throw ArithmeticError(ErrorKind::TypeMismatch,
                                      "no field " + std::string(resultFieldName(wanted, *design.variant)));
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
