#pragma once

#include <atomic>

namespace dravelin::check {

// A stop for the check's long loops. A check at a site of thousands of sea
// states costs a third of a second and more; a study that is stopped (Ctrl+C,
// Cancel) should not wait for it. The study's engine puts its stop on each
// of its worker threads, and the site's loop over the diagram looks at it
// once a row of sea states: raised, the check ends by throwing CheckStopped,
// which is no arithmetic error and so no outcome of the design, and which
// the engine takes as the stop it is. Without a stop on the thread (a check
// window's check, a single design), the loop runs to its end, and a check
// that is not stopped gives the same figures either way.
struct CheckStopped {};

namespace detail {
inline thread_local const std::atomic<bool>* threadStop = nullptr;
} // namespace detail

// For the life of this object, the checks run on this thread look at `stop`.
class CheckStopScope {
  public:
    explicit CheckStopScope(const std::atomic<bool>* stop) noexcept
        : previous_(detail::threadStop)
    {
        detail::threadStop = stop;
    }
    ~CheckStopScope() { detail::threadStop = previous_; }
    CheckStopScope(const CheckStopScope&) = delete;
    CheckStopScope& operator=(const CheckStopScope&) = delete;

  private:
    const std::atomic<bool>* previous_;
};

// Throws CheckStopped once this thread's stop is raised.
inline void throwIfStopped()
{
    const std::atomic<bool>* stop = detail::threadStop;
    if (stop != nullptr && stop->load(std::memory_order_relaxed))
        throw CheckStopped{};
}

} // namespace dravelin::check
