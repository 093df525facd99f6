#include "hull/LoadSequence.h"

#include "hull/HeaveNaturalPeriod.h"
#include "hull/LongitudinalStrength.h"
#include "hull/PrincipalDimensions.h"
#include "hull/SteelWeight.h"
#include "numeric/Variant.h"
#include "response/HeaveCurves.h"

namespace dravelin {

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
    Load(Design& design, const NumberText& numbers)
        : design_(design)
        , numbers_(numbers)
        , held_(design.held)
    {
    }

    void run(const DesignVariant& variant, const DesignInputs& inputs);

  private:
    void show(std::string_view field, CY value) { design_.fields.push_back({field, numbers_.format(value)}); }
    void show(std::string_view field, Double value) { design_.fields.push_back({field, numbers_.format(value)}); }

    // The field's text as shown, read back as a double or as a CY: the
    // two-decimal figure, not the held value.
    const std::string& shownText(std::string_view field) const { return design_.field(field)->text; }
    Double text(std::string_view field) const { return numbers_.toDouble(shownText(field)); }
    CY textCY(std::string_view field) const { return numbers_.toCY(shownText(field)); }

    void cubicNumber(const DesignVariant& variant);
    void principalDimensions(const DesignVariant& variant);
    void steelAndDrafts();
    void naturalPeriodAndFrequencies();
    void heaveCurves();
    void strength();

    Design& design_;
    const NumberText& numbers_;
    HeldValues& held_;
};

void Load::run(const DesignVariant& variant, const DesignInputs& inputs)
{
    HeldValues& h = held_;
    h.Pay = computing("the payload", [&] { return numbers_.toCY(inputs.payload); });
    h.OSC = computing("the capacity", [&] { return numbers_.toCY(inputs.capacity); });
    h.Hs = computing("the wave height", [&] { return numbers_.toCY(inputs.waveHeight); });
    cubicNumber(variant);
    principalDimensions(variant);
    steelAndDrafts();
    naturalPeriodAndFrequencies();
    heaveCurves();
    strength();
}

void Load::cubicNumber(const DesignVariant& variant)
{
    HeldValues& h = held_;
    if (variant.kind == CubicNumberKind::VariantCY) {
        // Held in a Variant holding a CY; its products with a double are
        // doubles, so the ballast range comes out as from a plain CY.
        const Variant CN =
            computing("the cubic number", [&] { return Variant(dravelin::cubicNumber(variant.percent, h.OSC)); });
        h.CN = CN.toCY();
        show(variant.cubicField, h.CN);
        h.BC1 = computing("the lower ballast capacity", [&] { return lowerBallastCapacity(CN); });
        show("BC1", h.BC1);
        h.BC2 = computing("the upper ballast capacity", [&] { return upperBallastCapacity(CN); });
        show("BC2", h.BC2);
        return;
    }
    h.CN = computing("the cubic number", [&] { return dravelin::cubicNumber(variant.percent, h.OSC); });
    show(variant.cubicField, h.CN);
    h.BC1 = computing("the lower ballast capacity", [&] { return lowerBallastCapacity(h.CN); });
    show("BC1", h.BC1);
    h.BC2 = computing("the upper ballast capacity", [&] { return upperBallastCapacity(h.CN); });
    show("BC2", h.BC2);
}

void Load::principalDimensions(const DesignVariant& variant)
{
    HeldValues& h = held_;
    CY* const dimensions[] = {&h.LBP, &h.Beam, &h.MD1, &h.MDD1};
    for (std::size_t d = 0; d < kPrincipalDimensions.size(); ++d) {
        const DimensionRule& rule = kPrincipalDimensions[d];
        *dimensions[d] = computing(rule.what, [&] {
            // The 40 and 50 arrangements size the hull from the cubic number
            // as the architect reads it in its field, so each dimension
            // reads the two-decimal text again.
            const Double x = variant.dimensionsFromShownCubicNumber ? text(variant.cubicField) : Double(h.CN);
            return principalDimension(rule, x);
        });
        show(rule.field, *dimensions[d]);
    }
}

void Load::steelAndDrafts()
{
    HeldValues& h = held_;
    h.WS = computing("the steel weight", [&] { return steelWeight(h.LBP, h.Beam, h.MD1, h.MDD1); });
    show("WS", h.WS);
    h.Draft = computing("the lightship draft", [&] { return lightshipDraft(h.LBP, h.Beam, h.BC2, h.WS, h.Pay); });
    show("Draft", h.Draft);
    h.Draft2 = computing("the loaded draft", [&] { return loadedDraft(h.LBP, h.Beam, h.WS, h.Pay, h.OSC); });
    show("Draft2", h.Draft2);
}

void Load::naturalPeriodAndFrequencies()
{
    HeldValues& h = held_;
    // The added mass takes the beam as shown, at two decimals.
    h.Cm = computing("the heave added-mass coefficient", [&] { return addedMassCoefficient(text("Beam"), h.MDD1); });
    h.Th = computing("the heave natural period", [&] { return heaveNaturalPeriod(h.LBP, h.Beam, h.Draft, h.Cm); });
    show("Th", h.Th);
    h.waveAmp = computing("the wave amplitude", [&] { return toCY(h.Hs / 2); });
    // Both frequencies take the moulded depth as shown, read back each time.
    h.txtwn = computing("the natural frequency",
                        [&] { return naturalFrequency(h.LBP, h.Beam, h.Cm, textCY("MD1"), h.Draft); });
    show("txtwn", h.txtwn);
    h.txtwnl = computing("the loaded natural frequency",
                         [&] { return naturalFrequency(h.LBP, h.Beam, h.Cm, textCY("MD1"), h.Draft2); });
    show("txtwnl", h.txtwnl);
}

void Load::heaveCurves()
{
    const HeldValues& h = held_;
    const HeaveHull hull{h.MDD1, h.Beam, h.LBP, h.Cm, h.waveAmp};
    // A curve is kept only when all its 300 points are complete.
    try {
        computeExcitingForceCurve(hull, numbers_, design_.force.emplace());
    } catch (...) {
        design_.force.reset();
        throw;
    }
    try {
        computeHeaveAmplitudeCurve(hull, h.txtwn, numbers_, design_.heave.emplace());
    } catch (...) {
        design_.heave.reset();
        throw;
    }
}

void Load::strength()
{
    HeldValues& h = held_;
    h.vBM = computing("the bending moment", [&] { return bendingMoment(h.LBP, h.Beam, h.Draft, h.BC2, h.WS, h.Pay); });
    show("vBM", h.vBM);
    h.vSF = computing("the shear force", [&] { return shearForce(h.LBP, h.Beam, h.Draft, h.BC2, h.WS, h.Pay); });
    show("vSF", h.vSF);
}

} // namespace

Design runLoadSequence(const DesignVariant& variant, const DesignInputs& inputs, const NumberText& numbers)
{
    Design design;
    design.variant = &variant;
    design.fields.reserve(15);
    try {
        Load(design, numbers).run(variant, inputs);
    } catch (ArithmeticError& error) {
        design.error = std::move(error);
    }
    return design;
}

} // namespace dravelin
