#pragma once

#include "core/hull/DesignVariant.h"
#include "core/hull/LoadSequence.h"
#include "core/study/StudyPlan.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dravelin {

// One design of one arrangement as the window shows it.
struct StudyPoint {
    DesignInputs inputs; // the texts handed to the calculation
    double x = 0.0;      // the varied input's value
    // What stopped the design ("Division by zero at the steel weight"), or
    // its check ("The check stopped: ..."); empty when the row is complete.
    std::string error;
    // Each plotted quantity's value and shown text; empty where the design
    // or its check stopped.
    std::array<std::optional<double>, 2> values;
    std::array<std::string, 2> texts;
};

// Every design of one arrangement, and the study's CSV for it: the bytes
// dravelin-calc writes for the same texts and arrangement.
struct ArrangementStudy {
    const DesignVariant* variant = nullptr;
    std::vector<StudyPoint> points; // in design order
    std::string csv;                // header included
};

struct StudyResult {
    StudyPlan plan;
    std::vector<ArrangementStudy> arrangements; // in the plan's order
};

// Evaluates a whole plan on `threads` workers through the core's StudyRows,
// one arrangement after the other. Each row is computed once: its CSV text
// and its point come from the same StudyRow. `done` (if given) counts the
// rows finished, for a progress bar. Returns nothing once `cancel` is set:
// the workers stop within a design, and nothing of the study is kept.
// Plain C++, safe to run on any thread.
[[nodiscard]] std::optional<StudyResult> evaluateStudy(const StudyPlan& plan, const NumberText& numbers,
                                                       unsigned threads, const std::atomic<bool>& cancel,
                                                       std::atomic<std::uint64_t>* done = nullptr);

} // namespace dravelin
