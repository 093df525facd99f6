/*
 * Gathers one computed design into a DesignReport value of texts and curves. makeDesignReport()
 * drives it: title texts, typed inputs, result rows, charts, the check and the paragraphs on the
 * model are filled in that order. The small helpers turn views, display fields and curves into the
 * forms the report stores, and checkSection() words the outcome of the design check. A chart or
 * check that cannot be had is left out, so a reader of the report tests for its presence, while a
 * check that was tried and stopped is kept as an error text.
 */
#include "ui/report/DesignReport.h"

#include "core/check/CheckQuantities.h"

#include "core/check/CheckNumberText.h"
#include "core/check/DesignCheck.h"
#include "core/hull/ResultCaptions.h"
#include "core/sea/SeaStateNote.h"
#include "core/sea/WaveSpectrum.h"
#include "ui/charts/ChartWindowLayout.h"
#include "ui/common/CopiedTable.h"
#include "ui/results/ResultsWindowLayout.h"

#include <array>

namespace dravelin {

namespace {

std::string text(std::string_view view)
{
    return std::string(view);
}

// A field the design does not hold gives an empty text, so its row still stands in the table with
// a blank cell and the order of the rows does not shift.
std::string shownText(const Design& design, ResultField field)
{
    const ShownField* shown = design.field(field);
    return shown ? shown->text : std::string();
}

std::string trimmed(const std::string& typed)
{
    return CopiedTable::plainCaption(typed);
}

// The check's section, in the words, units and decimals of the check window
// (check::checkFigures()), so that the report reads like the window.
DesignReport::Check checkSection(const check::DesignCheckOutcome& outcome, const DesignInputs& inputs,
                                 double dampingRatio, const Separators& separators)
{
    // An outcome carries either a result or an error. Without a result the error is dereferenced
    // at once, so it must be set then.
    DesignReport::Check section;
    const auto number = [&](double value, int decimals) { return check::checkNumberText(value, decimals, separators); };
    if (!outcome.result) {
        // An error titled "Overflow" raised at "draft" would read "The check stopped: Overflow
        // while computing draft."; with no place given, the middle part falls away.
        std::string message = text(errorKindTitle(outcome.error->kind()));
        if (!outcome.error->at().empty())
            message += " while computing " + outcome.error->at();
        section.error = "The check stopped: " + message + ". The design and its figures are as computed.";
        return section;
    }
    const check::DesignCheckResult& result = *outcome.result;
    // The wave height stands here twice, as typed text and as the figure recovered from the
    // spectrum, which lets a reader compare the two.
    section.sea = "Sea (Hs " + trimmed(inputs.waveHeight) + " m as typed): Hs from the check's spectrum " +
                  number(result.sea.hsFromSpectrum, 2) + " m, peak frequency " + number(result.sea.peakFrequency, 3) +
                  " rad/s, peak period " + number(result.sea.peakPeriod, 2) + " s; heave damping " +
                  number(dampingRatio, 3) + " of critical.";
    section.table.push_back({{}, "Quantity", {"Ballast", "Loaded", "Unit"}});
    // Both loading conditions go through the same row.value with the same decimals, so a quantity
    // added to checkFigures() appears here without a change to this loop.
    for (const check::CheckQuantity& row : check::checkFigures())
        section.table.push_back({{},
                                 row.quantity,
                                 {number(row.value(result.ballast), row.decimals),
                                  number(row.value(result.loaded), row.decimals), row.unit}});
    section.notes = result.notes;
    // warnings runs parallel to notes: entry i speaks of note i. Whether a note warns is decided
    // from its position and the total, not from its words, so the notes must keep their order and
    // number up to here.
    for (std::size_t i = 0; i < result.notes.size(); ++i)
        section.warnings.push_back(check::isWarningNote(i, result.notes.size()));
    return section;
}

std::vector<double> spectrumValues(const Curve& curve)
{
    std::vector<double> values;
    values.reserve(curve.values.size());
    for (const CY& value : curve.values)
        values.push_back(value.toDouble());
    return values;
}

} // namespace

// Needs a design whose variant is set, since it is dereferenced first; its force and heave curves
// may be missing. The report takes copies of the texts and curves.
DesignReport makeDesignReport(const Design& design, const DesignInputs& inputs, const NumberText& numbers,
                              const std::string& computed, const std::string& version, double dampingRatio)
{
    const DesignVariant& variant = *design.variant;
    DesignReport report;
    report.heading = "Dravelin design report";
    report.arrangement = text(resultsWindowLayout(variant).title);
    report.computed = computed;
    report.version = "Dravelin " + version;

    const std::string capacity = trimmed(inputs.capacity);
    const std::string payload = trimmed(inputs.payload);
    const std::string waveHeight = trimmed(inputs.waveHeight);
    report.inputs = {
        {"OSC", "Capacity (1000 bbls)", {capacity}},
        {"Pay", "Payload (tonnes)", {payload}},
        {"Hs", "Wave height Hs (m)", {waveHeight}},
    };
    // For a "Cubic 40" design typed as 2000, 30000 and 5 this gives "Cubic 40: capacity 2000 (1000
    // bbls), payload 30000 t, Hs 5 m".
    report.footer = report.arrangement + ": capacity " + capacity + " (1000 bbls), payload " + payload + " t, Hs " +
                    waveHeight + " m";

    // The rows of the results window, top to bottom; BC2 has "And" for its
    // caption, so the ballast range takes two rows.
    const auto name = [&](ResultField field) { return text(resultFieldName(field, variant)); };
    report.fields.push_back({name(ResultField::CubicNumber),
                             CopiedTable::plainCaption(variant.description),
                             {shownText(design, ResultField::CubicNumber)}});
    report.fields.push_back({name(ResultField::LowerBallastCapacity),
                             CopiedTable::plainCaption(kBallastCaption),
                             {shownText(design, ResultField::LowerBallastCapacity)}});
    report.fields.push_back({name(ResultField::UpperBallastCapacity),
                             CopiedTable::plainCaption(kBallastAndCaption),
                             {shownText(design, ResultField::UpperBallastCapacity)}});
    // The order of resultCaptions() is the order of the remaining rows, so that list decides both
    // which fields appear and where.
    for (const ResultCaption& row : resultCaptions(variant))
        report.fields.push_back(
            {name(row.field), CopiedTable::plainCaption(row.caption), {shownText(design, row.field)}});

    // If the typed wave height yields no curve, the report has no spectrum chart and records no
    // error for it.
    const SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers);
    if (spectrum.curve) {
        // The note is worked out from plain doubles and from the wave height as
        // computeWaveSpectrum() read it, not from the typed text.
        const std::vector<double> values = spectrumValues(*spectrum.curve);
        report.charts.push_back(
            {spectrumChartLayout().texts, *spectrum.curve, seaStateNote(values, spectrum.waveHeight, numbers)});
    }
    if (design.force)
        report.charts.push_back({excitingForceChartLayout().texts, *design.force, {}});
    if (design.heave)
        report.charts.push_back({heaveChartLayout().texts, *design.heave, {}});

    // No outcome leaves report.check empty. That differs from an outcome with an error, which
    // becomes a section saying why the check stopped.
    if (const auto outcome = check::checkDesign(design, inputs, numbers, dampingRatio))
        report.check = checkSection(*outcome, inputs, dampingRatio, numbers.separators());

    // Adjacent literals join, so a comma ends a paragraph. Figures such as 0.1383 t and the 300
    // frequencies (300 steps of 0.005 reach 1.5 rad/s) are written out by hand and do not follow a
    // change of constants elsewhere.
    report.model = {
        "The figures of this report follow Dravelin's empirical model for the preliminary design of an FPSO hull: "
        "fixed formulas and constants of the arrangement, computed in a decimal number model of four decimals and "
        "shown at two. They size a hull for early design and are no substitute for class rules or a detailed "
        "analysis.",
        "The fields show the model's own quantities under its own labels. The heave natural period is in seconds. "
        "The natural frequencies, labelled rad/sec, are stiffness-to-mass ratios over the freeboard and are not "
        "square-rooted; the loaded draft counts the cargo at 0.1383 t per thousand barrels and so lies below the "
        "lightship draft. The charts run over 300 wave frequencies, 0.005 to 1.5 rad/s.",
        "The design check works the shown design through again with consistent hydrostatics and a linear heave "
        "response in the typed sea. It is an estimate for orders of magnitude and resonance, not a "
        "radiation-diffraction analysis or model tests.",
        "Every formula, its units, where each value is rounded and the simplifications of the model are documented "
        "in \"The Dravelin design model\" (docs/model.md in Dravelin's sources).",
    };
    return report;
}

} // namespace dravelin
