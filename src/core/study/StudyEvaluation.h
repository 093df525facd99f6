#pragma once

#include "core/check/DesignCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/study/StudyPlan.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// The limits a design of a study breaks, as its check finds them: a loaded
// draft beyond the hull's maximum design draught, no freeboard left, a
// heave natural period within a fifth of the sea's peak period (the hull
// would sit on the sea's resonance), or a hull girder whose estimated steel
// does not carry the rule's moment (utilisation above 1). Bits of the limits
// per design below.
enum StudyLimit : std::uint8_t {
    kLoadedDraftBeyondMax = 1U << 0U,
    kNoFreeboard = 1U << 1U,
    kPeriodNearPeak = 1U << 2U,
    kGirderOverUtilised = 1U << 3U,
};

// The StudyLimit bits `result` breaks.
[[nodiscard]] std::uint8_t studyLimitsOf(const check::DesignCheckResult& result);

// Every design of one arrangement, held as numbers: a study of a million
// rows is a few doubles a row, and every text a window shows is made from
// them when it is shown. The CSV is not kept; studyCsv() writes it again.
struct ArrangementStudy {
    const ArrangementRow* arrangementRow = nullptr;
    // Each plotted quantity's value per design (the value of its shown
    // text), NaN where the design or its check stopped.
    std::array<std::vector<double>, 2> values;
    // Per design, 0 for a complete row or 1 + the index of what stopped it
    // in `messages` ("Division by zero at the steel weight", "The check
    // stopped: ..."); a study repeats few messages, so each is kept once.
    std::vector<std::uint32_t> stopped;
    std::vector<std::string> messages;
    // Per design, the StudyLimit bits its check breaks; empty for a study
    // that ran no check.
    std::vector<std::uint8_t> limits;

    std::optional<double> value(std::size_t quantity, std::uint64_t design) const;
    // What stopped design `design`, empty for a complete one.
    std::string_view error(std::uint64_t design) const;
    std::uint8_t limitsOf(std::uint64_t design) const { return limits.empty() ? 0 : limits[design]; }
};

struct StudyResult {
    StudyPlan plan;
    std::vector<double> xs;                     // the varied input's value per design
    std::vector<double> curveValues;            // the carpet's input per curve; empty without a carpet
    std::vector<ArrangementStudy> arrangements; // in the plan's order

    std::uint64_t designs() const noexcept { return xs.size(); }
    std::uint64_t rows() const noexcept { return xs.size() * arrangements.size(); }
};

// The most rows of a study whose check is run for its limits alone, where
// no plotted quantity comes from it: the check costs about as much again as
// the design, which a study of this size bears without being noticed.
inline constexpr std::uint64_t kMostRowsCheckedForLimits = 20'000;

// Whether `plan`'s rows run the check: wherever a plotted quantity comes
// from it, and for the limits of a study of at most
// kMostRowsCheckedForLimits rows.
bool studyRunsCheck(const StudyPlan& plan) noexcept;

// Evaluates a whole plan on `threads` workers through the core's StudyRows,
// one arrangement after the other, the check run where studyRunsCheck
// says. `done` (if given) counts the rows finished, for a
// progress bar. Returns nothing once `cancel` is set: the workers stop
// within a design, and nothing of the study is kept. Plain C++, safe to run
// on any thread.
[[nodiscard]] std::optional<StudyResult> evaluateStudy(const StudyPlan& plan, const NumberText& numbers,
                                                       unsigned threads, const std::atomic<bool>& cancel,
                                                       std::atomic<std::uint64_t>* done = nullptr);

// The CSV of arrangement `variant` of `plan`: the bytes dravelin-calc writes
// for the same texts and arrangement, with its --check columns (at the
// check's default damping) when a plotted quantity comes from the check, so
// that the file holds every figure the table shows. Written again from the
// rows, on `threads` workers; empty once `cancel` is set.
[[nodiscard]] std::string studyCsv(const StudyPlan& plan, const ArrangementRow& variant, const NumberText& numbers,
                                   unsigned threads, const std::atomic<bool>& cancel);

// The shown text of a plotted quantity's value, as the results window or
// the check window shows it.
[[nodiscard]] std::string studyValueText(const StudyQuantity& quantity, double value, const NumberText& numbers);

} // namespace dravelin
