#include "core/hull/ArrangementRow.h"

namespace dravelin {

namespace {

// The 40 and 50 arrangements size the hull from the cubic number as their
// window shows it, so the dimensions follow the two-decimal figure the
// architect reads; the 60 arrangement sizes from the value it holds.
constexpr std::array<ArrangementRow, 3> kArrangementTable{{
    {Arrangement::CubicNumber40, 40, "CN40", "OSC x 400", CubicNumberKind::CY, true,
     "Cubic Number 40% Forward accommondation,Internal turret", "Cubic 40", "Cubic 40"},
    {Arrangement::CubicNumber50, 50, "CN50", "OSC x 320", CubicNumberKind::VariantCY, true,
     "Cubic Number 50% Aft accommondation,Internal turret", "Form4", "Cubic 50"},
    {Arrangement::CubicNumber60, 60, "CN60", "OSC x (266 + 2/3), rounded to four decimals", CubicNumberKind::CY, false,
     "Cubic Number 60% Aft accommondation,external mooring", "Cubic 60", "Cubic 60"},
}};

} // namespace

const std::array<ArrangementRow, 3>& arrangementRows()
{
    return kArrangementTable;
}

const ArrangementRow* findArrangementRow(int percent)
{
    for (const ArrangementRow& arrangement : kArrangementTable)
        if (arrangement.percent == percent)
            return &arrangement;
    return nullptr;
}

std::optional<Arrangement> arrangementOf(int percent) noexcept
{
    for (const Arrangement arrangement : kArrangements)
        if (percentOf(arrangement) == percent)
            return arrangement;
    return std::nullopt;
}

const ArrangementRow& arrangementRow(Arrangement arrangement) noexcept
{
    switch (arrangement) {
    case Arrangement::CubicNumber40:
        return kArrangementTable[0];
    case Arrangement::CubicNumber50:
        return kArrangementTable[1];
    case Arrangement::CubicNumber60:
        break;
    }
    return kArrangementTable[2];
}

} // namespace dravelin
