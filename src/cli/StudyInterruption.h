#pragma once

#include <atomic>

namespace dravelin::cli {

// Ctrl+C (SIGINT) and SIGTERM while a study is written: instead of ending
// the program in the middle of a row, the signal raises a stop that the
// study's workers look at after each block of designs, so the rows already
// written are whole. Once the writing has ended, raiseAgain() ends the
// program by the same signal, as a shell and a script's `trap` expect of a
// program stopped by the user.
//
// One at a time: the handlers are the process's, installed for the life of
// this object and put back as they were when it goes.
class StudyInterruption {
  public:
    StudyInterruption();
    ~StudyInterruption();
    StudyInterruption(const StudyInterruption&) = delete;
    StudyInterruption& operator=(const StudyInterruption&) = delete;

    // Raised from the signal handler.
    static const std::atomic<bool>& stop() noexcept;
    // The signal that raised the stop, 0 for none.
    int signal() const noexcept;
    // Puts the signal's default action back and raises it: the program ends
    // as if it had not been caught. Returns only for no signal.
    void raiseAgain() const;
};

} // namespace dravelin::cli
