# The two platform features the check's loops use where they are there, each
# proven at configure time by a program built (and, where the build runs on
# its own machine, run) with the flags of this build, so that a static link,
# another C library or another processor falls back to the portable form
# instead of failing at link time or at load:
#
#   DRAVELIN_HAVE_GLIBC_EXP        e^x from the exponential behind glibc's
#                                  errno wrapper, __exp_finite@GLIBC_2.15; the
#                                  same doubles as std::exp, without the
#                                  wrapper's test (core/numeric/internal/
#                                  Exponential.cpp). Otherwise std::exp.
#   DRAVELIN_HAVE_TARGET_CLONES    a loop built for AVX2 and for the baseline,
#                                  one picked when the program loads through
#                                  an indirect function of the C library
#                                  (ifunc) (core/numeric/internal/WideLoop.h).
#                                  Otherwise one plain function.
#
# DRAVELIN_GLIBC_EXP and DRAVELIN_TARGET_CLONES switch either off; neither
# changes a result, only the time a check takes.

include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)

option(DRAVELIN_GLIBC_EXP "Use glibc's exponential behind its errno wrapper where it links" ON)
option(DRAVELIN_TARGET_CLONES "Build the wide loops for AVX2 beside the baseline where ifunc works" ON)

# A program that proves a feature: run where the build runs on its own
# machine (it must load and give the right answer), else linked only.
function(_dravelin_check_feature source result)
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    check_cxx_source_compiles("${source}" ${result})
  else()
    check_cxx_source_runs("${source}" ${result})
  endif()
endfunction()

if(DRAVELIN_GLIBC_EXP)
  # The versioned symbol must link and give std::exp's doubles, the ends of
  # the range included (an overflow to infinity, an underflow to zero).
  _dravelin_check_feature([=[
#include <cmath>
extern "C" double probeExponential(double) noexcept;
__asm__(".symver probeExponential, __exp_finite@GLIBC_2.15");
int main()
{
    volatile double xs[] = {0.0, 1.0, -2.5, -745.2, 710.0, -1e-300};
    for (double x : xs)
        if (probeExponential(x) != std::exp(x))
            return 1;
    return 0;
}
]=] DRAVELIN_HAVE_GLIBC_EXP)
else()
  set(DRAVELIN_HAVE_GLIBC_EXP OFF)
endif()

if(DRAVELIN_TARGET_CLONES)
  # An indirect function of our own, its resolver run by the loader, and a
  # function built twice for the processor's kind, which the compiler
  # dispatches the same way: both must link, load and answer.
  _dravelin_check_feature([=[
extern "C" {
int probeAnswer() { return 42; }
typedef int ProbeFunction();
ProbeFunction* probeResolver() { return probeAnswer; }
int probeIndirect() __attribute__((ifunc("probeResolver")));
}
__attribute__((target_clones("avx2", "default"))) double probeTwice(double x) { return 2 * x; }
int main()
{
    volatile double x = 21.0;
    return probeIndirect() == 42 && probeTwice(x) == 42.0 ? 0 : 1;
}
]=] DRAVELIN_HAVE_TARGET_CLONES)
else()
  set(DRAVELIN_HAVE_TARGET_CLONES OFF)
endif()

if(DRAVELIN_HAVE_GLIBC_EXP)
  message(STATUS "The check's exponential: glibc's behind its errno wrapper")
else()
  message(STATUS "The check's exponential: std::exp")
endif()
if(DRAVELIN_HAVE_TARGET_CLONES)
  message(STATUS "The check's wide loops: built for AVX2 and the baseline, picked at load")
else()
  message(STATUS "The check's wide loops: one plain function")
endif()
