#pragma once

// Marks a loop of IEEE arithmetic to be built twice by g++ on x86-64, for
// AVX2 and for the baseline, the processor's kind picking one when the
// program loads. Only the width changes: AVX2 alone brings no fused
// multiply-add, so every lane rounds each product and sum as SSE2 does and
// the results are the same doubles on either. Elsewhere it marks nothing.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define DRAVELIN_WIDE_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define DRAVELIN_WIDE_LOOP
#endif
