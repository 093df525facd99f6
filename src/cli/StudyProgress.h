#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace dravelin::cli {

// The progress line of a long study on a terminal:
//   dravelin-calc: 120000 of 500000 designs
// rewritten in place with a carriage return. It stays away for a study that
// ends within its quiet start (a second), is rewritten at most four times a
// second, and once shown it ends with the final count and a line feed.
class StudyProgress {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kQuietStart = std::chrono::seconds(1);

    StudyProgress(std::ostream& out, std::uint64_t total, Clock::time_point start = Clock::now(),
                  Clock::duration quietStart = kQuietStart)
        : out_(out)
        , total_(total)
        , start_(start)
        , quietStart_(quietStart)
    {
    }

    // `written` designs are out; `now` is when.
    void update(std::uint64_t written, Clock::time_point now = Clock::now());
    // Ends a line that was shown with the last count; nothing otherwise.
    void finish(std::uint64_t written);

  private:
    void show(std::uint64_t written);

    std::ostream& out_;
    std::uint64_t total_;
    Clock::time_point start_;
    Clock::duration quietStart_;
    Clock::time_point shownAt_{};
    bool shown_ = false;
};

} // namespace dravelin::cli
