#include "cli/StudyInterruption.h"

#include <signal.h>

namespace dravelin::cli {

namespace {

// A lock-free atomic is safe to store from a signal handler.
std::atomic<bool> stopRaised{false};
volatile sig_atomic_t caught = 0;

constexpr int kStoppingSignals[] = {SIGINT, SIGTERM};
struct sigaction previous[2];

void raiseStop(int signal)
{
    caught = signal;
    stopRaised.store(true, std::memory_order_relaxed);
}

} // namespace

static_assert(std::atomic<bool>::is_always_lock_free);

StudyInterruption::StudyInterruption()
{
    stopRaised = false;
    caught = 0;
    struct sigaction handler {};
    handler.sa_handler = raiseStop;
    sigemptyset(&handler.sa_mask);
    // A write to a pipe that the signal interrupts goes on: the rows are
    // cut at a whole block, never by a write that fails half done.
    handler.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) {
        sigaction(kStoppingSignals[i], nullptr, &previous[i]);
        // A signal the program was started ignoring (a study run in the
        // background of a script, under nohup) stays ignored.
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(kStoppingSignals[i], &handler, nullptr);
    }
}

StudyInterruption::~StudyInterruption()
{
    for (int i = 0; i < 2; ++i)
        sigaction(kStoppingSignals[i], &previous[i], nullptr);
}

const std::atomic<bool>& StudyInterruption::stop() noexcept
{
    return stopRaised;
}

int StudyInterruption::signal() const noexcept
{
    return caught;
}

void StudyInterruption::raiseAgain() const
{
    const int signal = caught;
    if (signal == 0)
        return;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

} // namespace dravelin::cli
