#include "core/report/StabilityTables.h"

#include "core/check/CheckNumberText.h"
#include "core/check/IntactStabilityCriteria.h"

#include <functional>

namespace dravelin {

namespace {

using check::ConditionCheck;
using check::Criterion;
using check::IntactStability;

const char* const kNone = "none";

// One criterion of the code: its caption (with its unit), the decimals of
// its value and limit, and where a condition's criteria keep it.
struct CriterionRow {
    const char* caption;
    int decimals;
    double limit;
    const Criterion IntactStability::*criterion;
};

const std::array<CriterionRow, 6> kCriteria{{
    {"Area under GZ, 0 to 30\u00b0 (m\u00b7rad)", 3, check::kArea0To30Limit, &IntactStability::area0To30Criterion},
    {"Area under GZ, 0 to 40\u00b0 (m\u00b7rad)", 3, check::kArea0To40Limit, &IntactStability::area0To40Criterion},
    {"Area under GZ, 30 to 40\u00b0 (m\u00b7rad)", 3, check::kArea30To40Limit, &IntactStability::area30To40Criterion},
    {"Largest GZ at 30\u00b0 or more (m)", 2, check::kGzBeyond30Limit, &IntactStability::maxGzBeyond30Criterion},
    {"Heel of the largest GZ (\u00b0)", 1, check::kAngleOfMaxGzLimit, &IntactStability::angleOfMaxGzCriterion},
    {"Initial GM, fluid (m)", 2, check::kInitialGmLimit, &IntactStability::initialGmCriterion},
}};

// One figure of a condition's stability.
struct FigureRow {
    const char* quantity;
    const char* unit;
    int decimals;
    std::function<std::optional<double>(const ConditionCheck&)> value;
};

std::optional<double> ofIntact(const ConditionCheck& c, double IntactStability::*figure)
{
    if (!c.intact)
        return std::nullopt;
    return (*c.intact).*figure;
}

const std::vector<FigureRow>& figureRows()
{
    static const std::vector<FigureRow> rows{
        {"Centre of gravity KG", "m", 2, [](const ConditionCheck& c) -> std::optional<double> { return c.kg; }},
        {"Free-surface correction FSC", "m", 2, [](const ConditionCheck& c) { return c.freeSurfaceCorrection; }},
        {"Metacentric height GM, fluid", "m", 2, [](const ConditionCheck& c) { return c.gmFluid; }},
        {"Liquids' centroid above keel", "m", 2, [](const ConditionCheck& c) { return c.liquidCentroid; }},
        {"Largest GZ", "m", 2, [](const ConditionCheck& c) { return ofIntact(c, &IntactStability::maxGz); }},
        {"Heel of the largest GZ", "\u00b0", 1,
         [](const ConditionCheck& c) { return ofIntact(c, &IntactStability::angleOfMaxGz); }},
    };
    return rows;
}

// Why a condition has no GZ curve, or empty where it has one.
std::string noCurveSentence(const char* condition, const ConditionCheck& c, bool loaded)
{
    if (c.gzCurve)
        return {};
    if (!c.gmFluid)
        return std::string(condition) + ": no GZ curve, " +
               (loaded ? "the oil does not fit the double-hulled box." : "the ballast water does not fit the tanks.");
    return std::string(condition) + ": no GZ curve, the draft leaves no freeboard.";
}

} // namespace

IntactStabilityTables intactStabilityTables(const check::DesignCheckResult& result, const Separators& separators)
{
    const auto number = [&](double value, int decimals) { return check::checkNumberText(value, decimals, separators); };
    const auto optional = [&](const std::optional<double>& value, int decimals) {
        return value ? number(*value, decimals) : std::string(kNone);
    };
    IntactStabilityTables tables;

    const check::CargoTanks& tanks = result.tanks;
    tables.tanks =
        "Tanks: double bottom " + number(tanks.doubleBottom, 2) + " m, double sides " + number(tanks.doubleSide, 2) +
        " m, " + number(tanks.tanksAcross, 0) + " cargo tanks across, " +
        (tanks.cargoBlockFraction ? "the cargo block " + number(*tanks.cargoBlockFraction, 2) + " of the length"
                                  : std::string("no room for cargo tanks inside the double hull")) +
        "; the topsides' centre " + number(result.topsidesVcg, 2) + " m above the deck.";

    tables.figures.header = {{}, "Quantity", {"Ballast", "Loaded", "Unit"}};
    for (const FigureRow& row : figureRows())
        tables.figures.rows.push_back({{},
                                       row.quantity,
                                       {optional(row.value(result.ballast), row.decimals),
                                        optional(row.value(result.loaded), row.decimals), row.unit}});
    // The angle of vanishing stability: none within 90 degrees, or no curve at all.
    const auto vanishing = [&](const ConditionCheck& c) -> std::string {
        if (!c.intact)
            return kNone;
        if (!c.intact->angleOfVanishingStability)
            return "beyond 90";
        return number(*c.intact->angleOfVanishingStability, 1);
    };
    tables.figures.rows.push_back(
        {{}, "Angle of vanishing stability", {vanishing(result.ballast), vanishing(result.loaded), "\u00b0"}});

    tables.criteria.header = {{}, "Criterion", {"Ballast", "Loaded", "Limit"}};
    for (const CriterionRow& row : kCriteria) {
        std::array<std::optional<bool>, 2> met;
        const auto cell = [&](const ConditionCheck& c, std::optional<bool>& holds) -> std::string {
            if (!c.intact)
                return kNone;
            const Criterion& criterion = (*c.intact).*row.criterion;
            holds = criterion.met;
            return number(criterion.value, row.decimals) + " " + (criterion.met ? kCriterionMet : kCriterionNotMet);
        };
        const std::string ballast = cell(result.ballast, met[0]);
        const std::string loaded = cell(result.loaded, met[1]);
        tables.criteria.rows.push_back(
            {{}, row.caption, {ballast, loaded, "\u2265 " + number(row.limit, row.decimals)}});
        tables.met.push_back(met);
    }

    for (const std::string& sentence :
         {noCurveSentence("Ballast", result.ballast, false), noCurveSentence("Loaded", result.loaded, true)})
        if (!sentence.empty())
            tables.notes.push_back(sentence);
    tables.notes.push_back(
        "The curves are of fluid GZ: the slack cargo tanks' free surface is counted, the double bottom and the wing "
        "tanks are taken as pressed full. No downflooding angle is known, so the areas end at 40\u00b0; the weather "
        "criterion needs the windage area and is not computed.");
    return tables;
}

} // namespace dravelin
