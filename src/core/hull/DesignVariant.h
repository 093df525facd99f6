#pragma once

#include <array>
#include <string_view>

namespace dravelin {

// How a variant holds its cubic number while the load runs.
enum class CubicNumberKind {
    CY,        // a plain CY
    VariantCY, // a Variant holding a CY (formats and multiplies alike)
};

// One of the three hull arrangements, known by the percentage in its cubic
// number. The table of all three is designVariants(). How a window shows a
// variant (its name, title and geometry) is the window's business, not
// the hull's.
struct DesignVariant {
    int percent;                 // 40, 50 or 60
    std::string_view cubicField; // "CN40", "CN50", "CN60"
    std::string_view rule;       // the cubic-number rule in words, e.g. "OSC x 400"
    CubicNumberKind kind;
    // true: the four dimensions take the cubic number as shown (two
    // decimals, read back from the field's text); false: as held.
    bool dimensionsFromShownCubicNumber;
    std::string_view description; // the window's first label
};

const std::array<DesignVariant, 3>& designVariants();
// The variant of 40, 50 or 60; nullptr for any other number.
const DesignVariant* findDesignVariant(int percent);

} // namespace dravelin
