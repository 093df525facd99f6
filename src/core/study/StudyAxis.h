#pragma once

#include "core/study/InputRange.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dravelin {

// The values one input takes in a study: either one text, handed to the
// calculation exactly as typed, or a range, whose values are handed over as
// the plain CY texts of the study's separators ("0,1" under a comma-decimal
// locale), so the calculation reads each as the value it is.
class StudyAxis {
  public:
    explicit StudyAxis(std::string single)
        : single_(std::move(single))
    {
    }
    explicit StudyAxis(InputRange range)
        : range_(range)
    {
    }

    bool isRange() const noexcept { return range_.has_value(); }
    // The range, for an axis that is one.
    const std::optional<InputRange>& range() const noexcept { return range_; }
    UInt128 count() const noexcept { return range_ ? range_->count() : 1; }
    // The text of the k-th value, k < count().
    std::string text(std::uint64_t k, const NumberText& numbers) const
    {
        return range_ ? numbers.text(range_->value(k)) : single_;
    }

  private:
    std::string single_;
    std::optional<InputRange> range_;
};

} // namespace dravelin
