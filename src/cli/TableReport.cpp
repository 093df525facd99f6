#include "cli/TableReport.h"

#include "cli/DisplayText.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/hull/PlainCaption.h"
#include "core/hull/ResultCaptions.h"
#include "core/numeric/NumberText.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace dravelin::cli {

namespace {

// The caption beside a field in the results window. The cubic number sits
// beside the arrangement's description, and the ballast range reads
// "Ballast Capasity between (cu.m) BC1 And BC2" across one row, so BC2 is in
// the unit of that caption although its own label is only "And".
CaptionParts captionOf(const ArrangementRow& variant, const ShownField& shown)
{
    switch (shown.field) {
    case ResultField::CubicNumber:
        return splitCaption(variant.description);
    case ResultField::LowerBallastCapacity:
        return splitCaption(kBallastCaption);
    case ResultField::UpperBallastCapacity:
        return {plainCaption(kBallastAndCaption), splitCaption(kBallastCaption).unit};
    default:
        break;
    }
    for (const ResultCaption& row : resultCaptions(variant))
        if (row.field == shown.field)
            return splitCaption(row.caption);
    return {};
}

void pad(TextOut& out, std::size_t blanks)
{
    out << std::string(blanks, ' ');
}

// Rows of cells, the first two left-aligned, the rest right-aligned, two
// blanks apart; trailing blanks are left off.
void writeAligned(TextOut& out, const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths.resize(std::max(widths.size(), row.size()));
            widths[i] = std::max(widths[i], displayWidth(row[i]));
        }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string blanks(widths[i] - displayWidth(row[i]), ' ');
            if (i > 0)
                line += "  ";
            line += i < 2 ? row[i] + blanks : blanks + row[i];
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
}

// A unit in parentheses, as the results window's captions write it; nothing
// for a ratio.
std::string unitText(std::string_view unit)
{
    std::string text;
    if (!unit.empty())
        text.append("(").append(unit).append(")");
    return text;
}

// The heave at the site: its settings, then each condition's figures over
// the scatter diagram.
void writeSiteSection(TextOut& out, const check::SiteCheck& site, const Separators& separators, Digits digits)
{
    auto number = [&](const std::optional<double>& value, int decimals) {
        return digits == Digits::Exact ? check::exactNumberText(value, separators)
                                       : check::checkNumberText(value, decimals, separators);
    };
    out << "Site\n";
    std::vector<std::vector<std::string>> rows{
        {"Sea states that occur", "", std::to_string(site.occurringSeaStates), ""},
        {"Peakedness gamma", "", number(site.settings.peakedness, 2), ""},
        {"Heave limit, significant amplitude", "(m)", number(site.settings.heaveLimit, 2), ""},
        {"Design life", "(years)", number(site.settings.years, check::designLifeDecimals(site.settings.years)), ""},
        {"", "", "Ballast", "Loaded"},
    };
    for (const check::SiteQuantity& q : check::siteQuantities())
        rows.push_back({q.quantity, unitText(q.unit), number(q.value(site.ballast), q.decimals),
                        number(q.value(site.loaded), q.decimals)});
    writeAligned(out, rows);
}

void writeCheckSection(TextOut& out, const check::DesignCheckOutcome& outcome, const Separators& separators,
                       Digits digits)
{
    out << "\nDesign check\n";
    if (!outcome.result) {
        out << "The check stopped: " << describe(*outcome.error, ErrorWording::Diagnostic) << '\n';
        return;
    }
    const check::DesignCheckResult& r = *outcome.result;
    auto number = [&](const std::optional<double>& value, int decimals) {
        return digits == Digits::Exact ? check::exactNumberText(value, separators)
                                       : check::checkNumberText(value, decimals, separators);
    };
    // A unit stands in parentheses in a column of its own.
    const auto unit = unitText;
    std::vector<std::vector<std::string>> rows;
    for (const check::SeaQuantity& q : check::seaQuantities())
        rows.push_back({q.quantity, unit(q.unit), number(q.value(r.sea), q.decimals), ""});
    rows.push_back({"", "", "Ballast", "Loaded"});
    auto text = [&](const check::CheckQuantity& q, const check::ConditionCheck& c) {
        if (!q.isFigure())
            return q.isKnown(c) ? std::string(q.holds(c) ? "yes" : "no") : std::string();
        return number(q.value(c), q.tableDecimals);
    };
    // The conditions' figures, then their intact stability in the same columns.
    for (const auto quantities : {check::checkQuantities(), check::stabilityQuantities()})
        for (const check::CheckQuantity& q : quantities)
            rows.push_back({q.tableQuantity, unit(q.unit), text(q, r.ballast), text(q, r.loaded)});
    writeAligned(out, rows);

    // The points on the hull, the bow first, each with its place and its
    // motions in the check's sea; a point without motion has empty cells.
    std::vector<std::vector<std::string>> points{
        {"Points on the hull, heading " + number(r.motionChoices.heading, 0) + " deg", "", "Ballast", "Loaded"}};
    struct PointFigure {
        const char* caption;
        const char* unit;
        int decimals;
        double (*read)(const check::PointResponse&);
    };
    static constexpr PointFigure kPointFigures[] = {
        {"Significant vertical motion", "m", 2,
         [](const check::PointResponse& p) { return p.motion.significantAmplitude; }},
        {"Significant vertical acceleration", "m/s2", 3,
         [](const check::PointResponse& p) { return p.acceleration.significantAmplitude; }},
        {"Largest vertical acceleration in 3 h", "m/s2", 3,
         [](const check::PointResponse& p) { return p.acceleration.largestInStorm; }},
        {"Significant relative motion", "m", 2,
         [](const check::PointResponse& p) { return p.relative.significantAmplitude; }},
        {"Green water an hour", "", 2, [](const check::PointResponse& p) { return p.greenWaterPerHour; }},
    };
    for (std::size_t i = 0; i < r.ballast.points.size() && i < r.loaded.points.size(); ++i) {
        const check::HullPoint& at = r.ballast.points[i].point;
        points.push_back(
            {"The " + at.name + " at x " + number(at.x, 2) + ", y " + number(at.y, 2) + ", z " + number(at.z, 2), "(m)",
             "", ""});
        for (const PointFigure& f : kPointFigures) {
            const auto cell = [&](const check::ConditionCheck::Point& p) {
                return p.response ? number(f.read(*p.response), f.decimals) : std::string();
            };
            points.push_back({std::string(f.caption) + ", " + at.name, unit(f.unit), cell(r.ballast.points[i]),
                              cell(r.loaded.points[i])});
        }
    }
    writeAligned(out, points);

    // The tanks the liquids stand in, the values the check took.
    out << "Tanks\n";
    std::vector<std::vector<std::string>> tanks;
    for (const check::TanksQuantity& q : check::tanksQuantities())
        tanks.push_back({q.quantity, unit(q.unit), number(q.value(r), q.decimals)});
    writeAligned(out, tanks);

    // The hull girder and the site each align on their own, so that the
    // condition table keeps its columns whichever of them is there.
    out << "Hull girder\n";
    if (r.strength) {
        std::vector<std::vector<std::string>> girder;
        for (const check::StrengthQuantity& q : check::strengthQuantities())
            girder.push_back({q.quantity, unit(q.unit), number(q.value(*r.strength), q.decimals)});
        writeAligned(out, girder);
    } else {
        out << "No rule check: the length is outside the rule's " << number(check::kRuleMinimumLength, 0) << " to "
            << number(check::kRuleMaximumLength, 0) << " m\n";
    }
    if (r.site)
        writeSiteSection(out, *r.site, separators, digits);

    out << "Notes\n";
    for (const auto* notes : {&r.notes, &r.hullNotes})
        for (const std::string& note : *notes)
            out << "- " << note << '\n';
}

} // namespace

void writeTableReport(TextOut& out, const Calculation& calculation, Digits digits)
{
    if (calculation.arrangementRow == nullptr)
        return;
    struct Row {
        std::string_view name;
        CaptionParts caption;
        std::string text;
    };
    std::vector<Row> rows;
    std::size_t nameWidth = 0, captionWidth = 0, unitWidth = 0, textWidth = 0;
    const NumberText numbers(calculation.separators);
    // Without group separators: the decimal separator alone.
    const Separators plain{calculation.separators.decimal, ""};
    for (const ShownField& field : calculation.design.fields) {
        Row row{field.name, captionOf(*calculation.arrangementRow, field),
                digits == Digits::Exact ? check::exactNumberText(numbers.toDouble(field.text).value(), plain)
                                        : field.text};
        nameWidth = std::max(nameWidth, displayWidth(row.name));
        captionWidth = std::max(captionWidth, displayWidth(row.caption.caption));
        unitWidth = std::max(unitWidth, displayWidth(row.caption.unit));
        textWidth = std::max(textWidth, displayWidth(row.text));
        rows.push_back(std::move(row));
    }
    // Name, caption and unit left-aligned, the text right-aligned so that
    // the decimal points line up. Columns are two blanks apart and a caption
    // holds single blanks only, so a script can split a row at the runs.
    for (const Row& row : rows) {
        out << row.name;
        pad(out, nameWidth - displayWidth(row.name) + 2);
        out << row.caption.caption;
        pad(out, captionWidth - displayWidth(row.caption.caption) + 2);
        out << row.caption.unit;
        pad(out, unitWidth - displayWidth(row.caption.unit) + 2 + textWidth - displayWidth(row.text));
        out << row.text << '\n';
    }
    if (calculation.check)
        writeCheckSection(out, *calculation.check, calculation.separators, digits);
}

} // namespace dravelin::cli
