/*
 * Describes the check's output as constant tables, one row per quantity with its key, captions,
 * unit, decimals and a captureless lambda that reads the figure from a result. Callers walk a
 * table through its span, or look a row up by key, and then apply the row's function to a
 * condition, sea, hull girder or site result. Row order is output order, so inserting or moving a
 * row changes what readers of the tables see. In the condition table each row sets exactly one of
 * its two functions, and isFigure() tells which.
 */
#include "core/check/CheckQuantities.h"

#include <algorithm>
#include <array>

namespace dravelin::check {

namespace {

using C = const ConditionCheck&;
using Figure = std::optional<double>;

// The check is an estimate: its figures are read to the step at which they
// still mean something, masses to the tonne and frequencies to the
// thousandth of a rad/s.
constexpr std::array<CheckQuantity, 21> kQuantities{{
    {"displacement", "Displacement", "Displacement", "t", 0, 2, [](C c) -> Figure { return c.heave.displacement; },
     nullptr},
    {"draft", "Draft", "Draft", "m", 2, 2, [](C c) -> Figure { return c.heave.draft; }, nullptr},
    {"freeboard", "Freeboard", "Freeboard", "m", 2, 2, [](C c) -> Figure { return c.heave.freeboard; }, nullptr},
    {"exceeds_max_draft", "Beyond the maximum design draught", "Beyond the maximum design draught", "", 0, 0, nullptr,
     [](C c) { return c.heave.exceedsMaxDraft; }},
    {"added_mass", "Added mass", "Added mass", "t", 0, 2, [](C c) -> Figure { return c.heave.addedMass; }, nullptr},
    {"stiffness", "Heave stiffness", "Heave stiffness", "kN/m", 0, 2, [](C c) -> Figure { return c.heave.stiffness; },
     nullptr},
    {"natural_frequency", "Natural frequency", "Natural frequency", "rad/s", 3, 3,
     [](C c) -> Figure { return c.heave.naturalFrequency; }, nullptr},
    {"natural_period", "Natural period", "Natural period", "s", 2, 2,
     [](C c) -> Figure { return c.heave.naturalPeriod; }, nullptr},
    {"rao_at_natural_frequency", "RAO at natural frequency", "RAO at the natural frequency", "m/m", 2, 3,
     [](C c) -> Figure { return c.raoAtNaturalFrequency; }, nullptr},
    {"significant_heave", "Significant heave amplitude", "Significant heave amplitude", "m", 2, 2,
     [](C c) -> Figure { return c.significantHeave; }, nullptr},
    {"zero_crossing_period", "Zero-crossing period", "Zero-crossing period", "s", 2, 2,
     [](C c) -> Figure { return c.zeroCrossingPeriod; }, nullptr},
    {"max_heave_3h", "Largest heave in 3 h", "Largest heave in three hours", "m", 2, 2,
     [](C c) -> Figure { return c.maxHeave3h; }, nullptr},
    {"period_ratio", "Natural period / peak period", "Natural period / peak period", "", 2, 2,
     [](C c) -> Figure { return c.periodRatio; }, nullptr},
    // Beyond heave: stability, roll and pitch. A hull with GM <= 0 has no
    // roll period, so those two rows may be empty.
    {"kg", "Centre of gravity KG", "Centre of gravity above keel KG", "m", 2, 2, [](C c) -> Figure { return c.kg; },
     nullptr},
    {"gm", "Metacentric height GM", "Metacentric height GM", "m", 2, 2, [](C c) -> Figure { return c.gm; }, nullptr},
    {"roll_period", "Roll period", "Roll period", "s", 2, 2, [](C c) { return c.rollPeriod; }, nullptr},
    {"roll_period_ratio", "Roll period / peak period", "Roll period / peak period", "", 2, 2,
     [](C c) { return c.rollPeriodRatio; }, nullptr},
    {"pitch_natural_period", "Pitch natural period", "Pitch natural period", "s", 2, 2,
     [](C c) -> Figure { return c.pitchNaturalPeriod; }, nullptr},
    {"pitch_rao_at_natural_frequency", "Pitch RAO at natural frequency", "Pitch RAO at natural frequency", "deg/m", 2,
     3, [](C c) -> Figure { return c.pitchRaoAtNaturalFrequency; }, nullptr},
    {"significant_pitch", "Significant pitch amplitude", "Significant pitch amplitude", "deg", 2, 2,
     [](C c) -> Figure { return c.significantPitch; }, nullptr},
    {"max_pitch_3h", "Largest pitch in 3 h", "Largest pitch in three hours", "deg", 2, 2,
     [](C c) -> Figure { return c.maxPitch3h; }, nullptr},
}};

using S = const SeaCheck&;

// These functions return a plain double, as a sea always has all three figures. The frequency
// keeps a third decimal because its values are small: a peak period of 10.00 s is 0.628 rad/s.
constexpr std::array<SeaQuantity, 3> kSeaQuantities{{
    {"hs_from_spectrum", "Hs from the spectrum", "m", 2, [](S s) { return s.hsFromSpectrum; }},
    {"peak_frequency", "Peak frequency", "rad/s", 3, [](S s) { return s.peakFrequency; }},
    {"peak_period", "Peak period", "s", 2, [](S s) { return s.peakPeriod; }},
}};

using H = const HullGirderCheck&;

// Moments to the kN m and moduli to the hundredth of a cubic metre: the rule
// itself is stated no finer.
constexpr std::array<StrengthQuantity, 8> kStrengthQuantities{{
    {"wave_coefficient", "Wave coefficient C1", "", 3, [](H h) { return h.waveCoefficient; }},
    {"wave_moment_hogging", "Wave bending moment, hogging", "kN m", 0, [](H h) { return h.waveMomentHogging; }},
    {"wave_moment_sagging", "Wave bending moment, sagging", "kN m", 0, [](H h) { return h.waveMomentSagging; }},
    {"still_water_moment", "Still-water moment (vBM)", "kN m", 0, [](H h) { return h.stillWaterMoment; }},
    {"min_section_modulus", "Rule minimum section modulus", "m3", 2, [](H h) { return h.minSectionModulus; }},
    {"required_section_modulus", "Required section modulus", "m3", 2, [](H h) { return h.requiredSectionModulus; }},
    {"estimated_section_modulus", "Section modulus of the steel", "m3", 2,
     [](H h) { return h.estimatedSectionModulus; }},
    {"utilisation", "Utilisation, required / estimated", "", 2, [](H h) { return h.utilisation; }},
}};

using Site = const SiteCondition&;

// Operability is a fraction of the year, read to a hundredth of a per cent.
constexpr std::array<SiteQuantity, 5> kSiteQuantities{{
    {"operability", "Operability", "", 4, [](Site s) { return s.operability; }},
    {"long_term_heave", "Long-term heave", "m", 2, [](Site s) { return s.longTermHeave; }},
    {"worst_significant_heave", "Worst significant heave amplitude", "m", 2,
     [](Site s) { return s.worstSignificantHeave; }},
    {"worst_hs", "Worst sea state's Hs", "m", 2, [](Site s) { return s.worstHs; }},
    {"worst_tp", "Worst sea state's Tp", "s", 2, [](Site s) { return s.worstTp; }},
}};

} // namespace

// The span views a table with static storage, so it may be kept for the whole run. A row's
// function needs a HullGirderCheck, so test that the result's strength is present before applying
// it.
std::span<const StrengthQuantity> strengthQuantities()
{
    return kStrengthQuantities;
}

// The rows apply to one condition at a time; siteConditionOf picks it. A check run without a
// scatter has no site result to read.
std::span<const SiteQuantity> siteQuantities()
{
    return kSiteQuantities;
}

// The row's key is a C string, but comparing it with a string_view compares characters, not
// addresses. The match is exact and case-sensitive, and an unknown key gives nullptr, which the
// caller must test.
const SiteQuantity* findSiteQuantity(std::string_view key)
{
    const auto* found = std::find_if(kSiteQuantities.begin(), kSiteQuantities.end(),
                                     [key](const SiteQuantity& q) { return q.key == key; });
    return found == kSiteQuantities.end() ? nullptr : &*found;
}

// Returns a reference into the argument, so the site check must outlive it; do not pass a
// temporary.
const SiteCondition& siteConditionOf(const SiteCheck& site, Condition condition)
{
    return condition == Condition::Ballast ? site.ballast : site.loaded;
}

// The view is of a string literal and never dangles. These words are part of the study's column
// names, so changing one renames columns.
std::string_view conditionKey(Condition condition)
{
    return condition == Condition::Ballast ? "ballast" : "loaded";
}

// The reference points into the result given, which must outlive it. Anything other than Ballast
// selects the loaded condition, so a third enumerator would need its own case here and in the two
// functions above.
const ConditionCheck& conditionOf(const DesignCheckResult& result, Condition condition)
{
    return condition == Condition::Ballast ? result.ballast : result.loaded;
}

std::span<const CheckQuantity> checkQuantities()
{
    return kQuantities;
}

// Filters the condition table once, on the first call, and returns the same vector afterwards; the
// initialisation of a local static is thread-safe. The rows are copies, so a pointer into this
// vector never equals one from findCheckQuantity: compare keys instead.
const std::vector<CheckQuantity>& checkFigures()
{
    static const std::vector<CheckQuantity> figures = [] {
        std::vector<CheckQuantity> rows;
        // copy_if keeps the order of the table. Of its 21 rows only exceeds_max_draft is a yes/no,
        // which leaves 20 figures.
        std::copy_if(kQuantities.begin(), kQuantities.end(), std::back_inserter(rows),
                     [](const CheckQuantity& q) { return q.isFigure(); });
        return rows;
    }();
    return figures;
}

// Searches the full table, the yes/no row included, so a caller must check isFigure() before
// calling value: for "exceeds_max_draft" that pointer is null.
const CheckQuantity* findCheckQuantity(std::string_view key)
{
    const auto* found =
        std::find_if(kQuantities.begin(), kQuantities.end(), [key](const CheckQuantity& q) { return q.key == key; });
    return found == kQuantities.end() ? nullptr : &*found;
}

std::span<const SeaQuantity> seaQuantities()
{
    return kSeaQuantities;
}

// A linear search is enough for three rows. The pointer returned refers to the static table and
// stays valid; the caller does not own it.
const SeaQuantity* findSeaQuantity(std::string_view key)
{
    const auto* found = std::find_if(kSeaQuantities.begin(), kSeaQuantities.end(),
                                     [key](const SeaQuantity& q) { return q.key == key; });
    return found == kSeaQuantities.end() ? nullptr : &*found;
}

} // namespace dravelin::check
