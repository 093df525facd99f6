#pragma once

#include "core/check/CheckConstants.h"
#include "core/check/DesignCheckInputs.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/CY.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"
#include "core/report/ChartTexts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dravelin {

// The design report of one complete design, as plain UTF-8 texts and the
// curves' values: everything the report says, its section headings and the
// header rows of its tables included, with no word about pages, fonts or
// Qt. The results window's "Save report…" and "Print…" and
// `dravelin-calc --report` make it with makeDesignReport() from the same
// design, inputs and number text, so the three carry the same text; the
// windows' report pages lay it out and paint it.
//
// Every number is a text formed where the rest of the system forms it: the
// fields as the results window shows them (the Design's display texts), the
// inputs as typed, the check's figures with checkNumberText at the decimals
// of the check window, all under the session's separators. The charts alone
// carry values, which a chart draws as they are.
struct DesignReport {
    // One row of a table: a caption and the cells beside it.
    struct Row {
        std::string field; // the field's control name ("LBP"), empty for a row that is no field
        std::string caption;
        std::vector<std::string> cells;
    };

    // A table under its header row ("Field", "Caption", "Shown value").
    struct Table {
        Row header;
        std::vector<Row> rows;
    };

    struct Chart {
        ChartTexts texts; // title and axis titles of the chart window it stands for
        std::array<CY, Curve::Points> values{};
        std::string note; // a line under the chart, or empty
    };

    // A note of the check; a warning about the design (not a comparison)
    // opens with "Warning: " and stands out.
    struct Note {
        std::string text;
        bool warning = false;
    };

    // The heave at the site, when the check has a scatter diagram.
    struct Site {
        std::string heading;  // "Site"
        std::string settings; // the diagram's sea states, gamma, heave limit and design life, one sentence
        Table table;          // quantity; ballast, loaded, unit
    };

    struct Check {
        std::string sea;          // the sea as the check sees it, one sentence
        Table table;              // quantity; ballast, loaded, unit
        std::string notesHeading; // "Notes", over the notes
        std::vector<Note> notes;
        std::string error; // "The check stopped: ...", with no table

        // Stability and the hull girder: the rule's figures (quantity; value,
        // unit), or none and a line saying why, then the notes of stability,
        // roll, pitch and strength.
        std::string strengthHeading; // "Stability and strength"
        Table strength;
        std::string noStrength; // "No rule check: ...", where the rule does not apply
        std::vector<Note> hullNotes;

        std::optional<Site> site;
    };

    // The sections in their order, each under its heading ("Inputs").
    struct Headings {
        std::string inputs;
        std::string fields;
        std::string charts; // over the charts, when there are any
        std::string check;
        std::string model;
    };

    // The title block.
    std::string heading;       // "Dravelin design report"
    std::string arrangement;   // the results window's title: "Cubic 40", "Form4", "Cubic 60"
    std::string computed;      // "Design computed " and the date and time, as the caller words them
    std::string version;       // "Dravelin 0.1.0"
    std::string documentTitle; // the PDF's title: "Dravelin design report - Cubic 40"

    Headings headings;
    Table inputs;              // capacity, payload, wave height as typed
    Table fields;              // every field of the results window, top to bottom
    std::vector<Chart> charts; // spectrum, exciting force, heave in metres
    std::optional<Check> check;
    std::vector<std::string> model; // paragraphs on the model behind the figures

    // What every page's footer names besides its number: the design's inputs.
    std::string footer;

    // The number of a page in the footer: "Page 2 of 3".
    static std::string pageText(std::size_t page, std::size_t pages);
};

// The report of `design`, a complete load of its variant on `inputs` read
// with `numbers`. The spectrum is computed again from the wave height and
// the check made at `dampingRatio`, so the report stands on its own,
// whichever windows are open. `computed` is the date and time to state, and
// `version` the program's version ("0.1.0").
//
// The fields: the variant's description with the cubic number, the ballast
// caption with BC1, "And" with BC2, then the twelve result rows, each caption
// as the window shows it with its blanks collapsed (plainCaption()) and its
// unit as the caption carries it.
//
// `checkChoices` are the check's sea, site and KG (the textbook sea of Hs,
// no site and the estimated KG unless set): with a peak period the check's
// sentence names the sea state, and with a scatter diagram the check gains
// its "Site" part.
DesignReport makeDesignReport(const Design& design, const DesignInputs& inputs, const NumberText& numbers,
                              const std::string& computed, const std::string& version,
                              double dampingRatio = check::kDefaultDampingRatio,
                              const check::CheckChoices& checkChoices = {});

} // namespace dravelin
