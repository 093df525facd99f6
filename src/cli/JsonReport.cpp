#include "cli/JsonReport.h"

#include "core/check/CheckGrid.h"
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

void writeCriterion(TextOut& out, std::string_view key, const check::Criterion& criterion)
{
    out << jsonString(key) << ": {\"value\": " << jsonNumber(criterion.value)
        << ", \"limit\": " << jsonNumber(criterion.limit) << ", \"met\": " << (criterion.met ? "true" : "false") << '}';
}

// The GZ curve as [degrees, metres] pairs, its figures and the criteria; null
// where the condition has no curve.
void writeIntactStability(TextOut& out, const check::ConditionCheck& c)
{
    if (!c.gzCurve || !c.intact) {
        out << "null";
        return;
    }
    const check::IntactStability& s = *c.intact;
    out << "{\"gz_curve\": [";
    const char* comma = "";
    for (const check::GzPoint& p : *c.gzCurve) {
        out << comma << '[' << jsonNumber(p.heel) << ", " << jsonNumber(p.gz) << ']';
        comma = ", ";
    }
    out << "], \"max_gz\": " << jsonNumber(s.maxGz) << ", \"angle_of_max_gz\": " << jsonNumber(s.angleOfMaxGz)
        << ", \"angle_of_vanishing_stability\": " << jsonNumber(s.angleOfVanishingStability)
        << ", \"area_0_30\": " << jsonNumber(s.area0To30) << ", \"area_0_40\": " << jsonNumber(s.area0To40)
        << ", \"area_30_40\": " << jsonNumber(s.area30To40) << ", \"criteria\": {";
    writeCriterion(out, "area_0_30", s.area0To30Criterion);
    out << ", ";
    writeCriterion(out, "area_0_40", s.area0To40Criterion);
    out << ", ";
    writeCriterion(out, "area_30_40", s.area30To40Criterion);
    out << ", ";
    writeCriterion(out, "max_gz_beyond_30", s.maxGzBeyond30Criterion);
    out << ", ";
    writeCriterion(out, "angle_of_max_gz", s.angleOfMaxGzCriterion);
    out << ", ";
    writeCriterion(out, "initial_gm", s.initialGmCriterion);
    out << "}, \"criteria_met\": " << (s.criteriaMet ? "true" : "false") << '}';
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
    // The stability's plain figures beside the others; its curve and its
    // criteria in an object of their own.
    for (const check::CheckQuantity& q : check::stabilityQuantities())
        if (!q.nestedInJson)
            out << ", " << jsonString(q.key) << ": " << jsonNumber(q.value(c));
    out << ", \"stability\": ";
    writeIntactStability(out, c);
    // The points on the hull, the bow first; a point without motion (off
    // the centreline of a condition without roll) has its figures null.
    out << ", \"points\": [";
    comma = "";
    for (const check::ConditionCheck::Point& p : c.points) {
        const auto figure = [&](auto read) { return p.response ? jsonNumber(read(*p.response)) : std::string("null"); };
        out << comma << "{\"name\": " << jsonString(p.point.name) << ", \"x\": " << jsonNumber(p.point.x)
            << ", \"y\": " << jsonNumber(p.point.y) << ", \"z\": " << jsonNumber(p.point.z)
            << ", \"significant_vertical_motion\": "
            << figure([](const check::PointResponse& r) { return r.motion.significantAmplitude; })
            << ", \"significant_vertical_acceleration\": "
            << figure([](const check::PointResponse& r) { return r.acceleration.significantAmplitude; })
            << ", \"max_vertical_acceleration_3h\": "
            << figure([](const check::PointResponse& r) { return r.acceleration.largestInStorm; })
            << ", \"significant_relative_motion\": "
            << figure([](const check::PointResponse& r) { return r.relative.significantAmplitude; })
            << ", \"green_water_per_hour\": "
            << figure([](const check::PointResponse& r) { return r.greenWaterPerHour; }) << '}';
        comma = ", ";
    }
    out << "]}";
}

// The double hull and the cargo block the liquids stand in.
void writeTanks(TextOut& out, const check::DesignCheckResult& r)
{
    out << "    \"tanks\": {\"double_bottom\": " << jsonNumber(r.tanks.doubleBottom)
        << ", \"double_side\": " << jsonNumber(r.tanks.doubleSide)
        << ", \"cargo_block_fraction\": " << jsonNumber(r.tanks.cargoBlockFraction)
        << ", \"tanks_across\": " << r.tanks.tanksAcross << ", \"topsides_vcg\": " << jsonNumber(r.topsidesVcg) << '}';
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

// Each limit's own operability, as a list in the order the limits are
// judged (an acceleration limit may be given twice at one point), and each
// point's long-term vertical acceleration by the point's name; null for a
// heave-only site.
void writeSiteMotions(TextOut& out, const check::SiteCondition& c)
{
    out << ", \"operability_by_limit\": ";
    if (!c.withMotions) {
        out << "null, \"long_term_acceleration\": null";
        return;
    }
    out << '[';
    const char* comma = "";
    for (const check::SiteCondition::LimitShare& limit : c.operabilityByLimit) {
        out << comma << "{\"limit\": " << jsonString(limit.limit) << ", \"share\": " << jsonNumber(limit.share) << '}';
        comma = ", ";
    }
    out << "], \"long_term_acceleration\": {";
    comma = "";
    for (const check::SiteCondition::PointFigure& point : c.longTermAcceleration) {
        out << comma << jsonString(point.point) << ": " << jsonNumber(point.value);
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
        const check::SiteCondition& figures = check::siteConditionOf(site, condition);
        for (const check::SiteQuantity& q : check::siteQuantities()) {
            out << comma << jsonString(q.key) << ": " << jsonNumber(q.value(figures));
            comma = ", ";
        }
        writeSiteMotions(out, figures);
        out << '}';
    }
    out << '}';
}

// The check's complex RAOs of each condition at every tenth point of its
// grid (0.01 to 5 rad/s): the RAO's amplitude (m/m, deg/m) and phase
// (degrees, the lag behind the wave's crest at midships negative). Roll is
// null for a condition without roll.
constexpr std::size_t kCurveStride = 10;

void writeCurves(TextOut& out, const check::DesignCheckResult& r)
{
    const std::vector<check::GridPoint>& grid = check::frequencyGrid();
    out << ",\n    \"curves\": {\"omega\": [";
    const char* comma = "";
    for (std::size_t i = kCurveStride - 1; i < grid.size(); i += kCurveStride) {
        out << comma << jsonNumber(grid[i].w);
        comma = ", ";
    }
    out << ']';
    const auto motion = [&](std::string_view name, const check::MotionOnGrid& m, double scale) {
        out << ", " << jsonString(std::string(name) + "_amplitude") << ": ";
        if (m.motion.empty()) {
            out << "null, " << jsonString(std::string(name) + "_phase") << ": null";
            return;
        }
        out << '[';
        const char* between = "";
        for (std::size_t i = kCurveStride - 1; i < m.amplitude.size(); i += kCurveStride) {
            out << between << jsonNumber(m.amplitude[i] * scale);
            between = ", ";
        }
        out << "], " << jsonString(std::string(name) + "_phase") << ": [";
        between = "";
        for (std::size_t i = kCurveStride - 1; i < m.motion.size(); i += kCurveStride) {
            out << between << jsonNumber(check::phaseInDegrees(m.motion[i]));
            between = ", ";
        }
        out << ']';
    };
    for (const check::Condition condition : {check::Condition::Ballast, check::Condition::Loaded}) {
        const check::ConditionCheck& c = check::conditionOf(r, condition);
        out << ", " << jsonString(check::conditionKey(condition)) << ": {";
        if (c.motions) {
            out << "\"units\": \"m/m, deg/m, deg\"";
            motion("heave", c.motions->heave, 1.0);
            motion("pitch", c.motions->pitch, check::kDegreesPerRadian);
            motion("roll", c.motions->roll, check::kDegreesPerRadian);
        }
        out << '}';
    }
    out << '}';
}

void writeCheck(TextOut& out, const std::optional<check::DesignCheckOutcome>& outcome, bool curves)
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
    // The damping and the heading the motions were worked out with; the
    // damping ratio is null where the hull's radiated waves damp them.
    out << "{\n    \"damping_ratio\": " << jsonNumber(r.dampingRatio)
        << ", \"heading\": " << jsonNumber(r.motionChoices.heading)
        << ", \"roll_damping\": " << jsonNumber(r.motionChoices.rollDamping)
        << ", \"roll_radius\": " << jsonNumber(r.motionChoices.rollRadius) << ",\n    \"sea\": {";
    const char* separator = "";
    for (const check::SeaQuantity& q : check::seaQuantities()) {
        out << separator << jsonString(q.key) << ": " << jsonNumber(q.value(r.sea));
        separator = ", ";
    }
    out << "},\n";
    writeCondition(out, check::conditionKey(check::Condition::Ballast), r.ballast);
    out << ",\n";
    writeCondition(out, check::conditionKey(check::Condition::Loaded), r.loaded);
    out << ",\n";
    writeTanks(out, r);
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
    if (curves)
        writeCurves(out, r);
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
    out << "{\n  \"variant\": " << (calculation.arrangementRow ? calculation.arrangementRow->percent : 0) << ",\n";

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
        writeCheck(out, calculation.check, calculation.checkCurves);
    }
    out << "\n}\n";
}

} // namespace dravelin::cli
