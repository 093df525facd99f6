#pragma once

// Marks a loop of IEEE arithmetic to be built twice, for AVX2 and for the
// baseline, the processor's kind picking one when the program loads. Only
// the width changes: AVX2 alone brings no fused multiply-add, so every lane
// rounds each product and sum as SSE2 does and the results are the same
// doubles on either.
//
// The pick is an indirect function of the C library (ifunc), which a static
// link, another C library or another processor may not have, so the build
// marks the loops only where a program built that way linked, loaded and
// answered at configure time (DRAVELIN_WIDE_LOOP_CLONES, from
// cmake/PlatformChecks.cmake); elsewhere the mark is empty and the loop is
// one plain function.
#if defined(DRAVELIN_WIDE_LOOP_CLONES) && DRAVELIN_WIDE_LOOP_CLONES
#define DRAVELIN_WIDE_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define DRAVELIN_WIDE_LOOP
#endif
