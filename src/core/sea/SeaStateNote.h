#pragma once

#include "core/numeric/NumberText.h"

#include <cstdint>
#include <span>
#include <string>

namespace dravelin {

// The share of a Pierson-Moskowitz sea's energy that lies between two
// frequencies (rad/s), from the closed form of the charted spectrum
// S(w) = A w^-5 exp(-B w^-4) with B = 0.032 (g / Hs)^2: its integral from w1
// to w2 is A / (4 B) (exp(-B / w2^4) - exp(-B / w1^4)), and A / (4 B) is the
// whole sea. 0 for a height of 0.
double seaEnergyShare(double waveHeight, double fromFrequency, double toFrequency);

// The note beside a charted spectrum: the wave height and the peak that its
// own points stand for, as a check on the sea state the user typed.
//
// A small sea has most of its energy above the charted band (Hs 1 m peaks
// near 1.25 rad/s and holds only about half its energy below 1.5 rad/s), so
// the points give back much less than the typed height. Where the band holds
// less than 99 % of the sea, the note says so instead of presenting the
// smaller figure as the sea's height:
//   "Hs from spectrum 10.03 m, peak 0.395 rad/s"
//   "Hs from the charted band 0.74 m: the band 0.005-1.5 rad/s holds 54 % of
//    this sea's energy, peak 1.250 rad/s"   (an en dash between the bounds)
// `values[i]` is the point at (i + 1) * 0.005 rad/s; `waveHeight` the whole
// metres the spectrum was computed for, or 0 where it is not known (the note
// then speaks of the points alone).
std::string seaStateNote(std::span<const double> values, std::int32_t waveHeight, const NumberText& numbers);

} // namespace dravelin
