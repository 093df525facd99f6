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
        // What the chart shows in true units, a line above its note:
        // "Heave exciting force (kN) over the wave frequency ω (rad/s)".
        std::string caption;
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
        // With the motions: each limit, its value and its own operability
        // in both conditions, then every limit together (see
        // siteLimitsTable); and each point's long-term vertical
        // acceleration (quantity; ballast, loaded, unit). Empty rows without.
        Table limits;
        Table longTermAccelerations;
    };

    // The motions beside heave and pitch: the choices they were worked out
    // with, roll (its chart painted from the check of `checkInputs`, with
    // why a condition shows none) and the points on the hull.
    struct Motions {
        std::string heading;       // "Motions"
        std::string choices;       // heading, damping, roll damping and radius, the points (motionChoicesSentence)
        std::string dampingCaveat; // what the radiation damping is not, where it is chosen; else empty
        std::string rollCaveat;    // what decides roll
        std::string rollHeading;   // "Roll"
        std::string rollNote;      // why there is no roll, or empty
        std::string pointsHeading; // "Points on the hull"
        Table points;              // see pointsTable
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

        // Intact stability, after the figures above: the tank inputs in
        // force, each condition's fluid figures, the GZ chart (painted from
        // the check of `checkInputs`) and the criteria, each value marked
        // met or not met; then why a condition has no curve, and the
        // assumptions (see StabilityTables).
        std::string intactHeading; // "Intact stability"
        std::string tanks;
        Table intactFigures;
        Table criteria;
        std::vector<std::string> intactNotes;

        Motions motions;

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
    std::string arrangement;   // the arrangement's name: "Cubic 40", "Cubic 50", "Cubic 60"
    std::string computed;      // "Design computed " and the date and time, as the caller words them
    std::string version;       // "Dravelin 0.1.0"
    std::string documentTitle; // the PDF's title: "Dravelin design report - Cubic 40"
    // "Project Hull A · Author J. Smith · Revision B", or empty: the
    // particulars the user gave for the session (withParticulars()).
    std::string particulars;

    Headings headings;
    Table inputs;              // capacity, payload, wave height as typed
    Table fields;              // every field of the results window, top to bottom
    std::vector<Chart> charts; // spectrum, exciting force, heave in metres
    std::optional<Check> check;
    // The inputs the check was made from, at its damping ratio, for the
    // check's chart; none when the design has no check.
    std::optional<check::DesignCheckInputs> checkInputs;
    std::vector<std::string> model; // paragraphs on the model behind the figures

    // What every page's footer names besides its number: the design's inputs.
    std::string footer;

    // The number of a page in the footer: "Page 2 of 3".
    static std::string pageText(std::size_t page, std::size_t pages);
};

// What the user says about the report, once a session: all optional.
struct ReportParticulars {
    std::string project;
    std::string author;
    std::string revision;

    bool empty() const { return project.empty() && author.empty() && revision.empty(); }
};

// `report` with `particulars` in its title block and in every page's footer,
// those given only: blanks around each are dropped, and one given as blanks
// only counts as not given.
DesignReport withParticulars(DesignReport report, const ReportParticulars& particulars);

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
