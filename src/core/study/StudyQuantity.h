#pragma once

#include "core/check/DesignCheck.h"
#include "core/hull/ResultField.h"
#include "core/study/StudyCheckColumns.h"

#include <optional>
#include <span>
#include <string_view>

namespace dravelin {

// A quantity a design study can plot: a field of the results window, shown
// as the window shows it, or a figure of the design check of each design:
// of the sea, of one of its conditions, of its hull girder against the rule,
// or of one condition at the site (only for a study with a scatter diagram).
// The check's figures are the study's check columns (studyCheckColumns()),
// under the same keys, so a quantity added to the check's tables is one a
// study plots too.
struct StudyQuantity {
    std::string_view key;  // "WS", "check_ballast_significant_heave", ...
    std::string_view name; // in the naval architect's words, for the list and the axis
    std::string_view unit; // as the axis shows it, empty for a ratio
    // The results window's field; its cubic number is the arrangement's own
    // (CN40, CN50 or CN60). None for a quantity of the check.
    std::optional<ResultField> field;
    // For a quantity of the check (no field): its column of the study.
    const StudyCheckColumn* checkColumn = nullptr;
    // The decimals the study's table shows a check figure with: those of the
    // check window and of the study's CSV, so the three read alike.
    int decimals = 2;

    bool fromCheck() const noexcept { return !field.has_value(); }
    // A figure of the site: the study needs a scatter diagram for it.
    bool needsSite() const noexcept { return checkColumn != nullptr && checkColumn->needsSite(); }
    // The check's figure of this quantity in `result`; none where the check
    // has no such figure (no roll period for GM <= 0, no rule outside its
    // lengths, no site).
    std::optional<double> checkValue(const check::DesignCheckResult& result) const;
};

// Every quantity a study plots, the results window's fields in their order
// first, then every figure of the check in the order of the study's columns.
std::span<const StudyQuantity> studyQuantities();
// The quantity of that key, or nullptr.
const StudyQuantity* findStudyQuantity(std::string_view key);

} // namespace dravelin
