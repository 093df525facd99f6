#include "core/hull/LoadSequence.h"

#include "core/hull/HeaveNaturalPeriod.h"
#include "core/hull/LongitudinalStrength.h"
#include "core/hull/PrincipalDimensions.h"
#include "core/hull/SteelWeight.h"
#include "core/numeric/Variant.h"
#include "core/response/HeaveCurves.h"

namespace dravelin {

const ShownField* Design::field(ResultField wanted) const noexcept
{
    for (const ShownField& shown : fields)
        if (shown.field == wanted)
            return &shown;
    return nullptr;
}

const ShownField* Design::field(std::string_view name) const noexcept
{
    for (const ShownField& shown : fields)
        if (shown.name == name)
            return &shown;
    return nullptr;
}

namespace {

// The load of one results window: it computes each value, shows it at once
// (keeps the display text), and reads shown texts back where a later formula
// works from the figure on screen.
class Load {
  public:
    Load(Design& design, const NumberText& numbers, CurveTexts curveTexts, LoadCurves curves)
        : design_(design)
        , numbers_(numbers)
        , held_(design.held)
        , curveTexts_(curveTexts)
        , curves_(curves)
    {
    }

    void run(const ArrangementRow& arrangement, const DesignInputs& inputs);

  private:
    template <typename Value> void show(ResultField field, Value value)
    {
        design_.fields.push_back({resultFieldName(field, *design_.arrangementRow), numbers_.format(value), field});
    }

    // The field's text as shown, read back as a double or as a CY: the
    // two-decimal figure, not the held value.
    const std::string& shownText(ResultField field) const { return design_.field(field)->text; }
    Double text(ResultField field) const { return numbers_.toDouble(shownText(field)); }
    CY textCY(ResultField field) const { return numbers_.toCY(shownText(field)); }

    void cubicNumber(const ArrangementRow& arrangement);
    void principalDimensions(const ArrangementRow& arrangement);
    void steelAndDrafts();
    void naturalPeriodAndFrequencies();
    void heaveCurves();
    void strength();

    Design& design_;
    const NumberText& numbers_;
    HeldValues& held_;
    CurveTexts curveTexts_;
    LoadCurves curves_;
};

void Load::run(const ArrangementRow& arrangement, const DesignInputs& inputs)
{
    HeldValues& h = held_;
    h.Pay = computing("the payload", [&] { return numbers_.toCY(inputs.payload); });
    h.OSC = computing("the capacity", [&] { return numbers_.toCY(inputs.capacity); });
    h.Hs = computing("the wave height", [&] { return numbers_.toCY(inputs.waveHeight); });
    cubicNumber(arrangement);
    principalDimensions(arrangement);
    steelAndDrafts();
    naturalPeriodAndFrequencies();
    heaveCurves();
    strength();
}

void Load::cubicNumber(const ArrangementRow& arrangement)
{
    HeldValues& h = held_;
    if (arrangement.kind == CubicNumberKind::VariantCY) {
        // Held in a Variant holding a CY; its products with a double are
        // doubles, so the ballast range comes out as from a plain CY.
        const Variant CN = computing("the cubic number",
                                     [&] { return Variant(dravelin::cubicNumber(arrangement.arrangement, h.OSC)); });
        h.CN = CN.toCY();
        show(ResultField::CubicNumber, h.CN);
        h.BC1 = computing("the lower ballast capacity", [&] { return lowerBallastCapacity(CN); });
        show(ResultField::LowerBallastCapacity, h.BC1);
        h.BC2 = computing("the upper ballast capacity", [&] { return upperBallastCapacity(CN); });
        show(ResultField::UpperBallastCapacity, h.BC2);
        return;
    }
    h.CN = computing("the cubic number", [&] { return dravelin::cubicNumber(arrangement.arrangement, h.OSC); });
    show(ResultField::CubicNumber, h.CN);
    h.BC1 = computing("the lower ballast capacity", [&] { return lowerBallastCapacity(h.CN); });
    show(ResultField::LowerBallastCapacity, h.BC1);
    h.BC2 = computing("the upper ballast capacity", [&] { return upperBallastCapacity(h.CN); });
    show(ResultField::UpperBallastCapacity, h.BC2);
}

void Load::principalDimensions(const ArrangementRow& arrangement)
{
    HeldValues& h = held_;
    CY* const dimensions[] = {&h.LBP, &h.Beam, &h.MD1, &h.MDD1};
    for (std::size_t d = 0; d < kPrincipalDimensions.size(); ++d) {
        const DimensionRule& rule = kPrincipalDimensions[d];
        *dimensions[d] = computing(rule.what, [&] {
            // The 40 and 50 arrangements size the hull from the cubic number
            // as the architect reads it in its field, so each dimension
            // reads the two-decimal text again.
            const Double x = arrangement.dimensionsFromShownCubicNumber ? text(ResultField::CubicNumber) : Double(h.CN);
            return principalDimension(rule, x);
        });
        show(rule.field, *dimensions[d]);
    }
}

void Load::steelAndDrafts()
{
    HeldValues& h = held_;
    h.WS = computing("the steel weight", [&] { return steelWeight(h.LBP, h.Beam, h.MD1, h.MDD1); });
    show(ResultField::SteelWeight, h.WS);
    h.Draft = computing("the lightship draft", [&] { return lightshipDraft(h.LBP, h.Beam, h.BC2, h.WS, h.Pay); });
    show(ResultField::LightshipDraft, h.Draft);
    h.Draft2 = computing("the loaded draft", [&] { return loadedDraft(h.LBP, h.Beam, h.WS, h.Pay, h.OSC); });
    show(ResultField::LoadedDraft, h.Draft2);
}

void Load::naturalPeriodAndFrequencies()
{
    HeldValues& h = held_;
    // The added mass takes the beam as shown, at two decimals.
    h.Cm = computing("the heave added-mass coefficient",
                     [&] { return addedMassCoefficient(text(ResultField::Beam), h.MDD1); });
    h.Th = computing("the heave natural period", [&] { return heaveNaturalPeriod(h.LBP, h.Beam, h.Draft, h.Cm); });
    show(ResultField::HeaveNaturalPeriod, h.Th);
    h.waveAmp = computing("the wave amplitude", [&] { return toCY(h.Hs / 2); });
    // Both frequencies take the moulded depth as shown, read back each time.
    h.naturalFrequency = computing("the natural frequency", [&] {
        return naturalFrequency(h.LBP, h.Beam, h.Cm, textCY(ResultField::MouldedDepth), h.Draft);
    });
    show(ResultField::NaturalFrequency, h.naturalFrequency);
    h.loadedNaturalFrequency = computing("the loaded natural frequency", [&] {
        return naturalFrequency(h.LBP, h.Beam, h.Cm, textCY(ResultField::MouldedDepth), h.Draft2);
    });
    show(ResultField::LoadedNaturalFrequency, h.loadedNaturalFrequency);
}

void Load::heaveCurves()
{
    const HeldValues& h = held_;
    const HeaveHull hull{h.MDD1, h.Beam, h.LBP, h.Cm, h.waveAmp};
    if (curves_ == LoadCurves::Dropped) {
        // Only what the curves could stop: no value of theirs is kept.
        verifyHeaveSweeps(hull, h.naturalFrequency);
        return;
    }
    // A curve is kept only when all its 300 points are complete. The
    // amplitude takes its forces from the complete force curve; both are
    // formed in one pass, the amplitude's error held until the force is done.
    Curve& force = design_.force.emplace();
    Curve& heave = design_.heave.emplace();
    std::optional<ArithmeticError> amplitudeError;
    try {
        amplitudeError = computeHeaveCurveValues(hull, h.naturalFrequency, force.values, heave.values);
    } catch (...) {
        design_.force.reset();
        design_.heave.reset();
        throw;
    }
    // A force curve stays when the amplitude fails, so its texts come first.
    if (curveTexts_ == CurveTexts::Written)
        fillCurveTexts(force, numbers_);
    if (amplitudeError) {
        design_.heave.reset();
        throw ArithmeticError(std::move(*amplitudeError));
    }
    if (curveTexts_ == CurveTexts::Written)
        fillCurveTexts(heave, numbers_);
}

void Load::strength()
{
    HeldValues& h = held_;
    h.bendingMoment =
        computing("the bending moment", [&] { return bendingMoment(h.LBP, h.Beam, h.Draft, h.BC2, h.WS, h.Pay); });
    show(ResultField::BendingMoment, h.bendingMoment);
    h.shearForce = computing("the shear force", [&] { return shearForce(h.LBP, h.Beam, h.Draft, h.BC2, h.WS, h.Pay); });
    show(ResultField::ShearForce, h.shearForce);
}

} // namespace

void runLoadSequence(Design& design, const ArrangementRow& arrangement, const DesignInputs& inputs,
                     const NumberText& numbers, CurveTexts curveTexts, LoadCurves curves)
{
    design.arrangementRow = &arrangement;
    design.fields.reserve(15);
    try {
        Load(design, numbers, curveTexts, curves).run(arrangement, inputs);
    } catch (ArithmeticError& error) {
        design.error = std::move(error);
    }
}

Design runLoadSequence(const ArrangementRow& arrangement, const DesignInputs& inputs, const NumberText& numbers,
                       CurveTexts curveTexts, LoadCurves curves)
{
    Design design;
    runLoadSequence(design, arrangement, inputs, numbers, curveTexts, curves);
    return design;
}

} // namespace dravelin
