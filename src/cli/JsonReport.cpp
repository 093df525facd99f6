#include "cli/JsonReport.h"

#include "core/check/CheckQuantities.h"

#include <array>
#include <charconv>

namespace dravelin::cli {

std::string jsonString(std::string_view text)
{
    static constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out.push_back(hex[byte >> 4]);
                out.push_back(hex[byte & 0xf]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
    return out;
}

namespace {

void writeCurve(TextOut& out, std::string_view key, const std::optional<Curve>& curve)
{
    out << "  " << jsonString(key) << ": ";
    if (!curve) {
        out << "null";
        return;
    }
    out << '[';
    for (std::size_t i = 0; i < curve->texts.size(); ++i)
        out << (i == 0 ? "" : ", ") << jsonString(curve->texts[i]);
    out << ']';
}

// A double as a JSON number of 17 significant digits, which reads back as
// the same double. The check's numbers are always finite.
std::string jsonNumber(double value)
{
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 17);
    return std::string(buffer.data(), written.ptr);
}

// A figure the check may not have, null for none.
std::string jsonNumber(const std::optional<double>& value)
{
    return value ? jsonNumber(*value) : std::string("null");
}

void writeError(TextOut& out, const ArithmeticError& error)
{
    out << "{\"kind\": " << jsonString(errorKindName(error.kind())) << ", \"at\": " << jsonString(error.at()) << '}';
}

void writeCondition(TextOut& out, std::string_view key, const check::ConditionCheck& c)
{
    out << "    " << jsonString(key) << ": {";
    const char* comma = "";
    for (const check::CheckQuantity& q : check::checkQuantities()) {
        out << comma << jsonString(q.key) << ": ";
        if (q.isFigure())
            out << jsonNumber(q.value(c));
        else
            out << (q.holds(c) ? "true" : "false");
        comma = ", ";
    }
    out << '}';
}

// The hull girder against the rule, null for a length outside its range.
void writeStrength(TextOut& out, const std::optional<check::HullGirderCheck>& strength)
{
    if (!strength) {
        out << "null";
        return;
    }
    out << '{';
    const char* comma = "";
    for (const check::StrengthQuantity& q : check::strengthQuantities()) {
        out << comma << jsonString(q.key) << ": " << jsonNumber(q.value(*strength));
        comma = ", ";
    }
    out << '}';
}

// The site's settings and each condition's figures over the scatter diagram;
// sea_states counts the sea states that occur, those the figures are of.
void writeSite(TextOut& out, const check::SiteCheck& site)
{
    out << "    \"site\": {\"sea_states\": " << site.occurringSeaStates
        << ", \"gamma\": " << jsonNumber(site.settings.peakedness)
        << ", \"heave_limit\": " << jsonNumber(site.settings.heaveLimit)
        << ", \"years\": " << jsonNumber(site.settings.years);
    for (const check::Condition condition : {check::Condition::Ballast, check::Condition::Loaded}) {
        out << ", " << jsonString(check::conditionKey(condition)) << ": {";
        const char* comma = "";
        for (const check::SiteQuantity& q : check::siteQuantities()) {
            out << comma << jsonString(q.key) << ": " << jsonNumber(q.value(check::siteConditionOf(site, condition)));
            comma = ", ";
        }
        out << '}';
    }
    out << '}';
}

void writeCheck(TextOut& out, const std::optional<check::DesignCheckOutcome>& outcome)
{
    out << "  \"check\": ";
    if (!outcome) {
        out << "null";
        return;
    }
    // A check whose site alone failed is written whole but for its site,
    // which holds the site's error in place of its figures.
    const check::DesignCheckResult* whole = outcome->result ? &*outcome->result : outcome->withoutSite.get();
    if (whole == nullptr) {
        out << "{\"error\": ";
        writeError(out, *outcome->error);
        out << '}';
        return;
    }
    const check::DesignCheckResult& r = *whole;
    out << "{\n    \"sea\": {";
    const char* separator = "";
    for (const check::SeaQuantity& q : check::seaQuantities()) {
        out << separator << jsonString(q.key) << ": " << jsonNumber(q.value(r.sea));
        separator = ", ";
    }
    out << "},\n";
    writeCondition(out, check::conditionKey(check::Condition::Ballast), r.ballast);
    out << ",\n";
    writeCondition(out, check::conditionKey(check::Condition::Loaded), r.loaded);
    out << ",\n    \"strength\": ";
    writeStrength(out, r.strength);
    if (r.site) {
        out << ",\n";
        writeSite(out, *r.site);
    } else if (!outcome->result) {
        out << ",\n    \"site\": {\"error\": ";
        writeError(out, *outcome->error);
        out << '}';
    }
    // The heave check's notes, then those of stability, pitch and strength.
    out << ",\n    \"notes\": [";
    const char* comma = "";
    for (const auto* notes : {&r.notes, &r.hullNotes})
        for (const std::string& note : *notes) {
            out << comma << jsonString(note);
            comma = ", ";
        }
    out << "]\n  }";
}

} // namespace

void writeJsonReport(TextOut& out, const Calculation& calculation)
{
    out << "{\n  \"variant\": " << (calculation.variant ? calculation.variant->percent : 0) << ",\n";

    out << "  \"fields\": {";
    const auto& fields = calculation.design.fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i == 0 ? "" : ", ") << jsonString(fields[i].name) << ": " << jsonString(fields[i].text);
    out << "},\n";

    writeCurve(out, "spectrum", calculation.spectrum);
    out << ",\n";
    writeCurve(out, "force", calculation.design.force);
    out << ",\n";
    writeCurve(out, "heave", calculation.design.heave);
    out << ",\n";

    out << "  \"error\": ";
    if (calculation.error) {
        writeError(out, *calculation.error);
    } else {
        out << "null";
    }
    if (calculation.checkRequested) {
        out << ",\n";
        writeCheck(out, calculation.check);
    }
    out << "\n}\n";
}

} // namespace dravelin::cli
