#pragma once

#include <cstdint>

namespace dravelin {

// Designs [first, last) of a study, in design order.
struct DesignRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;

    std::uint64_t size() const noexcept { return last - first; }
    bool operator==(const DesignRange&) const = default;
};

// Part `number` of `parts` (1 <= number <= parts) of a study, so that one
// study can be spread over processes or machines. The parts are contiguous,
// disjoint and in design order, and cover the study; their sizes differ by
// at most one design, and where there are more parts than designs some parts
// are empty. Written one after the other, the parts are the whole study.
struct StudyShard {
    std::uint64_t number = 1;
    std::uint64_t parts = 1;

    // The designs of this part of a study of `designs` designs. Both `parts`
    // and `designs` are at most StudyGrid::kMaxDesigns, so the products below
    // stay far inside 64 bits.
    DesignRange designsOf(std::uint64_t designs) const noexcept;
};

} // namespace dravelin
