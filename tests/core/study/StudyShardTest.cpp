// Parts of a study: contiguous, disjoint, in order, and together the whole.

#include "core/study/StudyShard.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using dravelin::DesignRange;
using dravelin::StudyShard;

// Each part must begin where the one before it ended, which rules out gaps and overlaps at once;
// the last end must then be the number of designs.
TEST(StudyShard, PartsFollowEachOtherAndCoverTheStudy)
{
    struct Case {
        std::uint64_t designs, parts;
    };
    // With {3, 7} there are more parts than designs, so some parts are empty; with {0, 4} all are.
    const Case cases[] = {
        {1, 1}, {10, 1}, {10, 3}, {10, 10}, {3, 7}, {0, 4}, {10'000'000, 10'000'000}, {9'999'991, 64},
    };
    for (const Case& c : cases) {
        std::uint64_t next = 0;
        std::uint64_t smallest = UINT64_MAX, largest = 0;
        for (std::uint64_t k = 1; k <= c.parts; ++k) {
            const DesignRange range = StudyShard{k, c.parts}.designsOf(c.designs);
            ASSERT_EQ(range.first, next) << c.designs << " designs, part " << k << "/" << c.parts;
            ASSERT_LE(range.first, range.last);
            next = range.last;
            smallest = std::min(smallest, range.size());
            largest = std::max(largest, range.size());
        }
        EXPECT_EQ(next, c.designs) << c.designs << " designs in " << c.parts;
        // The parts are as even as they can be: their sizes differ by one design at most.
        EXPECT_LE(largest - smallest, 1u) << c.designs << " designs in " << c.parts;
    }
    // The end of a range is not part of it: ten designs in three parts are 0 to 2, 3 to 5 and 6 to
    // 9.
    EXPECT_EQ((StudyShard{2, 3}.designsOf(10)), (DesignRange{3, 6}));
    EXPECT_EQ((StudyShard{}.designsOf(10)), (DesignRange{0, 10})) << "the default is the whole study";
}

} // namespace
