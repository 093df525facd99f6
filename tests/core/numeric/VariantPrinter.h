#pragma once

#include "core/numeric/CYPrinter.h"
#include "core/numeric/DoublePrinter.h"
#include "core/numeric/Variant.h"

#include <ostream>

namespace dravelin {

// A failing Variant shows its kind and its payload: "Integer 4",
// "Double 0.25", "CY 10.0000 (count 100000)", "String \"ab\"". Doubles are
// printed with 17 significant digits so that one ulp is visible.
inline void PrintTo(const Variant& value, std::ostream* os)
{
    switch (value.kind()) {
    case Variant::Kind::Integer:
        *os << "Integer " << value.toInteger();
        break;
    case Variant::Kind::Double:
        PrintTo(value.toDouble(), os);
        break;
    case Variant::Kind::CY:
        PrintTo(value.toCY(), os);
        break;
    case Variant::Kind::String:
        *os << "String \"" << value.text() << '"';
        break;
    }
}

} // namespace dravelin
