#include "core/report/DesignReport.h"

#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/check/DesignCheck.h"
#include "core/hull/DesignInputTable.h"
#include "core/hull/ResultCaptions.h"
#include "core/report/MotionTables.h"
#include "core/report/MotionTexts.h"
#include "core/report/StabilityTables.h"
#include "core/sea/SeaStateNote.h"
#include "core/sea/WaveSpectrum.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dravelin {

namespace {

// The conversion is spelled out because a std::string is not formed implicitly from a string_view.
// The result owns its characters, so the report does not depend on the storage behind the view.
std::string text(std::string_view view)
{
    return std::string(view);
}

// A field the design does not hold gives an empty text instead of an error, so its row stays in
// the table with a blank cell.
std::string shownText(const Design& design, ResultField field)
{
    const ShownField* shown = design.field(field);
    return shown ? shown->text : std::string();
}

// The check's table: one row per quantity of the check, in the words, units
// and decimals of the check window, so that the report reads like the window.
DesignReport::Table checkTable(const check::DesignCheckResult& result, const Separators& separators)
{
    // The inner braces are the header row: an empty field name, the caption, then the cells. Each
    // row added below must give its cells in this same order, ballast, loaded, unit, since nothing
    // ties a cell to its column but its position.
    DesignReport::Table table{{{}, "Quantity", {"Ballast", "Loaded", "Unit"}}, {}};
    for (const check::CheckQuantity& row : check::checkFigures())
        table.rows.push_back({{},
                              row.quantity,
                              {check::checkNumberText(row.value(result.ballast), row.decimals, separators),
                               check::checkNumberText(row.value(result.loaded), row.decimals, separators), row.unit}});
    return table;
}

// The hull girder's figures against the rule, one row each: quantity;
// value, unit.
DesignReport::Table strengthTable(const check::HullGirderCheck& strength, const Separators& separators)
{
    // One value column here, unlike the check's table, because these figures come from a single
    // result and not from one per loading condition.
    DesignReport::Table table{{{}, "Hull girder", {"Value", "Unit"}}, {}};
    for (const check::StrengthQuantity& row : check::strengthQuantities())
        table.rows.push_back(
            {{}, row.quantity, {check::checkNumberText(row.value(strength), row.decimals, separators), row.unit}});
    return table;
}

// The site: its settings in a sentence, then each condition's figures.
DesignReport::Site siteSection(const check::SiteCheck& site, const check::MotionLimits& limits,
                               const Separators& separators)
{
    const auto number = [&](const std::optional<double>& value, int decimals) {
        return check::checkNumberText(value, decimals, separators);
    };
    DesignReport::Site section;
    section.heading = "Site";
    section.settings = "Scatter diagram of " + std::to_string(site.occurringSeaStates) +
                       (site.occurringSeaStates == 1 ? " sea state" : " sea states") +
                       " that occur, periods given as " +
                       (site.periodKind == ScatterPeriod::ZeroCrossing ? "Tz" : "Tp") + "; gamma " +
                       number(site.settings.peakedness, 2) + ", heave limit " + number(site.settings.heaveLimit, 2) +
                       " m significant amplitude, design life " +
                       number(site.settings.years, check::designLifeDecimals(site.settings.years)) + " years." +
                       (site.ballast.operabilityByLimit.empty() ? " Heave only, head seas, linear response."
                                                                : " Heave, pitch, roll and the points at the check's "
                                                                  "headings, linear response.");
    section.table = {{{}, "Quantity", {"Ballast", "Loaded", "Unit"}}, {}};
    for (const check::SiteQuantity& row : check::siteQuantities())
        section.table.rows.push_back(
            {{},
             row.quantity,
             {number(row.value(site.ballast), row.decimals), number(row.value(site.loaded), row.decimals), row.unit}});
    section.limits = siteLimitsTable(site, limits, separators);
    section.longTermAccelerations = {{{}, "Long-term vertical acceleration", {"Ballast", "Loaded", "Unit"}}, {}};
    // A point without motion in one condition has no figure there.
    const auto valueAt = [&](const check::SiteCondition& condition, const std::string& point) {
        for (const check::SiteCondition::PointFigure& figure : condition.longTermAcceleration)
            if (figure.point == point)
                return number(figure.value, 2);
        return std::string();
    };
    std::vector<std::string> points;
    for (const check::SiteCondition* condition : {&site.ballast, &site.loaded})
        for (const check::SiteCondition::PointFigure& figure : condition->longTermAcceleration)
            if (std::find(points.begin(), points.end(), figure.point) == points.end())
                points.push_back(figure.point);
    for (const std::string& point : points)
        section.longTermAccelerations.rows.push_back(
            {{}, "At " + point, {valueAt(site.ballast, point), valueAt(site.loaded, point), "m/s\u00b2"}});
    return section;
}

// The check's section: the sea, the table, then the notes; or, for a check
// that stopped, why. `typedWaveHeight` is the wave height as typed.
DesignReport::Check reportCheckSection(const check::DesignCheckOutcome& outcome, const std::string& typedWaveHeight,
                                       double dampingRatio, const check::CheckChoices& choices,
                                       const Separators& separators)
{
    DesignReport::Check section;
    if (!outcome.result) {
        section.error =
            "The check stopped: " + describe(*outcome.error) + ". The design and its figures are as computed.";
        return section;
    }
    const check::DesignCheckResult& result = *outcome.result;
    const auto number = [&](double value, int decimals) { return check::checkNumberText(value, decimals, separators); };
    // A sea state names its own period and peakedness; the textbook sea
    // follows from Hs alone.
    const std::string sea = choices.peakPeriod ? "Sea state (Hs " + plainCaption(typedWaveHeight) + " m as typed, Tp " +
                                                     number(*choices.peakPeriod, 2) + " s, gamma " +
                                                     number(choices.peakedness, 2) + ")"
                                               : "Sea (Hs " + plainCaption(typedWaveHeight) + " m as typed)";
    section.sea = sea + ": Hs from the check's spectrum " + number(result.sea.hsFromSpectrum, 2) +
                  " m, peak frequency " + number(result.sea.peakFrequency, 3) + " rad/s, peak period " +
                  number(result.sea.peakPeriod, 2) + " s; " +
                  (choices.motions.radiationDamping ? "heave and pitch damped by the waves the hull radiates."
                                                    : "heave damping " + number(dampingRatio, 3) + " of critical.");
    section.table = checkTable(result, separators);
    section.notesHeading = "Notes";
    for (std::size_t i = 0; i < result.notes.size(); ++i) {
        const bool warning = check::isWarningNote(i, result.notes.size());
        section.notes.push_back({warning ? "Warning: " + result.notes[i] : result.notes[i], warning});
    }

    section.strengthHeading = "Stability and strength";
    if (result.strength)
        section.strength = strengthTable(*result.strength, separators);
    else
        section.noStrength = "No rule check of the hull girder: the length is outside the rule's " +
                             number(check::kRuleMinimumLength, 0) + " to " + number(check::kRuleMaximumLength, 0) +
                             " m.";
    for (std::size_t i = 0; i < result.hullNotes.size(); ++i) {
        const bool warning = check::isHullWarningNote(i, result.hullNotes.size(), result.strength.has_value());
        section.hullNotes.push_back({warning ? "Warning: " + result.hullNotes[i] : result.hullNotes[i], warning});
    }
    IntactStabilityTables intact = intactStabilityTables(result, separators);
    section.intactHeading = "Intact stability";
    section.tanks = std::move(intact.tanks);
    section.intactFigures = std::move(intact.figures);
    section.criteria = std::move(intact.criteria);
    section.intactNotes = std::move(intact.notes);
    section.motions.heading = "Motions";
    section.motions.choices = motionChoicesSentence(choices.motions, dampingRatio, separators);
    if (choices.motions.radiationDamping)
        section.motions.dampingCaveat = std::string(kRadiationDampingCaveat);
    section.motions.rollCaveat = std::string(kRollDampingCaveat);
    section.motions.rollHeading = "Roll";
    section.motions.rollNote = rollAbsenceNote(result, separators);
    section.motions.pointsHeading = "Points on the hull";
    section.motions.points = pointsTable(result, separators);
    if (result.site)
        section.site = siteSection(*result.site, choices.limits, separators);
    return section;
}

// The sea state note takes doubles while the chart keeps the CY values, so the curve is copied
// into a second form for the note alone.
std::vector<double> spectrumValues(const Curve& curve)
{
    std::vector<double> values;
    values.reserve(curve.values.size());
    for (const CY& value : curve.values)
        values.push_back(value.toDouble());
    return values;
}

} // namespace

std::string DesignReport::pageText(std::size_t page, std::size_t pages)
{
    return "Page " + std::to_string(page) + " of " + std::to_string(pages);
}

namespace {

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

DesignReport withParticulars(DesignReport report, const ReportParticulars& particulars)
{
    std::string line;
    for (const auto& [word, value] : {std::pair<const char*, std::string>{"Project", trimmed(particulars.project)},
                                      {"Author", trimmed(particulars.author)},
                                      {"Revision", trimmed(particulars.revision)}}) {
        if (value.empty())
            continue;
        line += (line.empty() ? "" : " \u00b7 ") + std::string(word) + " " + value;
    }
    report.particulars = line;
    if (!line.empty())
        report.footer = line + " - " + report.footer;
    return report;
}

DesignReport makeDesignReport(const Design& design, const DesignInputs& inputs, const NumberText& numbers,
                              const std::string& computed, const std::string& version, double dampingRatio,
                              const check::CheckChoices& checkChoices)
{
    const ArrangementRow& variant = *design.arrangementRow;
    DesignReport report;
    report.heading = "Dravelin design report";
    // The hull's own name, as the check window is titled: the 50 results
    // window's title bar carries its form's name, which says nothing on paper.
    report.arrangement = text(variant.name);
    report.computed = "Design computed " + computed;
    report.version = "Dravelin " + version;
    report.documentTitle = "Dravelin design report - " + report.arrangement;
    report.headings = {"Inputs", "Results", "Charts", "Design check", "About the figures"};

    report.inputs.header = {"Name", "Input", {"As typed"}};
    DesignInputs typed;
    for (const DesignInputRow& input : designInputTable()) {
        inputText(typed, input.input) = plainCaption(inputText(inputs, input.input));
        report.inputs.rows.push_back(
            {std::string(input.heldName), captionWithUnit(input), {inputText(typed, input.input)}});
    }
    report.footer = report.arrangement + ": " + inputsSentence(typed);

    // The rows of the results window, top to bottom; BC2 has "And" for its
    // caption, so the ballast range takes two rows.
    const auto name = [&](ResultField field) { return text(resultFieldName(field, variant)); };
    report.fields.header = {"Field", "Caption", {"Shown value"}};
    std::vector<DesignReport::Row>& fields = report.fields.rows;
    fields.push_back({name(ResultField::CubicNumber),
                      plainCaption(variant.description),
                      {shownText(design, ResultField::CubicNumber)}});
    fields.push_back({name(ResultField::LowerBallastCapacity),
                      plainCaption(kBallastCaption),
                      {shownText(design, ResultField::LowerBallastCapacity)}});
    fields.push_back({name(ResultField::UpperBallastCapacity),
                      plainCaption(kBallastAndCaption),
                      {shownText(design, ResultField::UpperBallastCapacity)}});
    for (const ResultCaption& row : resultCaptions(variant))
        fields.push_back({name(row.field), plainCaption(row.caption), {shownText(design, row.field)}});

    const SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers);
    // The charts get the curves' values; their texts are the windows' affair.
    if (spectrum.curve) {
        const std::vector<double> values = spectrumValues(*spectrum.curve);
        report.charts.push_back(
            {kSpectrumChartTexts, spectrum.curve->values, seaStateNote(values, spectrum.waveHeight, numbers), {}});
    }
    if (design.force)
        report.charts.push_back({kExcitingForceChartTexts, design.force->values, {}, {}});
    if (design.heave)
        report.charts.push_back({kHeaveChartTexts, design.heave->values, {}, {}});
    // The charts keep their windows' stored titles; the caption says what
    // each curve is, in true units.
    for (DesignReport::Chart& chart : report.charts)
        chart.caption = std::string(chart.texts.quantity) + " (" + std::string(chart.texts.unit) +
                        ") over the wave frequency \u03c9 (rad/s)";

    if (const auto outcome = check::checkDesign(design, inputs, numbers, dampingRatio, checkChoices)) {
        report.check =
            reportCheckSection(*outcome, inputs.waveHeight, dampingRatio, checkChoices, numbers.separators());
        // The check's chart draws the sea and the responses the check was made in.
        if (outcome->result) {
            report.checkInputs = check::designCheckInputs(design, inputs, numbers, dampingRatio);
            if (report.checkInputs)
                check::applyCheckChoices(*report.checkInputs, checkChoices);
        }
    }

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
