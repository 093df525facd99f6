/*
 * Throttles a progress line by the times passed in; update() may drop a count, so finish() writes
 * the last one.
 */
#include "cli/StudyProgress.h"

namespace dravelin::cli {

namespace {

constexpr auto kInterval = std::chrono::milliseconds(250);

} // namespace

void StudyProgress::update(std::uint64_t written, Clock::time_point now)
{
    // With the default quiet start, calls at 1.0, 1.1 and 1.25 s write at 1.0 and 1.25.
    if (now - start_ < quietStart_ || (shown_ && now - shownAt_ < kInterval))
        return;
    shownAt_ = now;
    show(written);
}

void StudyProgress::finish(std::uint64_t written)
{
    if (!shown_)
        return;
    show(written);
    out_ << '\n' << std::flush;
}

void StudyProgress::show(std::uint64_t written)
{
    shown_ = true;
    out_ << "\rdravelin-calc: " << written << " of " << total_ << " designs" << std::flush;
}

} // namespace dravelin::cli
