#include "core/numeric/internal/Exponential.h"

#include <cmath>

// glibc's exp is a wrapper: it calls the library's exponential and then
// tests the result to set errno on an overflow or underflow. That test
// costs about as much again as the exponential itself. glibc exports the
// exponential behind the wrapper, for the programs linked before 2.31, as
// __exp_finite@GLIBC_2.15: the same function (the processor picks its
// build, as for exp), so the same double for every argument.
//
// The versioned symbol exists only in the shared library of glibc on
// x86-64, so the build binds to it only where a program that does so
// linked, loaded and gave std::exp's doubles at configure time
// (DRAVELIN_EXP_BEHIND_THE_WRAPPER); a static link, another C library or
// another processor takes std::exp. A .symver binds the references of its
// own file alone, which is why the binding is here and the loops reach it
// through internal::exponentialFunction.

namespace dravelin {

#if defined(DRAVELIN_EXP_BEHIND_THE_WRAPPER) && DRAVELIN_EXP_BEHIND_THE_WRAPPER

extern "C" double dravelinExponentialBehindTheWrapper(double) noexcept;
__asm__(".symver dravelinExponentialBehindTheWrapper, __exp_finite@GLIBC_2.15");

constinit internal::ExponentialFunction* const internal::exponentialFunction = &dravelinExponentialBehindTheWrapper;

#else

namespace {
double libraryExponential(double x) noexcept
{
    return std::exp(x);
}
} // namespace

constinit internal::ExponentialFunction* const internal::exponentialFunction = &libraryExponential;

#endif

} // namespace dravelin
