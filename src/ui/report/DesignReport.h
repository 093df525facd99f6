#pragma once

#include "core/check/CheckConstants.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"
#include "ui/charts/ChartTexts.h"

#include <optional>
#include <string>
#include <vector>

namespace dravelin {

// The design report of one complete design, as plain UTF-8 texts and
// curves: what the report says, with no word about pages, fonts or Qt. The
// results window's "Save report…" and "Print…" and `dravelin-calc --report`
// make it with makeDesignReport() from the same design, inputs and number
// text, so the three carry the same text; ReportPages lays it out.
//
// Every number is a text formed where the rest of the system forms it: the
// fields as the results window shows them (the Design's display texts), the
// inputs as typed, the check's figures with checkNumberText at the decimals
// of the check window, all under the session's separators.
struct DesignReport {
    // One row of a table: a caption and the cells beside it.
    struct Row {
        std::string field; // the field's control name ("LBP"), empty for a row that is no field
        std::string caption;
        std::vector<std::string> cells;
    };

    struct Chart {
        ChartTexts texts; // title and axis titles of the chart window it stands for
        Curve curve;
        std::string note; // a line under the chart, or empty
    };

    struct Check {
        std::string sea;        // the sea as the check sees it, one sentence
        std::vector<Row> table; // quantity; ballast, loaded, unit
        std::vector<std::string> notes;
        std::vector<bool> warnings; // per note: a warning about the design, not a comparison
        std::string error;          // "The check stopped: ...", with no table
    };

    // The title block.
    std::string heading;     // "Dravelin design report"
    std::string arrangement; // the results window's title: "Cubic 40", "Form4", "Cubic 60"
    std::string computed;    // the date and time the design was computed, as the caller words it
    std::string version;     // "Dravelin 0.1.0"

    std::vector<Row> inputs;   // capacity, payload, wave height as typed
    std::vector<Row> fields;   // every field of the results window, top to bottom
    std::vector<Chart> charts; // spectrum, exciting force, heave in metres
    std::optional<Check> check;
    std::vector<std::string> model; // paragraphs on the model behind the figures

    // What every page's footer names besides its number: the design's inputs.
    std::string footer;
};

// The report of `design`, a complete load of its variant on `inputs` read
// with `numbers`. The spectrum is computed again from the wave height and
// the check made at `dampingRatio`, so the report stands on its own,
// whichever windows are open. `computed` is the date and time to state, and
// `version` the program's version ("0.1.0").
//
// The fields: the variant's description with the cubic number, the ballast
// caption with BC1, "And" with BC2, then the twelve result rows, each caption
// as the window shows it with its blanks collapsed (CopiedTable) and its
// unit as the caption carries it.
DesignReport makeDesignReport(const Design& design, const DesignInputs& inputs, const NumberText& numbers,
                              const std::string& computed, const std::string& version,
                              double dampingRatio = check::kDefaultDampingRatio);

} // namespace dravelin
