#pragma once

#include "cli/StudyAxis.h"
#include "hull/DesignVariant.h"
#include "numeric/NumberText.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::cli {

// A design study: one arrangement computed for every combination of the
// values of its three inputs, capacity outermost, then payload, then wave
// height, written as CSV.
//
// Each design is one press: the spectrum first, then the load. The spectrum
// depends on the wave height alone, so it is computed once for each wave
// height of the study, and a design whose spectrum fails carries that error,
// as a press would stop there before the hull is computed.
//
// Columns: capacity, payload, hs (the texts handed to the calculation), the
// shown text of every field in load order (the cubic number under the
// variant's own name, CN40, CN50 or CN60), then error_kind and error_at. A
// complete design leaves the two error columns empty; a design that stopped
// shows only its inputs and its error, so no half-computed design is read as
// a result.
class Study {
  public:
    // The most designs one study computes: ten million rows are a gigabyte of
    // CSV and some hours on one core.
    static constexpr std::uint64_t kMaxDesigns = 10'000'000;

    // `capacity`, `payload` and `waveHeight` together hold at most
    // kMaxDesigns combinations.
    Study(const DesignVariant& variant, StudyAxis capacity, StudyAxis payload, StudyAxis waveHeight,
          NumberText numbers);
    ~Study();

    // The number of combinations of three axes, or nothing beyond kMaxDesigns.
    static std::optional<std::uint64_t> countDesigns(const StudyAxis& capacity, const StudyAxis& payload,
                                                     const StudyAxis& waveHeight) noexcept;

    std::uint64_t designs() const noexcept { return designs_; }
    // "," or, where "," is the decimal separator, ";".
    char delimiter() const noexcept { return delimiter_; }

    // The header row, line feed included.
    std::string header() const;
    // The rows of designs [first, last), appended to `out`. Thread-safe.
    void appendRows(std::uint64_t first, std::uint64_t last, std::string& out) const;

    // Called by the thread that writes, after each block, with the number of
    // designs written so far.
    using Progress = std::function<void(std::uint64_t written)>;

    // Writes the header and every row to `out`, in order. `threads` workers
    // (at least one) compute blocks of consecutive designs, each into its
    // own buffer, and the blocks are written in design order, so the output
    // is the same for any number of threads. Returns false, having stopped
    // the workers, when `out` fails.
    bool run(std::ostream& out, unsigned threads, const Progress& progress = {}) const;

  private:
    struct Spectra;

    void appendRow(std::uint64_t design, Spectra& spectra, std::string& out) const;

    const DesignVariant& variant_;
    StudyAxis capacity_, payload_, waveHeight_;
    NumberText numbers_;
    std::uint64_t designs_;
    char delimiter_;
    std::vector<std::string_view> fieldColumns_;
    std::unique_ptr<Spectra> spectra_;
};

// The number of designs of three axes, in decimal: the product can exceed
// any machine integer, and a refusal should say how many were asked for.
std::string designCountText(const StudyAxis& capacity, const StudyAxis& payload, const StudyAxis& waveHeight);

} // namespace dravelin::cli
