#include "core/check/CheckOptions.h"

#include "core/check/CheckConstants.h"
#include "core/check/SiteCheck.h"
#include "core/numeric/ArithmeticError.h"
#include "core/sea/SeaState.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dravelin::check {

namespace {

constexpr OptionRange kAboveZero{RangeEnd::Open, 0.0, RangeEnd::Unbounded, 0.0};
constexpr OptionRange kFromZero{RangeEnd::Closed, 0.0, RangeEnd::Unbounded, 0.0};

// The most cargo tanks across the inner beam: a VLCC's hull has three to
// five, and past a dozen the free surface is as good as none.
constexpr double kMostTanksAcross = 12.0;

// The most wave directions a site's share may list: one every 10 degrees
// round the compass is finer than any scatter table's directions.
constexpr std::size_t kMostHeadings = 36;

// How far the site's shares of wave directions may add up from 1: the
// shares as typed are decimals, whose doubles add up to 1 only nearly.
constexpr double kShareTolerance = 1e-6;

constexpr OptionRange kHeadingRange{RangeEnd::Closed, 0.0, RangeEnd::Closed, 360.0};

// `text` cut at every `separator`.
std::vector<std::string_view> parts(std::string_view text, char separator)
{
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t next = text.find(separator, at);
        out.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            return out;
        at = next + 1;
    }
}

// The name of a point as the engineer gives it: "bow" is the check's own.
constexpr std::string_view kBowName = "bow";

std::optional<std::string> readPoint(std::string_view text, const NumberText& numbers, CheckSettings& settings)
{
    const std::vector<std::string_view> p = parts(text, ':');
    std::vector<HullPoint>& points = settings.choices.motions.points;
    if (p.size() != 4 || p[0].empty())
        return "must be NAME:X:Y:Z, a name and the point's x forward of midships, y to port and z above the keel, m";
    std::array<double, 3> xyz{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> value = readCheckNumber(p[i + 1], numbers);
        if (!value)
            return "must be NAME:X:Y:Z with X, Y and Z numbers, m";
        xyz[i] = *value;
    }
    // A name goes into the table, the JSON and the window as it is: a
    // control character in it would steer the terminal that shows it.
    if (std::any_of(p[0].begin(), p[0].end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }))
        return "must name the point in printable characters";
    if (p[0] == kBowName)
        return "must name a point other than the bow, which the check always works out";
    if (std::any_of(points.begin(), points.end(), [&](const HullPoint& q) { return q.name == p[0]; }))
        return "must name each point once";
    if (points.size() >= kMaxHullPoints)
        return "takes at most " + std::to_string(kMaxHullPoints) + " points besides the bow";
    points.push_back({std::string(p[0]), xyz[0], xyz[1], xyz[2]});
    return std::nullopt;
}

std::optional<std::string> readAccelerationLimit(std::string_view text, const NumberText& numbers,
                                                 CheckSettings& settings)
{
    const std::size_t colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    if (colon == std::string_view::npos || name.empty())
        return "must be NAME:VALUE, a point and its largest significant vertical acceleration, m/s2";
    const std::optional<double> value = readCheckNumber(text.substr(colon + 1), numbers);
    if (!value || !(*value > 0.0) || !std::isfinite(*value))
        return "must be NAME:VALUE with a VALUE above 0, m/s2";
    const std::vector<HullPoint>& points = settings.choices.motions.points;
    if (name != kBowName &&
        std::none_of(points.begin(), points.end(), [&](const HullPoint& q) { return q.name == name; }))
        return "must name the bow or a point given with {point}";
    std::vector<AccelerationLimit>& limits = settings.choices.limits.accelerations;
    if (std::any_of(limits.begin(), limits.end(), [&](const AccelerationLimit& l) { return l.point == name; }))
        return "must limit each point once";
    limits.push_back({std::string(name), *value});
    return std::nullopt;
}

std::optional<std::string> readHeadings(std::string_view text, const NumberText& numbers, CheckSettings& settings)
{
    const char separator = listSeparator(numbers.separators());
    const std::string form = std::string("must be H:P") + separator +
                             "..., headings from 0 to 360 degrees with shares "
                             "above 0 that add up to 1";
    std::vector<HeadingShare> headings;
    double total = 0.0;
    for (const std::string_view item : parts(text, separator)) {
        const std::size_t colon = item.find(':');
        if (colon == std::string_view::npos)
            return form;
        const std::optional<double> heading = readCheckNumber(item.substr(0, colon), numbers);
        const std::optional<double> share = readCheckNumber(item.substr(colon + 1), numbers);
        if (!heading || !share || !kHeadingRange.contains(*heading) || !(*share > 0.0) || !std::isfinite(*share))
            return form;
        headings.push_back({*heading, *share});
        total += *share;
    }
    if (headings.size() > kMostHeadings)
        return "takes at most " + std::to_string(kMostHeadings) + " headings";
    if (!(std::abs(total - 1.0) <= kShareTolerance))
        return form;
    settings.choices.motions.headings = std::move(headings);
    return std::nullopt;
}

std::vector<CheckOptionRow> makeRows()
{
    std::vector<CheckOptionRow> rows;
    rows.push_back({
        .flag = "--damping",
        .keyword = "damping",
        .label = "Damping ratio \u03b6 (fraction of critical):",
        .unit = "",
        .kind = CheckOptionKind::Number,
        .valueName = "Z",
        .defaultValue = std::nullopt,
        .range = {RangeEnd::Open, 0.0, RangeEnd::Open, 1.0},
        .meaning = "",
        .needsCheckWords = "{self} sets the damping of the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the check's heave and pitch damping ratio, 0 < Z < 1, a\n"
                "constant fraction of critical at every frequency in place\n"
                "of the waves the hull radiates (default: the hull's\n"
                "radiation damping), written under the locale's\n"
                "separators; needs --check or --report",
        // The box's minimum, 0, stands for no ratio: the radiation damping.
        .box = {"dampingRatio", "Damping ratio", 3, 0.0, 0.999, 0.01},
        .apply =
            [](double value, double& dampingRatio, CheckChoices& choices) {
                dampingRatio = value;
                choices.motions.radiationDamping = false;
            },
    });
    rows.push_back({
        .flag = "--tp",
        .keyword = "tp",
        .label = "Peak period Tp (s):",
        .unit = "s",
        .kind = CheckOptionKind::Number,
        .valueName = "T",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "the peak period, s",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the check's sea becomes the JONSWAP sea state of the typed\n"
                "Hs, peak period T s (T > 0) and --gamma, instead of the\n"
                "textbook sea of Hs; needs --check or --report",
        .box = {"peakPeriod", "Peak period", 2, 0.0, 0.0, 1.0},
        .apply = [](double value, double&, CheckChoices& choices) { choices.peakPeriod = value; },
    });
    rows.push_back({
        .flag = "--gamma",
        .keyword = "gamma",
        .label = "Peakedness \u03b3 (1 to 7):",
        .unit = "",
        .kind = CheckOptionKind::Number,
        .valueName = "G",
        .defaultValue = kMinPeakedness,
        .range = {RangeEnd::Closed, kMinPeakedness, RangeEnd::Closed, kMaxPeakedness},
        .meaning = "the peakedness",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"tp", "scatter"},
        .needsWords = "{self} sets the peakedness of the sea state of {tp} or of the {scatter} diagram's sea "
                      "states; give one of them too",
        .rulesOut = {},
        .help = "the peakedness gamma, 1 <= G <= 7 (default 1, the\n"
                "Pierson-Moskowitz shape), of the --tp sea state and of the\n"
                "--scatter diagram's sea states; needs --tp or --scatter",
        .box = {"peakedness", "Peakedness", 2, kMinPeakedness, kMaxPeakedness, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.peakedness = value; },
    });
    rows.push_back({
        .flag = "--scatter",
        .keyword = "scatter",
        .label = "Site\u2026",
        .unit = "",
        .kind = CheckOptionKind::File,
        .valueName = "FILE",
        .defaultValue = std::nullopt,
        .range = {},
        .meaning = "scatter diagram's CSV file",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the site's scatter diagram, a CSV table of Hs rows and Tp\n"
                "or Tz columns (see the manual page); the check adds each\n"
                "condition's operability, long-term heave and worst sea\n"
                "state (a \"site\" object in the JSON, a \"Site\" section in\n"
                "the table). A file that does not read is an error naming\n"
                "its line and column, exit status 2; needs --check or\n"
                "--report",
        .box = {"openSite", "Site", 0, 0.0, 0.0, 0.0},
        .apply = nullptr,
    });
    rows.push_back({
        .flag = "--heave-limit",
        .keyword = "heave_limit",
        .label = "Heave limit (significant amplitude):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = SiteSettings{}.heaveLimit,
        .range = kAboveZero,
        .meaning = "the significant heave amplitude, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"scatter"},
        .needsWords = "{self} sets the operability limit at the site; give {scatter} too",
        .rulesOut = {},
        .help = "the largest significant heave amplitude the plant allows,\n"
                "X > 0 m (default 1.5), for the operability; needs --scatter",
        .box = {"heaveLimit", "Heave limit", 2, 0.01, 100.0, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.heaveLimit = value; },
    });
    rows.push_back({
        .flag = "--years",
        .keyword = "years",
        .label = "Design life:",
        .unit = "years",
        .kind = CheckOptionKind::Number,
        .valueName = "N",
        .defaultValue = SiteSettings{}.years,
        .range = kAboveZero,
        .meaning = "the design life, years",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"scatter"},
        .needsWords = "{self} sets the design life of the site's long-term heave; give {scatter} too",
        .rulesOut = {},
        .help = "the design life of the long-term heave, N > 0 years\n"
                "(default 100); needs --scatter",
        .box = {"designLife", "Design life", 0, 1.0, 10000.0, 1.0},
        .apply = [](double value, double&, CheckChoices& choices) { choices.years = value; },
    });
    rows.push_back({
        .flag = "--kg",
        .keyword = "kg",
        .label = "KG above the keel (m):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "KG above the keel, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the centre of gravity above the keel, X > 0 m, for both\n"
                "conditions, instead of each condition's estimate; needs\n"
                "--check or --report",
        .box = {"kg", "KG", 2, 0.0, 0.0, 1.0},
        .apply = [](double value, double&, CheckChoices& choices) { choices.kg = value; },
    });
    rows.push_back({
        .flag = "--kg-ballast",
        .keyword = "kg_ballast",
        .label = "KG in ballast (m):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "the ballast condition's KG above the keel, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the ballast condition's centre of gravity above the keel,\n"
                "X > 0 m, instead of --kg or the estimate by items; needs\n"
                "--check or --report",
        .box = {"kgBallast", "KG in ballast", 2, 0.0, 0.0, 1.0},
        .apply = [](double value, double&, CheckChoices& choices) { choices.kgBallast = value; },
    });
    rows.push_back({
        .flag = "--kg-loaded",
        .keyword = "kg_loaded",
        .label = "KG loaded (m):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "the loaded condition's KG above the keel, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the loaded condition's centre of gravity above the keel,\n"
                "X > 0 m, instead of --kg or the estimate by items; needs\n"
                "--check or --report",
        .box = {"kgLoaded", "KG loaded", 2, 0.0, 0.0, 1.0},
        .apply = [](double value, double&, CheckChoices& choices) { choices.kgLoaded = value; },
    });
    rows.push_back({
        .flag = "--double-bottom",
        .keyword = "double_bottom",
        .label = "Double bottom height (m):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "the double bottom height, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the height of the double bottom, X > 0 m, instead of\n"
                "B / 15 kept from 1 to 2 m; needs --check or --report",
        .box = {"doubleBottom", "Double bottom height", 2, 0.0, 0.0, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.doubleBottom = value; },
    });
    rows.push_back({
        .flag = "--double-side",
        .keyword = "double_side",
        .label = "Double side width (m):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = kDefaultDoubleSide,
        .range = kAboveZero,
        .meaning = "the double side width, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the width of the double sides, X > 0 m (default 2); needs\n"
                "--check or --report",
        .box = {"doubleSide", "Double side width", 2, 0.0, 0.0, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.doubleSide = value; },
    });
    rows.push_back({
        .flag = "--tanks-across",
        .keyword = "tanks_across",
        .label = "Cargo tanks across:",
        .unit = "",
        .kind = CheckOptionKind::Number,
        .valueName = "N",
        .defaultValue = static_cast<double>(kDefaultTanksAcross),
        .range = {RangeEnd::Closed, 1.0, RangeEnd::Closed, kMostTanksAcross},
        .wholeNumber = true,
        .meaning = "the cargo tanks across the inner beam",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the cargo tanks across the inner beam, a whole number\n"
                "1 <= N <= 12 (default 3), which divide the free surface;\n"
                "needs --check or --report",
        .box = {"tanksAcross", "Cargo tanks across", 0, 1.0, kMostTanksAcross, 1.0},
        .apply = [](double value, double&, CheckChoices& choices) { choices.tanksAcross = static_cast<int>(value); },
    });
    rows.push_back({
        .flag = "--topsides-vcg",
        .keyword = "topsides_vcg",
        .label = "Topsides' centre above the deck (m):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = kDefaultTopsidesVcg,
        .range = kFromZero,
        .meaning = "the topsides' centre above the deck, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the centre of the payload (the topsides) above the deck,\n"
                "X >= 0 m (default 12), for KG by items; needs --check or\n"
                "--report",
        .box = {"topsidesVcg", "Topsides' centre above the deck", 2, 0.0, 0.0, 0.5},
        .apply = [](double value, double&, CheckChoices& choices) { choices.topsidesVcg = value; },
    });
    rows.push_back({
        .flag = "--free-surface",
        .keyword = "free_surface",
        .label = "Free-surface correction (m):",
        .unit = "m",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = std::nullopt,
        .range = kFromZero,
        .meaning = "the free-surface correction, m",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the free-surface correction, X >= 0 m, for both\n"
                "conditions, instead of that of the slack cargo tanks (0\n"
                "counts none); needs --check or --report",
        .box = {"freeSurface", "Free-surface correction", 2, 0.0, 0.0, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.freeSurface = value; },
    });
    rows.push_back({
        .flag = "--heading",
        .keyword = "heading",
        .label = "Wave heading \u03b2 (degrees):",
        .unit = "deg",
        .kind = CheckOptionKind::Number,
        .valueName = "B",
        .defaultValue = kDefaultHeading,
        .range = kHeadingRange,
        .meaning = "the wave heading, degrees",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the direction the check's waves travel in, 0 <= B <= 360\n"
                "degrees from the bow's direction (default 180, head seas;\n"
                "90 beam seas from starboard), for the check's sea and the\n"
                "site; needs --check or --report",
        .box = {"heading", "Wave heading", 0, 0.0, 360.0, 15.0},
        .apply = [](double value, double&, CheckChoices& choices) { choices.motions.heading = value; },
    });
    rows.push_back({
        .flag = "--roll-damping",
        .keyword = "roll_damping",
        .label = "Roll damping ratio \u03b6\u2084\u2084 (viscous):",
        .unit = "",
        .kind = CheckOptionKind::Number,
        .valueName = "Z",
        .defaultValue = kDefaultRollDampingRatio,
        .range = {RangeEnd::Open, 0.0, RangeEnd::Open, 1.0},
        .meaning = "the roll damping ratio",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the roll damping ratio, 0 < Z < 1 (default 0.05), the\n"
                "viscous damping of the bilges and bilge keels, the main\n"
                "uncertainty of roll; needs --check or --report",
        .box = {"rollDamping", "Roll damping ratio", 3, 0.001, 0.999, 0.01},
        .apply = [](double value, double&, CheckChoices& choices) { choices.motions.rollDamping = value; },
    });
    rows.push_back({
        .flag = "--roll-radius",
        .keyword = "roll_radius",
        .label = "Roll radius of gyration (of B):",
        .unit = "",
        .kind = CheckOptionKind::Number,
        .valueName = "R",
        .defaultValue = kDefaultRollRadiusRatio,
        .range = {RangeEnd::Open, 0.0, RangeEnd::Open, 1.0},
        .meaning = "the roll radius of gyration over the beam",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the radius of gyration in roll with the added inertia, as\n"
                "a fraction of the beam, 0 < R < 1 (default 0.4); needs\n"
                "--check or --report",
        .box = {"rollRadius", "Roll radius of gyration", 2, 0.01, 0.99, 0.01},
        .apply = [](double value, double&, CheckChoices& choices) { choices.motions.rollRadius = value; },
    });
    rows.push_back({
        .flag = "--point",
        .keyword = "point",
        .label = "Point on the hull:",
        .unit = "m",
        .kind = CheckOptionKind::Text,
        .valueName = "NAME:X:Y:Z",
        .defaultValue = std::nullopt,
        .range = {},
        .meaning = "",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "a point on the hull whose motions the check works out\n"
                "besides the bow's: its name, x forward of midships, y to\n"
                "port and z above the keel, m, the numbers under the\n"
                "locale's separators (e.g. turret:108:0:31); up to 10\n"
                "points, each name once, \"bow\" the check's own; needs\n"
                "--check or --report",
        .box = {},
        .apply = nullptr,
        .repeatable = true,
        .read = readPoint,
        .clear = [](CheckSettings& settings) { settings.choices.motions.points.clear(); },
    });
    rows.push_back({
        .flag = "--headings",
        .keyword = "headings",
        .label = "Wave headings at the site:",
        .unit = "deg",
        .kind = CheckOptionKind::Text,
        .valueName = "H:P,...",
        .defaultValue = std::nullopt,
        .range = {},
        .meaning = "",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"scatter"},
        .needsWords = "{self} sets the site's wave directions; give {scatter} too",
        .rulesOut = {},
        .help = "the site's wave headings H, degrees, each with its share P\n"
                "of the time, the shares above 0 adding up to 1 (e.g.\n"
                "180:0.6,150:0.4; \";\" between them where \",\" is the\n"
                "decimal separator); every site figure is then the sum\n"
                "over them; default: --heading alone; needs --scatter",
        .box = {"headings", "Wave headings at the site", 0, 0.0, 0.0, 0.0},
        .apply = nullptr,
        .repeatable = false,
        .read = readHeadings,
        .clear = [](CheckSettings& settings) { settings.choices.motions.headings.clear(); },
    });
    rows.push_back({
        .flag = "--pitch-limit",
        .keyword = "pitch_limit",
        .label = "Pitch limit (significant amplitude):",
        .unit = "deg",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "the significant pitch amplitude, degrees",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"scatter"},
        .needsWords = "{self} sets an operability limit at the site; give {scatter} too",
        .rulesOut = {},
        .help = "the largest significant pitch amplitude the plant allows,\n"
                "X > 0 degrees, for the operability beside the heave\n"
                "limit; needs --scatter",
        .box = {"pitchLimit", "Pitch limit", 2, 0.0, 0.0, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.limits.pitch = value; },
    });
    rows.push_back({
        .flag = "--roll-limit",
        .keyword = "roll_limit",
        .label = "Roll limit (significant amplitude):",
        .unit = "deg",
        .kind = CheckOptionKind::Number,
        .valueName = "X",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "the significant roll amplitude, degrees",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"scatter"},
        .needsWords = "{self} sets an operability limit at the site; give {scatter} too",
        .rulesOut = {},
        .help = "the largest significant roll amplitude the plant allows,\n"
                "X > 0 degrees, for the operability beside the heave\n"
                "limit; needs --scatter",
        .box = {"rollLimit", "Roll limit", 2, 0.0, 0.0, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.limits.roll = value; },
    });
    rows.push_back({
        .flag = "--acceleration-limit",
        .keyword = "acceleration_limit",
        .label = "Acceleration limit:",
        .unit = "m/s2",
        .kind = CheckOptionKind::Text,
        .valueName = "NAME:VALUE",
        .defaultValue = std::nullopt,
        .range = {},
        .meaning = "",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"scatter"},
        .needsWords = "{self} sets an operability limit at the site; give {scatter} too",
        .rulesOut = {},
        .help = "the largest significant vertical acceleration the plant\n"
                "allows at a point, VALUE > 0 m/s2, the point \"bow\" or one\n"
                "of --point (e.g. turret:0.5), for the operability; may be\n"
                "given for each point; needs --scatter",
        .box = {"accelerationLimits", "Acceleration limits", 0, 0.0, 0.0, 0.0},
        .apply = nullptr,
        .repeatable = true,
        .read = readAccelerationLimit,
        .clear = [](CheckSettings& settings) { settings.choices.limits.accelerations.clear(); },
    });
    rows.push_back({
        .flag = "--green-water-limit",
        .keyword = "green_water_limit",
        .label = "Green water limit (an hour):",
        .unit = "per hour",
        .kind = CheckOptionKind::Number,
        .valueName = "N",
        .defaultValue = std::nullopt,
        .range = kAboveZero,
        .meaning = "the waves over the bow an hour",
        .needsCheckWords = "{self} belongs to the design check; give {check} too",
        .needsOneOf = {"scatter"},
        .needsWords = "{self} sets an operability limit at the site; give {scatter} too",
        .rulesOut = {},
        .help = "the most waves over the bow's deck an hour the plant\n"
                "allows, N > 0, for the operability; needs --scatter",
        .box = {"greenWaterLimit", "Green water limit", 2, 0.0, 0.0, 0.1},
        .apply = [](double value, double&, CheckChoices& choices) { choices.limits.greenWater = value; },
    });
    return rows;
}

std::vector<CheckOptionRow>& table()
{
    static std::vector<CheckOptionRow> rows = makeRows();
    return rows;
}

// The shortest text that reads back as `value`: "0", "1", "0.05".
std::string numberWords(double value)
{
    char buffer[32];
    const auto [end, code] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return code == std::errc() ? std::string(buffer, end) : std::string();
}

std::string checkName(OptionNaming naming)
{
    return naming == OptionNaming::Flag ? "--check" : "check=True";
}

// A row's words with its placeholders filled in.
std::string fillWords(std::string_view words, const CheckOptionRow& self, OptionNaming naming)
{
    std::string text;
    std::size_t at = 0;
    while (at < words.size()) {
        const std::size_t open = words.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : words.find('}', open);
        if (close == std::string_view::npos) {
            text += words.substr(at);
            break;
        }
        text += words.substr(at, open - at);
        const std::string_view name = words.substr(open + 1, close - open - 1);
        if (name == "self") {
            text += optionName(self, naming);
        } else if (name == "check") {
            text += checkName(naming);
        } else if (const CheckOptionRow* other = findCheckOption(name)) {
            text += optionName(*other, naming);
        } else {
            text += words.substr(open, close - open + 1);
        }
        at = close + 1;
    }
    return text;
}

} // namespace

bool OptionRange::contains(double value) const noexcept
{
    if (!std::isfinite(value))
        return false;
    if ((lowEnd == RangeEnd::Open && !(value > low)) || (lowEnd == RangeEnd::Closed && !(value >= low)))
        return false;
    if ((highEnd == RangeEnd::Open && !(value < high)) || (highEnd == RangeEnd::Closed && !(value <= high)))
        return false;
    return true;
}

std::span<const CheckOptionRow> checkOptions()
{
    return table();
}

const CheckOptionRow* findCheckOption(std::string_view keyword)
{
    for (const CheckOptionRow& row : table())
        if (row.keyword == keyword)
            return &row;
    return nullptr;
}

PlantedCheckOption::PlantedCheckOption(CheckOptionRow row)
    : flag_(row.flag.data())
{
    table().push_back(std::move(row));
}

PlantedCheckOption::~PlantedCheckOption()
{
    // Its own row, wherever it stands: plantings may end in any order.
    std::vector<CheckOptionRow>& rows = table();
    const auto own = std::find_if(rows.rbegin(), rows.rend(),
                                  [this](const CheckOptionRow& row) { return row.flag.data() == flag_; });
    if (own != rows.rend())
        rows.erase(std::next(own).base());
}

std::string optionName(const CheckOptionRow& row, OptionNaming naming)
{
    return std::string(naming == OptionNaming::Flag ? row.flag : row.keyword);
}

std::string rangeWords(const CheckOptionRow& row)
{
    const OptionRange& r = row.range;
    const std::string low = numberWords(r.low);
    const std::string high = numberWords(r.high);
    std::string words = row.wholeNumber ? "a whole number" : "a number";
    using enum RangeEnd;
    if (r.lowEnd == Open && r.highEnd == Open)
        words += " between " + low + " and " + high + ", both excluded";
    else if (r.lowEnd == Closed && r.highEnd == Closed)
        words += " from " + low + " to " + high;
    else if (r.lowEnd == Open && r.highEnd == Unbounded)
        words += " above " + low;
    else if (r.lowEnd == Closed && r.highEnd == Unbounded)
        words += " of at least " + low;
    else if (r.lowEnd == Unbounded && r.highEnd == Open)
        words += " below " + high;
    else if (r.lowEnd == Unbounded && r.highEnd == Closed)
        words += " of at most " + high;
    else if (r.lowEnd == Closed && r.highEnd == Open)
        words += " from " + low + " to " + high + ", " + high + " excluded";
    else if (r.lowEnd == Open && r.highEnd == Closed)
        words += " above " + low + " up to " + high;
    if (!row.meaning.empty())
        words += " (" + std::string(row.meaning) + ")";
    return words;
}

bool GivenCheckOptions::has(std::string_view keyword) const
{
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

std::optional<std::string> checkOptionProblem(const GivenCheckOptions& given, OptionNaming naming)
{
    const std::span<const CheckOptionRow> rows = checkOptions();
    if (!given.check)
        for (const CheckOptionRow& row : rows)
            if (row.needsCheck && given.has(row.keyword))
                return fillWords(row.needsCheckWords, row, naming);
    for (const CheckOptionRow& row : rows) {
        if (row.needsOneOf.empty() || !given.has(row.keyword))
            continue;
        const bool met = std::any_of(row.needsOneOf.begin(), row.needsOneOf.end(),
                                     [&](std::string_view keyword) { return given.has(keyword); });
        if (!met)
            return fillWords(row.needsWords, row, naming);
    }
    for (const CheckOptionRow& row : rows) {
        if (!given.has(row.keyword))
            continue;
        for (const std::string_view other : row.rulesOut)
            if (given.has(other))
                if (const CheckOptionRow* otherRow = findCheckOption(other))
                    return optionName(row, naming) + " and " + optionName(*otherRow, naming) + " exclude each other";
    }
    return std::nullopt;
}

std::optional<std::string> valueProblem(const CheckOptionRow& row, std::optional<double> value, std::string_view shown,
                                        OptionNaming naming)
{
    if (value && row.range.contains(*value) && (!row.wholeNumber || *value == std::trunc(*value)))
        return std::nullopt;
    return optionName(row, naming) + " must be " + rangeWords(row) + ", not " + std::string(shown);
}

std::optional<std::string> fileNameProblem(const CheckOptionRow& row, std::string_view name, OptionNaming naming)
{
    if (!name.empty())
        return std::nullopt;
    return optionName(row, naming) + " needs the name of the " + std::string(row.meaning);
}

void applyCheckOption(const CheckOptionRow& row, double value, CheckSettings& settings)
{
    if (row.apply != nullptr)
        row.apply(value, settings.dampingRatio, settings.choices);
}

std::optional<std::string> applyCheckText(const CheckOptionRow& row, std::string_view text, std::string_view shown,
                                          const NumberText& numbers, OptionNaming naming, CheckSettings& settings)
{
    if (row.read == nullptr)
        return std::nullopt;
    if (std::optional<std::string> words = row.read(text, numbers, settings))
        return optionName(row, naming) + " " + fillWords(*words, row, naming) + ", not " + std::string(shown);
    return std::nullopt;
}

char listSeparator(const Separators& separators) noexcept
{
    return separators.decimal == "," ? ';' : ',';
}

std::optional<double> readCheckNumber(std::string_view text, const NumberText& numbers)
{
    const auto number = numbers.parse(text);
    if (!number)
        return std::nullopt;
    try {
        return NumberText::toDouble(*number).value();
    } catch (const ArithmeticError&) {
        // Beyond the double range: no number either.
    }
    return std::nullopt;
}

} // namespace dravelin::check
