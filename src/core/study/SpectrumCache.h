#pragma once

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/NumberText.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace dravelin {

// The outcome of the spectrum of each wave height of a study, filled in by
// whichever worker first needs it. Two workers may compute the same spectrum
// at the same moment; both get the same outcome, so that costs only time.
//
// A byte per wave height says what its spectrum came to. The errors
// themselves are kept once each: a spectrum stops at its first point, so a
// study whose every height fails (a range beyond the 32-bit metres, say)
// meets only a handful of distinct errors, and its memory stays at that byte
// per height however many heights fail. Past kKeptErrors distinct errors a
// failed height is marked as such and its spectrum computed again when
// needed, which gives the same error.
class SpectrumCache {
  public:
    explicit SpectrumCache(std::uint64_t waveHeights);

    // The error of the spectrum of wave height number `height`, whose text is
    // `waveHeightText`, or nothing when that spectrum completes. Safe to call
    // from several threads at once.
    [[nodiscard]] std::optional<ArithmeticError> spectrumError(std::uint64_t height, std::string_view waveHeightText,
                                                               const NumberText& numbers);

  private:
    enum : std::uint8_t { Unknown = 0, Complete = 1, FirstKept = 2, FailedNotKept = 255 };
    static constexpr std::size_t kKeptErrors = FailedNotKept - FirstKept;

    // The state to store for a height whose spectrum failed with `error`.
    std::uint8_t keep(ArithmeticError error);
    ArithmeticError kept(std::uint8_t failed);

    std::vector<std::atomic<std::uint8_t>> state_;
    std::mutex mutex_;
    std::vector<ArithmeticError> errors_; // the distinct errors met, in the order met
};

} // namespace dravelin
