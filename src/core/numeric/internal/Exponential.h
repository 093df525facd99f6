#pragma once

#include <cmath>

// e^x for the loops that make thousands of exponentials a design (the
// check's decay over the draft at every grid point), the very double that
// std::exp gives.
//
// glibc's exp is a wrapper: it calls the library's exponential and then
// tests the result to set errno on an overflow or underflow. That test
// costs about as much again as the exponential itself. The loops read no
// errno (a term that overflows shows as an infinite sum, which the check
// tests), so on glibc they call the exponential behind the wrapper, which
// glibc exports, for the programs linked before 2.31, as __exp_finite: the
// same function (the processor picks its build, as for exp), so the same
// double for every argument. Elsewhere this is std::exp.
namespace dravelin {

#if defined(__GLIBC__) && defined(__x86_64__)
extern "C" double exponentialBehindTheWrapper(double) noexcept;
__asm__(".symver exponentialBehindTheWrapper, __exp_finite@GLIBC_2.15");

inline double exponential(double x) noexcept
{
    return exponentialBehindTheWrapper(x);
}
#else
inline double exponential(double x) noexcept
{
    return std::exp(x);
}
#endif

} // namespace dravelin
