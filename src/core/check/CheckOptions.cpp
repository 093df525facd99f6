#include "core/check/CheckOptions.h"

#include "core/check/CheckConstants.h"
#include "core/check/SiteCheck.h"
#include "core/sea/SeaState.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dravelin::check {

namespace {

constexpr OptionRange kAboveZero{RangeEnd::Open, 0.0, RangeEnd::Unbounded, 0.0};
constexpr OptionRange kFromZero{RangeEnd::Closed, 0.0, RangeEnd::Unbounded, 0.0};

// The most cargo tanks across the inner beam: a VLCC's hull has three to
// five, and past a dozen the free surface is as good as none.
constexpr double kMostTanksAcross = 12.0;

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
        .defaultValue = kDefaultDampingRatio,
        .range = {RangeEnd::Open, 0.0, RangeEnd::Open, 1.0},
        .meaning = "",
        .needsCheckWords = "{self} sets the damping of the design check; give {check} too",
        .needsOneOf = {},
        .needsWords = "",
        .rulesOut = {},
        .help = "the check's heave damping ratio, 0 < Z < 1 (default 0.05),\n"
                "written under the locale's separators; needs --check\n"
                "or --report",
        .box = {"dampingRatio", "Damping ratio", 3, 0.001, 0.999, 0.01},
        .apply = [](double value, double& dampingRatio, CheckChoices&) { dampingRatio = value; },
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

} // namespace dravelin::check
