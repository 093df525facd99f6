// The progress line of a long study, driven by a clock the test sets.

#include "cli/StudyProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using dravelin::cli::StudyProgress;
using namespace std::chrono_literals;

TEST(StudyProgress, QuietForAShortStudy)
{
    std::ostringstream out;
    const auto start = StudyProgress::Clock::time_point{};
    StudyProgress progress(out, 1000, start);
    progress.update(500, start + 400ms);
    // Still just inside the quiet start, which is over at 1000 ms in the next test.
    progress.update(1000, start + 999ms);
    // No line was ever shown, so finish() has none to complete and writes not even a line end.
    progress.finish(1000);
    EXPECT_EQ(out.str(), "");
}

TEST(StudyProgress, RewritesInPlaceAtMostFourTimesASecondAndEndsTheLine)
{
    std::ostringstream out;
    const auto start = StudyProgress::Clock::time_point{};
    StudyProgress progress(out, 500000, start);
    progress.update(100000, start + 1000ms);
    progress.update(110000, start + 1100ms); // too soon after the last
    // The wait counts from the last line written, at 1000 ms, not from the skipped update: 250 ms
    // is just enough.
    progress.update(120000, start + 1250ms);
    // finish() takes no time and does not wait: once a line is showing, it writes the final count
    // and ends the line.
    progress.finish(500000);
    EXPECT_EQ(out.str(), "\rdravelin-calc: 100000 of 500000 designs"
                         "\rdravelin-calc: 120000 of 500000 designs"
                         "\rdravelin-calc: 500000 of 500000 designs\n");
}

TEST(StudyProgress, AShorterQuietStartShowsTheLineSooner)
{
    std::ostringstream out;
    const auto start = StudyProgress::Clock::time_point{};
    // With a quiet start of 0 ms even an update at the starting time itself is shown.
    StudyProgress progress(out, 300, start, 0ms);
    progress.update(256, start);
    progress.finish(300);
    EXPECT_EQ(out.str(), "\rdravelin-calc: 256 of 300 designs"
                         "\rdravelin-calc: 300 of 300 designs\n");
}

} // namespace
