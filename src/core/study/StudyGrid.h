#pragma once

#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/study/StudyAxis.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dravelin {

// The designs of a study: every combination of the values of its three
// inputs, capacity outermost, then payload, then wave height. Design d is
// the d-th combination in that order, counted from 0.
class StudyGrid {
  public:
    // The most designs one study computes: ten million rows are a gigabyte of
    // CSV and some hours on one core.
    static constexpr std::uint64_t kMaxDesigns = 10'000'000;

    // `capacity`, `payload` and `waveHeight` together hold at most
    // kMaxDesigns combinations (countDesigns says so).
    StudyGrid(StudyAxis capacity, StudyAxis payload, StudyAxis waveHeight);

    // The number of combinations of three axes, or nothing beyond kMaxDesigns.
    static std::optional<std::uint64_t> countDesigns(const StudyAxis& capacity, const StudyAxis& payload,
                                                     const StudyAxis& waveHeight) noexcept;

    std::uint64_t designs() const noexcept { return designs_; }
    std::uint64_t waveHeights() const noexcept { return waveHeights_; }
    // Which value of the wave height axis design `design` takes.
    std::uint64_t waveHeightOf(std::uint64_t design) const noexcept { return design % waveHeights_; }
    // The three input texts of design `design` < designs().
    DesignInputs inputs(std::uint64_t design, const NumberText& numbers) const;

  private:
    StudyAxis capacity_, payload_, waveHeight_;
    std::uint64_t designs_;
    std::uint64_t payloads_, waveHeights_;
};

// The number of designs of three axes, in decimal: the product can exceed
// any machine integer, and a refusal should say how many were asked for.
std::string designCountText(const StudyAxis& capacity, const StudyAxis& payload, const StudyAxis& waveHeight);

} // namespace dravelin
