#pragma once

#include "core/check/DesignCheck.h"

#include <cmath>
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

// The parts of a check's figures, each with a table of its own: the sea,
// each loading condition, the hull girder against the rule, with a scatter
// diagram each condition at the site, each condition's intact stability, and
// the tanks the liquids stand in.
enum class CheckPart { Sea, Condition, Strength, Site, Stability, Tanks };

// One quantity of the check, as every front end tables it: the JSON, the
// terminal table, the check window, the report, a study's CSV columns and its
// plot list. `Source` is what the part's figures are read from (the sea, a
// condition, the hull girder, a condition at the site); `Figure` is double,
// or std::optional<double> for a condition, where a figure may be missing.
// The window, the report and a study read a figure to `decimals`; the
// terminal table reads a condition's masses and RAOs to a finer step and
// words two captions out in full.
template <class Source, class Figure = double> struct Quantity {
    const char* key;      // "draft": the JSON's key, and that of the study's column and plot
    const char* quantity; // "Draft": the row of the check window and of the report
    // The short words of a study's plot list and axis, which add the
    // condition and "(check)" or "(site)": "Significant heave, ballast (check)".
    const char* studyQuantity;
    const char* unit; // "m"; empty for a ratio and a yes/no
    int decimals;     // the window's, the report's and a study's
    // The figure; nullptr for a yes/no quantity. For a condition it is empty
    // where the condition has no such figure (no roll period for GM <= 0):
    // the JSON writes null and a table an empty cell.
    Figure (*value)(const Source& source) = nullptr;
    // The yes/no; nullptr for a figure.
    bool (*holds)(const Source& source) = nullptr;
    // The row of dravelin-calc's table and its decimals (set for a
    // condition's quantities, which that table words differently).
    const char* tableQuantity = nullptr;
    int tableDecimals = 0;
    // Where the JSON writes the figure inside an object of its own (the
    // stability's curve figures and criteria) rather than under its key in
    // the part's object; the tables and a study read it all the same.
    bool nestedInJson = false;
    // Whether a yes/no is known at all; nullptr: always. Where it is not (no
    // curve to judge), a table writes an empty cell, not a "no".
    bool (*known)(const Source& source) = nullptr;

    bool isFigure() const noexcept { return value != nullptr; }
    bool isKnown(const Source& source) const { return known == nullptr || known(source); }
};

// A quantity of each loading condition.
using CheckQuantity = Quantity<ConditionCheck, std::optional<double>>;
// A figure of the sea as the check sees it.
using SeaQuantity = Quantity<SeaCheck>;
// A figure of the hull girder against the rule.
using StrengthQuantity = Quantity<HullGirderCheck>;
// A figure of a condition at the site; empty where the site has no such
// figure (the motions' figures of a heave-only site, roll without roll).
using SiteQuantity = Quantity<SiteCondition, std::optional<double>>;
// A figure of the tanks both conditions' liquids stand in, of the whole check.
using TanksQuantity = Quantity<DesignCheckResult, std::optional<double>>;

// Every quantity of a condition, in the order of the JSON and of
// dravelin-calc's table.
std::span<const CheckQuantity> checkQuantities();

// The figures among them, in the same order: the rows of the check window's
// table and of the report's, which show the yes/no beside the notes instead.
const std::vector<CheckQuantity>& checkFigures();

// The quantity of that key, or nullptr.
const CheckQuantity* findCheckQuantity(std::string_view key);

// The sea's figures, in the order of the JSON and of dravelin-calc's table.
std::span<const SeaQuantity> seaQuantities();

// The sea's figure of that key, or nullptr.
const SeaQuantity* findSeaQuantity(std::string_view key);

// The hull girder's figures, in the order of the JSON and of the tables.
std::span<const StrengthQuantity> strengthQuantities();

// The hull girder's figure of that key, or nullptr.
const StrengthQuantity* findStrengthQuantity(std::string_view key);

// A condition's figures at the site, in the order of the JSON and of the tables.
std::span<const SiteQuantity> siteQuantities();

// The site's figure of that key, or nullptr.
const SiteQuantity* findSiteQuantity(std::string_view key);

// Each condition's intact stability, after its other quantities: the free
// surface, the fluid GM and the liquids' centroid, which the JSON writes
// beside the condition's other keys, then the GZ curve's figures, whether
// the criteria are met and each criterion's margin (its value less its
// limit), which the JSON writes in the condition's "stability" object
// (nestedInJson) and a table and a study read as plain figures. Each is
// empty where the condition has no such figure (no room for its liquids, no
// freeboard for a curve, no angle of vanishing stability within 90 degrees).
std::span<const CheckQuantity> stabilityQuantities();

// The stability's figure of that key, or nullptr.
const CheckQuantity* findStabilityQuantity(std::string_view key);

// The tanks' figures: the double hull, the cargo block fraction (empty where
// the double hull leaves no room), the tanks across and the topsides' centre
// above the deck, the values the check took.
std::span<const TanksQuantity> tanksQuantities();

// The tanks' figure of that key, or nullptr.
const TanksQuantity* findTanksQuantity(std::string_view key);

// One figure of a whole check: a row of its part's table, in a condition for
// a condition's and the site's parts. What a study makes a column and a
// point of its plot list, read the same way for every part.
struct CheckFigure {
    CheckPart part;
    std::optional<Condition> condition; // none for the sea and the hull girder
    std::size_t row;                    // of the part's table

    std::string_view key() const;
    std::string_view quantity() const;
    std::string_view studyQuantity() const;
    std::string_view unit() const;
    int decimals() const;
    // A yes/no rather than a number.
    bool isYesNo() const;
    // The figure in `result`; empty where the check has none (a roll period
    // for GM <= 0, the rule outside its lengths, no site) and for a yes/no.
    std::optional<double> value(const DesignCheckResult& result) const;
    // The yes/no in `result`; false for a figure.
    bool holds(const DesignCheckResult& result) const;
    // Whether the yes/no in `result` is known (a condition without a curve
    // has no criteria to meet); true for a figure.
    bool isKnown(const DesignCheckResult& result) const;

    friend bool operator==(const CheckFigure&, const CheckFigure&) = default;
};

// The figure of that part, condition and key, or nothing.
std::optional<CheckFigure> findCheckFigure(CheckPart part, std::optional<Condition> condition, std::string_view key);

// Every figure of a check: the sea, the ballast condition, the loaded, the
// hull girder, the site's ballast and loaded condition, then each
// condition's intact stability and the tanks (which the JSON writes with
// the conditions, but which came to the check later, so that what a study
// writes of the check before them keeps its place), then, for the same
// reason, the site's figures of the motions (from long_term_pitch on) of
// both conditions; yes/no quantities included.
const std::vector<CheckFigure>& everyCheckFigure();

// The decimals a site's design life is written with: none for whole years,
// as it is mostly typed, else two, so that 2.5 years never reads as 3.
inline int designLifeDecimals(double years) noexcept
{
    return years == std::trunc(years) ? 0 : 2;
}

// That condition of a site check.
const SiteCondition& siteConditionOf(const SiteCheck& site, Condition condition);

// designCheckNotes() ends with the three notes that set the shown figures
// beside the check's own; the notes before them are warnings about the design.
inline constexpr std::size_t kComparisonNotes = 3;

inline bool isWarningNote(std::size_t index, std::size_t notes) noexcept
{
    return index + kComparisonNotes < notes;
}

// hullCheckNotes() ends with its statements: where the rule applies, the
// shown vBM beside the rule's wave moment and how the rule is taken; then
// the sentence of the stability's assumptions (the free surface, the
// downflooding angle, the weather criterion). Every hull note before them
// warns.
inline constexpr std::size_t kStabilityStatements = 1;
inline constexpr std::size_t kStrengthStatements = 2;

inline bool isHullWarningNote(std::size_t index, std::size_t notes, bool ruleApplies) noexcept
{
    const std::size_t statements = kStabilityStatements + (ruleApplies ? kStrengthStatements : 0);
    return index + statements < notes;
}

} // namespace dravelin::check
