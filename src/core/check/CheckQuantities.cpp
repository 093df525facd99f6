#include "core/check/CheckQuantities.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace dravelin::check {

namespace {

using C = const ConditionCheck&;
using Figure = std::optional<double>;

// The check is an estimate: its figures are read to the step at which they
// still mean something, masses to the tonne and frequencies to the
// thousandth of a rad/s.
// A test build (DRAVELIN_PLANTED_QUANTITY) plants one more row, to show
// that a row of this table is all a new quantity needs to reach every front
// end: the JSON, the terminal table, the check window, the report, a study's
// CSV and plot list, and Python.
#ifdef DRAVELIN_PLANTED_QUANTITY
constexpr std::size_t kPlantedQuantities = 1;
#else
constexpr std::size_t kPlantedQuantities = 0;
#endif

constexpr std::array<CheckQuantity, 21 + kPlantedQuantities> kQuantities{{
    {"displacement", "Displacement", "Displacement", "t", 0, [](C c) -> Figure { return c.heave.displacement; },
     nullptr, "Displacement", 2},
    {"draft", "Draft", "Draft", "m", 2, [](C c) -> Figure { return c.heave.draft; }, nullptr, "Draft", 2},
    {"freeboard", "Freeboard", "Freeboard", "m", 2, [](C c) -> Figure { return c.heave.freeboard; }, nullptr,
     "Freeboard", 2},
    {"exceeds_max_draft", "Beyond the maximum design draught", "Beyond the maximum design draught", "", 0, nullptr,
     [](C c) { return c.heave.exceedsMaxDraft; }, "Beyond the maximum design draught", 0},
    {"added_mass", "Added mass", "Added mass", "t", 0, [](C c) -> Figure { return c.heave.addedMass; }, nullptr,
     "Added mass", 2},
    {"stiffness", "Heave stiffness", "Heave stiffness", "kN/m", 0, [](C c) -> Figure { return c.heave.stiffness; },
     nullptr, "Heave stiffness", 2},
    {"natural_frequency", "Natural frequency", "Heave natural frequency", "rad/s", 3,
     [](C c) -> Figure { return c.heave.naturalFrequency; }, nullptr, "Natural frequency", 3},
    {"natural_period", "Natural period", "Heave natural period", "s", 2,
     [](C c) -> Figure { return c.heave.naturalPeriod; }, nullptr, "Natural period", 2},
    {"rao_at_natural_frequency", "RAO at natural frequency", "Heave RAO at natural frequency", "m/m", 2,
     [](C c) -> Figure { return c.raoAtNaturalFrequency; }, nullptr, "RAO at the natural frequency", 3},
    {"significant_heave", "Significant heave amplitude", "Significant heave", "m", 2,
     [](C c) -> Figure { return c.significantHeave; }, nullptr, "Significant heave amplitude", 2},
    {"zero_crossing_period", "Zero-crossing period", "Zero-crossing period", "s", 2,
     [](C c) -> Figure { return c.zeroCrossingPeriod; }, nullptr, "Zero-crossing period", 2},
    {"max_heave_3h", "Largest heave in 3 h", "Largest heave in 3 h", "m", 2, [](C c) -> Figure { return c.maxHeave3h; },
     nullptr, "Largest heave in three hours", 2},
    {"period_ratio", "Natural period / peak period", "Period ratio Tn / Tp", "", 2,
     [](C c) -> Figure { return c.periodRatio; }, nullptr, "Natural period / peak period", 2},
    // Beyond heave: stability, roll and pitch. A hull with GM <= 0 has no
    // roll period, so those two rows may be empty.
    {"kg", "Centre of gravity KG", "Centre of gravity KG", "m", 2, [](C c) -> Figure { return c.kg; }, nullptr,
     "Centre of gravity above keel KG", 2},
    {"gm", "Metacentric height GM", "Metacentric height GM", "m", 2, [](C c) -> Figure { return c.gm; }, nullptr,
     "Metacentric height GM", 2},
    {"roll_period", "Roll period", "Roll period", "s", 2, [](C c) { return c.rollPeriod; }, nullptr, "Roll period", 2},
    {"roll_period_ratio", "Roll period / peak period", "Roll period / peak period", "", 2,
     [](C c) { return c.rollPeriodRatio; }, nullptr, "Roll period / peak period", 2},
    {"pitch_natural_period", "Pitch natural period", "Pitch natural period", "s", 2,
     [](C c) -> Figure { return c.pitchNaturalPeriod; }, nullptr, "Pitch natural period", 2},
    {"pitch_rao_at_natural_frequency", "Pitch RAO at natural frequency", "Pitch RAO at natural frequency", "deg/m", 2,
     [](C c) -> Figure { return c.pitchRaoAtNaturalFrequency; }, nullptr, "Pitch RAO at natural frequency", 3},
    {"significant_pitch", "Significant pitch amplitude", "Significant pitch", "deg", 2,
     [](C c) -> Figure { return c.significantPitch; }, nullptr, "Significant pitch amplitude", 2},
    {"max_pitch_3h", "Largest pitch in 3 h", "Largest pitch in 3 h", "deg", 2,
     [](C c) -> Figure { return c.maxPitch3h; }, nullptr, "Largest pitch in three hours", 2},
#ifdef DRAVELIN_PLANTED_QUANTITY
    // The draft and the freeboard add up to the moulded depth, which the
    // planted tests know from the design's own field.
    {"planted_depth", "Planted depth, draft + freeboard", "Planted depth", "m", 2,
     [](C c) -> Figure { return c.heave.draft + c.heave.freeboard; }, nullptr, "Planted depth, draft + freeboard", 2},
#endif
}};

using S = const SeaCheck&;

constexpr std::array<SeaQuantity, 3> kSeaQuantities{{
    {"hs_from_spectrum", "Hs from the spectrum", "Hs from the spectrum", "m", 2, [](S s) { return s.hsFromSpectrum; }},
    {"peak_frequency", "Peak frequency", "Peak frequency", "rad/s", 3, [](S s) { return s.peakFrequency; }},
    {"peak_period", "Peak period", "Peak period", "s", 2, [](S s) { return s.peakPeriod; }},
}};

using H = const HullGirderCheck&;

// Moments to the kN m and moduli to the hundredth of a cubic metre: the rule
// itself is stated no finer.
constexpr std::array<StrengthQuantity, 8> kStrengthQuantities{{
    {"wave_coefficient", "Wave coefficient C1", "Wave coefficient C1", "", 3, [](H h) { return h.waveCoefficient; }},
    {"wave_moment_hogging", "Wave bending moment, hogging", "Wave bending moment, hogging", "kN m", 0,
     [](H h) { return h.waveMomentHogging; }},
    {"wave_moment_sagging", "Wave bending moment, sagging", "Wave bending moment, sagging", "kN m", 0,
     [](H h) { return h.waveMomentSagging; }},
    {"still_water_moment", "Still-water moment (vBM)", "Still-water moment", "kN m", 0,
     [](H h) { return h.stillWaterMoment; }},
    {"min_section_modulus", "Rule minimum section modulus", "Rule minimum section modulus", "m3", 2,
     [](H h) { return h.minSectionModulus; }},
    {"required_section_modulus", "Required section modulus", "Required section modulus", "m3", 2,
     [](H h) { return h.requiredSectionModulus; }},
    {"estimated_section_modulus", "Section modulus of the steel", "Section modulus of the steel", "m3", 2,
     [](H h) { return h.estimatedSectionModulus; }},
    {"utilisation", "Utilisation, required / estimated", "Hull girder utilisation", "", 2,
     [](H h) { return h.utilisation; }},
}};

using Site = const SiteCondition&;

// Operability is a fraction of the year, read to a hundredth of a per cent.
constexpr std::array<SiteQuantity, 5> kSiteQuantities{{
    {"operability", "Operability", "Operability", "", 4, [](Site s) { return s.operability; }},
    {"long_term_heave", "Long-term heave", "Long-term heave", "m", 2, [](Site s) { return s.longTermHeave; }},
    {"worst_significant_heave", "Worst significant heave amplitude", "Worst significant heave", "m", 2,
     [](Site s) { return s.worstSignificantHeave; }},
    {"worst_hs", "Worst sea state's Hs", "Worst sea state's Hs", "m", 2, [](Site s) { return s.worstHs; }},
    {"worst_tp", "Worst sea state's Tp", "Worst sea state's Tp", "s", 2, [](Site s) { return s.worstTp; }},
}};

template <class Row> const Row* findByKey(std::span<const Row> rows, std::string_view key)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [key](const Row& q) { return q.key == key; });
    return found == rows.end() ? nullptr : &*found;
}

// What every quantity of a part has, whatever its source.
struct RowWords {
    const char* key;
    const char* quantity;
    const char* studyQuantity;
    const char* unit;
    int decimals;
    bool yesNo;
};

template <class Row> RowWords wordsOf(const Row& row)
{
    return {row.key, row.quantity, row.studyQuantity, row.unit, row.decimals, !row.isFigure()};
}

RowWords wordsOf(const CheckFigure& figure)
{
    switch (figure.part) {
    case CheckPart::Sea:
        return wordsOf(kSeaQuantities.at(figure.row));
    case CheckPart::Condition:
        return wordsOf(kQuantities.at(figure.row));
    case CheckPart::Strength:
        return wordsOf(kStrengthQuantities.at(figure.row));
    case CheckPart::Site:
        break;
    }
    return wordsOf(kSiteQuantities.at(figure.row));
}

template <class Row> std::size_t rowOf(std::span<const Row> rows, const Row* row)
{
    return static_cast<std::size_t>(row - rows.data());
}

} // namespace

std::span<const StrengthQuantity> strengthQuantities()
{
    return kStrengthQuantities;
}

std::span<const SiteQuantity> siteQuantities()
{
    return kSiteQuantities;
}

const StrengthQuantity* findStrengthQuantity(std::string_view key)
{
    return findByKey(strengthQuantities(), key);
}

const SiteQuantity* findSiteQuantity(std::string_view key)
{
    return findByKey(siteQuantities(), key);
}

const SiteCondition& siteConditionOf(const SiteCheck& site, Condition condition)
{
    return condition == Condition::Ballast ? site.ballast : site.loaded;
}

std::string_view conditionKey(Condition condition)
{
    return condition == Condition::Ballast ? "ballast" : "loaded";
}

const ConditionCheck& conditionOf(const DesignCheckResult& result, Condition condition)
{
    return condition == Condition::Ballast ? result.ballast : result.loaded;
}

std::span<const CheckQuantity> checkQuantities()
{
    return kQuantities;
}

const std::vector<CheckQuantity>& checkFigures()
{
    static const std::vector<CheckQuantity> figures = [] {
        std::vector<CheckQuantity> rows;
        std::copy_if(kQuantities.begin(), kQuantities.end(), std::back_inserter(rows),
                     [](const CheckQuantity& q) { return q.isFigure(); });
        return rows;
    }();
    return figures;
}

const CheckQuantity* findCheckQuantity(std::string_view key)
{
    return findByKey(checkQuantities(), key);
}

std::span<const SeaQuantity> seaQuantities()
{
    return kSeaQuantities;
}

const SeaQuantity* findSeaQuantity(std::string_view key)
{
    return findByKey(seaQuantities(), key);
}

std::string_view CheckFigure::key() const
{
    return wordsOf(*this).key;
}

std::string_view CheckFigure::quantity() const
{
    return wordsOf(*this).quantity;
}

std::string_view CheckFigure::studyQuantity() const
{
    return wordsOf(*this).studyQuantity;
}

std::string_view CheckFigure::unit() const
{
    return wordsOf(*this).unit;
}

int CheckFigure::decimals() const
{
    return wordsOf(*this).decimals;
}

bool CheckFigure::isYesNo() const
{
    return wordsOf(*this).yesNo;
}

std::optional<double> CheckFigure::value(const DesignCheckResult& result) const
{
    if (isYesNo())
        return std::nullopt;
    switch (part) {
    case CheckPart::Sea:
        return kSeaQuantities.at(row).value(result.sea);
    case CheckPart::Condition:
        return kQuantities.at(row).value(conditionOf(result, condition.value()));
    case CheckPart::Strength:
        if (!result.strength)
            return std::nullopt;
        return kStrengthQuantities.at(row).value(*result.strength);
    case CheckPart::Site:
        break;
    }
    if (!result.site)
        return std::nullopt;
    return kSiteQuantities.at(row).value(siteConditionOf(*result.site, condition.value()));
}

bool CheckFigure::holds(const DesignCheckResult& result) const
{
    // Only a condition has yes/no quantities.
    if (part != CheckPart::Condition || !isYesNo())
        return false;
    return kQuantities.at(row).holds(conditionOf(result, condition.value()));
}

std::optional<CheckFigure> findCheckFigure(CheckPart part, std::optional<Condition> condition, std::string_view key)
{
    // The sea and the hull girder are one for the whole check; a condition's
    // and the site's figures are each of one condition.
    const bool perCondition = part == CheckPart::Condition || part == CheckPart::Site;
    if (perCondition != condition.has_value())
        return std::nullopt;
    switch (part) {
    case CheckPart::Sea:
        if (const SeaQuantity* row = findSeaQuantity(key))
            return CheckFigure{part, condition, rowOf(seaQuantities(), row)};
        return std::nullopt;
    case CheckPart::Condition:
        if (const CheckQuantity* row = findCheckQuantity(key))
            return CheckFigure{part, condition, rowOf(checkQuantities(), row)};
        return std::nullopt;
    case CheckPart::Strength:
        if (const StrengthQuantity* row = findStrengthQuantity(key))
            return CheckFigure{part, condition, rowOf(strengthQuantities(), row)};
        return std::nullopt;
    case CheckPart::Site:
        break;
    }
    if (const SiteQuantity* row = findSiteQuantity(key))
        return CheckFigure{part, condition, rowOf(siteQuantities(), row)};
    return std::nullopt;
}

const std::vector<CheckFigure>& everyCheckFigure()
{
    static const std::vector<CheckFigure> figures = [] {
        std::vector<CheckFigure> all;
        for (std::size_t row = 0; row < kSeaQuantities.size(); ++row)
            all.push_back({CheckPart::Sea, std::nullopt, row});
        for (const Condition condition : {Condition::Ballast, Condition::Loaded})
            for (std::size_t row = 0; row < kQuantities.size(); ++row)
                all.push_back({CheckPart::Condition, condition, row});
        for (std::size_t row = 0; row < kStrengthQuantities.size(); ++row)
            all.push_back({CheckPart::Strength, std::nullopt, row});
        for (const Condition condition : {Condition::Ballast, Condition::Loaded})
            for (std::size_t row = 0; row < kSiteQuantities.size(); ++row)
                all.push_back({CheckPart::Site, condition, row});
        return all;
    }();
    return figures;
}

} // namespace dravelin::check
