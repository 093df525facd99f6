#pragma once

#include "core/check/DesignCheck.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dravelin::check {

// The two loading conditions the check works through.
enum class Condition { Ballast, Loaded };

// "ballast", "loaded": the conditions' keys in the JSON and a study's columns.
std::string_view conditionKey(Condition condition);

// That condition of a whole check.
const ConditionCheck& conditionOf(const DesignCheckResult& result, Condition condition);

// One quantity the check works out for each condition, as every front end
// tables it. The window, the report and a study read it to `decimals`; the
// terminal table reads the masses and the RAO to a finer step and words two
// captions out in full, as it always has.
struct CheckQuantity {
    const char* key;           // "draft": the JSON's key; a study's column is check_<condition>_<key>
    const char* quantity;      // "Draft": the row of the check window and of the report
    const char* tableQuantity; // the row of dravelin-calc's table
    const char* unit;          // "m"; empty for a ratio and a yes/no
    int decimals;              // the window's, the report's and a study's
    int tableDecimals;         // dravelin-calc's table's
    // The figure of a condition; nullptr for a yes/no quantity. Empty where
    // the condition has no such figure (no roll period for GM <= 0): the
    // JSON writes null and a table an empty cell.
    std::optional<double> (*value)(const ConditionCheck& condition);
    // The yes/no of a condition; nullptr for a figure.
    bool (*holds)(const ConditionCheck& condition);

    bool isFigure() const noexcept { return value != nullptr; }
};

// Every quantity of a condition, in the order of the JSON and of
// dravelin-calc's table.
std::span<const CheckQuantity> checkQuantities();

// The figures among them, in the same order: the rows of the check window's
// table and of the report's, which show the yes/no beside the notes instead.
const std::vector<CheckQuantity>& checkFigures();

// The quantity of that key, or nullptr.
const CheckQuantity* findCheckQuantity(std::string_view key);

// One figure of the sea as the check sees it.
struct SeaQuantity {
    const char* key;      // "peak_period": the JSON's key; a study's column is check_<key>
    const char* quantity; // "Peak period"
    const char* unit;     // "s"
    int decimals;
    double (*value)(const SeaCheck& sea);
};

// The sea's figures, in the order of the JSON and of dravelin-calc's table.
std::span<const SeaQuantity> seaQuantities();

// The sea's figure of that key, or nullptr.
const SeaQuantity* findSeaQuantity(std::string_view key);

// One figure of the hull girder against the rule.
struct StrengthQuantity {
    const char* key;      // "utilisation": the JSON's key in check.strength; a study's column is check_strength_<key>
    const char* quantity; // "Utilisation, required / estimated modulus"
    const char* unit;     // "kN m", "m3"; empty for a ratio
    int decimals;
    double (*value)(const HullGirderCheck& strength);
};

// The hull girder's figures, in the order of the JSON and of the tables.
std::span<const StrengthQuantity> strengthQuantities();

// One figure of a condition at the site.
struct SiteQuantity {
    const char* key;      // "operability": the JSON's key; a study's column is check_<condition>_<key>
    const char* quantity; // "Operability"
    const char* unit;     // "m", "s"; empty for a fraction
    int decimals;
    double (*value)(const SiteCondition& site);
};

// A condition's figures at the site, in the order of the JSON and of the tables.
std::span<const SiteQuantity> siteQuantities();

// The site's figure of that key, or nullptr.
const SiteQuantity* findSiteQuantity(std::string_view key);

// That condition of a site check.
const SiteCondition& siteConditionOf(const SiteCheck& site, Condition condition);

// designCheckNotes() ends with the three notes that set the shown figures
// beside the check's own; the notes before them are warnings about the design.
inline constexpr std::size_t kComparisonNotes = 3;

inline bool isWarningNote(std::size_t index, std::size_t notes) noexcept
{
    return index + kComparisonNotes < notes;
}

// hullCheckNotes() ends with the note that sets the shown vBM beside the
// rule's wave moment, where the rule applies; every other hull note warns.
inline bool isHullWarningNote(std::size_t index, std::size_t notes, bool ruleApplies) noexcept
{
    return !ruleApplies || index + 1 < notes;
}

} // namespace dravelin::check
