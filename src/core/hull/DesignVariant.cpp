#include "core/hull/DesignVariant.h"

namespace dravelin {

namespace {

// The 40 and 50 arrangements size the hull from the cubic number as their
// window shows it, so the dimensions follow the two-decimal figure the
// architect reads; the 60 arrangement sizes from the value it holds.
constexpr std::array<DesignVariant, 3> kVariants{{
    {40, "CN40", "OSC x 400", CubicNumberKind::CY, true, "Cubic Number 40% Forward accommondation,Internal turret"},
    {50, "CN50", "OSC x 320", CubicNumberKind::VariantCY, true, "Cubic Number 50% Aft accommondation,Internal turret"},
    {60, "CN60", "OSC x (266 + 2/3), rounded to four decimals", CubicNumberKind::CY, false,
     "Cubic Number 60% Aft accommondation,external mooring"},
}};

} // namespace

const std::array<DesignVariant, 3>& designVariants()
{
    return kVariants;
}

const DesignVariant* findDesignVariant(int percent)
{
    for (const DesignVariant& variant : kVariants)
        if (variant.percent == percent)
            return &variant;
    return nullptr;
}

} // namespace dravelin
