#pragma once

#include "core/sea/ScatterDiagram.h"
#include "core/sea/SeaState.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace dravelin::check {

// The check's sea on its frequency grid: S at every point, in the grid's
// order. It depends on the sea alone, so the designs of a study in one sea
// share it: the textbook spectrum of one Hs costs 5000 exponentials, a
// JONSWAP sea state up to three times that, where one design's responses
// cost about as much again.
//
// The values are the very doubles the check's loop formed before it was
// shared: the textbook S = (A g^2) w^-5 exp(-(B / Hs^2) w^-4), each factor
// grouped as there, and JonswapSpectrum::at of the sea state.
using SpectrumOnGrid = std::vector<double>;

// S of the textbook spectrum of Hs, or of the sea state when one is given.
// Remembered for the last 64 seas asked for (any thread's; a sea is the
// same sea when its numbers are the same bit for bit), so a study's designs
// in one sea compute it once. Safe to call from several threads at once.
std::shared_ptr<const SpectrumOnGrid> spectrumOnGrid(double waveHeight, const std::optional<SeaState>& seaState);

// Every sea state of a scatter diagram at one gamma, on the grid: the Tp of
// each cell (converted where the diagram gives Tz) and its S, row by row
// then column by column, as siteCheck walks them. The occurrences play no
// part, so a study whose designs share a site computes them once.
struct SiteSpectra {
    std::vector<double> peakPeriods;     // a cell's Tp, s
    std::vector<SpectrumOnGrid> spectra; // a cell's S on the grid
};

// Remembered for the last site asked for. Each sea state holds 5000
// doubles (40 KB), so only a diagram of at most kMaxRememberedSiteStates sea
// states is kept (16 MB); for a larger one this gives nothing, and the
// caller forms each sea state's spectrum as it goes (seaStateSpectrum).
// Safe to call from several threads at once.
std::shared_ptr<const SiteSpectra> siteSpectra(const dravelin::ScatterDiagram& diagram, double peakedness);

inline constexpr std::size_t kMaxRememberedSiteStates = 400;

// The Tp of a diagram's column at gamma: the column's own, or converted from Tz.
double sitePeakPeriod(const dravelin::ScatterDiagram& diagram, std::size_t column, double peakedness) noexcept;

// S of one sea state on the grid, computed afresh.
SpectrumOnGrid seaStateSpectrum(const SeaState& seaState);

} // namespace dravelin::check
