#pragma once

namespace dravelin {

namespace internal {
// The function exponential() calls: a constant the loader fills in with
// the library's other addresses, so it is set before any code of ours runs.
// A loop loads it once and calls the library's exponential itself, with no
// function of ours in between (one between measured a few per cent of a
// check).
using ExponentialFunction = double(double) noexcept;
extern ExponentialFunction* const exponentialFunction;
} // namespace internal

// e^x for the loops that make thousands of exponentials a design (the
// check's decay over the draft at every grid point, the textbook sea on the
// grid): the very double that std::exp gives, for every argument, NaN and
// the infinities included. The loops read no errno (a term that overflows
// shows as an infinite sum, which the check tests), so whether it is set is
// left to the library.
//
// Where the build proved it (cmake/PlatformChecks.cmake), this is the
// exponential behind glibc's errno wrapper, which costs about half as much
// as std::exp; elsewhere it is std::exp (see Exponential.cpp).
inline double exponential(double x) noexcept
{
    return internal::exponentialFunction(x);
}

} // namespace dravelin
