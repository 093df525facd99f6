#include "core/study/StudyShard.h"

namespace dravelin {

DesignRange StudyShard::designsOf(std::uint64_t designs) const noexcept
{
    // Each boundary is rounded down on its own, so part k ends exactly where
    // part k + 1 begins.
    return {(number - 1) * designs / parts, number * designs / parts};
}

} // namespace dravelin
