/*
 * Looks up a height's one-byte state first and computes the spectrum only when that byte does not
 * settle the outcome. The bytes are atomics read without the mutex, which guards just the list of
 * distinct errors.
 */
#include "core/study/SpectrumCache.h"

#include "core/sea/WaveSpectrum.h"

#include <string_view>

namespace dravelin {

SpectrumCache::SpectrumCache(std::uint64_t waveHeights)
    : state_(waveHeights)
{
}

std::uint8_t SpectrumCache::keep(ArithmeticError error)
{
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < errors_.size(); ++i) {
        if (errors_[i].kind() == error.kind() && errors_[i].at() == error.at() &&
            std::string_view(errors_[i].what()) == error.what())
            return static_cast<std::uint8_t>(FirstKept + i);
    }
    // States 2 to 254 index the 253 kept errors, and 255 is left to mean a failure without an
    // index.
    if (errors_.size() == kKeptErrors)
        return FailedNotKept;
    errors_.push_back(std::move(error));
    return static_cast<std::uint8_t>(FirstKept + errors_.size() - 1);
}

ArithmeticError SpectrumCache::kept(std::uint8_t failed)
{
    // Another worker's push_back may move the list's elements, so the error is copied out under
    // the lock.
    const std::lock_guard lock(mutex_);
    return errors_[failed - FirstKept];
}

std::optional<ArithmeticError> SpectrumCache::spectrumError(std::uint64_t height, std::string_view waveHeightText,
                                                            const NumberText& numbers)
{
    std::uint8_t state = state_[height].load(std::memory_order_acquire);
    if (state == Complete)
        return std::nullopt;
    if (state != Unknown && state != FailedNotKept)
        return kept(state);

    SpectrumOutcome outcome = computeWaveSpectrum(waveHeightText, numbers);
    std::optional<ArithmeticError> error;
    if (outcome.error) {
        error = *outcome.error;
        // A height already marked FailedNotKept keeps that mark.
        if (state == Unknown)
            state = keep(std::move(*outcome.error));
    } else {
        state = Complete;
    }
    state_[height].store(state, std::memory_order_release);
    return error;
}

} // namespace dravelin
