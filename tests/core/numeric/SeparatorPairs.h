#pragma once

#include "core/numeric/Separators.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace dravelin::test {

// The regional separator pairs every number-text table runs under: the
// English pair, the continental pair with the roles swapped, and a French
// pair whose group separator is the three-byte narrow no-break space.
struct SeparatorPair {
    const char* name;
    Separators separators;
};

inline std::vector<SeparatorPair> separatorPairs()
{
    return {
        {"PointDecimal", Separators{".", ","}},
        {"CommaDecimal", Separators{",", "."}},
        {"CommaDecimalNarrowSpaceGroup", Separators{",", "\u202F"}},
    };
}

// A case written with "." as decimal and "," as group separator, rewritten
// for `pair`. Every other character stays as it is.
inline std::string localised(std::string_view english, const Separators& pair)
{
    std::string out;
    for (char c : english) {
        if (c == '.')
            out += pair.decimal;
        else if (c == ',')
            out += pair.group;
        else
            out += c;
    }
    return out;
}

struct SeparatorPairName {
    std::string operator()(const ::testing::TestParamInfo<SeparatorPair>& info) const { return info.param.name; }
};

inline void PrintTo(const SeparatorPair& pair, std::ostream* os)
{
    *os << pair.name;
}

} // namespace dravelin::test
