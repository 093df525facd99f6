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

// The motions' rows came to the check after the stability and the tanks: a
// study writes their columns after the tanks', so that what it wrote of a
// check before them keeps its place.
constexpr std::size_t kFirstMotionQuantity = 21;
constexpr std::size_t kMotionQuantities = 9;

constexpr std::array<CheckQuantity, kFirstMotionQuantity + kMotionQuantities + kPlantedQuantities> kQuantities{{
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
    // The motions at the check's heading: the damping heave and pitch had,
    // as ratios of critical at their natural frequencies (the radiation
    // damping's, unless a ratio is given), and roll, none where GM_fluid <= 0.
    {"heave_damping_ratio", "Heave damping ratio (of critical)", "Heave damping ratio", "", 3,
     [](C c) -> Figure { return c.heaveDampingRatio; }, nullptr, "Heave damping ratio (of critical)", 3},
    {"pitch_damping_ratio", "Pitch damping ratio (of critical)", "Pitch damping ratio", "", 3,
     [](C c) -> Figure { return c.pitchDampingRatio; }, nullptr, "Pitch damping ratio (of critical)", 3},
    {"roll_natural_period", "Roll natural period", "Roll natural period", "s", 2,
     [](C c) { return c.rollNaturalPeriod; }, nullptr, "Roll natural period", 2},
    {"roll_rao_peak", "Largest roll RAO", "Largest roll RAO", "deg/m", 2, [](C c) { return c.rollRaoPeak; }, nullptr,
     "Largest roll RAO", 3},
    {"roll_rao_peak_period", "Period of the largest roll RAO", "Period of the largest roll RAO", "s", 2,
     // A heading that does not roll the hull (head or following seas) has
     // an RAO of 0 everywhere, whose "peak" at the grid's first point has
     // no period worth a figure.
     [](C c) -> Figure { return c.rollRaoPeak.value_or(0.0) > 0.0 ? c.rollRaoPeakPeriod : std::nullopt; }, nullptr,
     "Period of the largest roll RAO", 2},
    {"significant_roll", "Significant roll amplitude", "Significant roll", "deg", 2,
     [](C c) { return c.significantRoll; }, nullptr, "Significant roll amplitude", 2},
    {"max_roll_3h", "Largest roll in 3 h", "Largest roll in 3 h", "deg", 2, [](C c) { return c.maxRoll3h; }, nullptr,
     "Largest roll in three hours", 2},
    {"pitch_rao_peak", "Largest pitch RAO", "Largest pitch RAO", "deg/m", 2,
     [](C c) -> Figure { return c.pitchRaoPeak; }, nullptr, "Largest pitch RAO", 3},
    {"pitch_rao_peak_period", "Period of the largest pitch RAO", "Period of the largest pitch RAO", "s", 2,
     // Likewise pitch in beam seas.
     [](C c) -> Figure { return c.pitchRaoPeak > 0.0 ? Figure{c.pitchRaoPeakPeriod} : std::nullopt; }, nullptr,
     "Period of the largest pitch RAO", 2},
#ifdef DRAVELIN_PLANTED_QUANTITY
    // The draft and the freeboard add up to the moulded depth, which the
    // planted tests know from the design's own field.
    {"planted_depth", "Planted depth, draft + freeboard", "Planted depth", "m", 2,
     [](C c) -> Figure { return c.heave.draft + c.heave.freeboard; }, nullptr, "Planted depth, draft + freeboard", 2},
#endif
}};

// A figure of the condition's intact stability, none without its criteria.
template <class Read> Figure intactFigure(C c, Read read)
{
    return c.intact ? Figure(read(*c.intact)) : std::nullopt;
}

// How far a criterion's value is beyond its limit: negative where it fails.
Figure margin(const Criterion& criterion)
{
    return criterion.value - criterion.limit;
}

// Areas under the curve to the thousandth of a metre-radian, as the limits
// are stated; angles to the half degree of the curve's points.
constexpr std::array<CheckQuantity, 16> kStabilityQuantities{{
    {"free_surface_correction", "Free-surface correction", "Free-surface correction", "m", 2,
     [](C c) { return c.freeSurfaceCorrection; }, nullptr, "Free-surface correction", 2},
    {"gm_fluid", "Fluid metacentric height GM", "Fluid GM", "m", 2, [](C c) { return c.gmFluid; }, nullptr,
     "Fluid metacentric height GM", 2},
    {"liquid_centroid", "Liquids' centroid above the keel", "Liquids' centroid", "m", 2,
     [](C c) { return c.liquidCentroid; }, nullptr, "Liquids' centroid above keel", 2},
    {"max_gz", "Largest GZ", "Largest GZ", "m", 2,
     [](C c) { return intactFigure(c, [](const IntactStability& s) { return s.maxGz; }); }, nullptr,
     "Largest righting lever GZ", 2, true},
    {"angle_of_max_gz", "Angle of the largest GZ", "Angle of the largest GZ", "deg", 1,
     [](C c) { return intactFigure(c, [](const IntactStability& s) { return s.angleOfMaxGz; }); }, nullptr,
     "Angle of the largest GZ", 1, true},
    {"angle_of_vanishing_stability", "Angle of vanishing stability", "Angle of vanishing stability", "deg", 1,
     [](C c) { return c.intact ? c.intact->angleOfVanishingStability : std::nullopt; }, nullptr,
     "Angle of vanishing stability", 1, true},
    {"area_0_30", "Area under GZ, 0 to 30 deg", "GZ area 0 to 30 deg", "m rad", 3,
     [](C c) { return intactFigure(c, [](const IntactStability& s) { return s.area0To30; }); }, nullptr,
     "Area under GZ, 0 to 30 deg", 3, true},
    {"area_0_40", "Area under GZ, 0 to 40 deg", "GZ area 0 to 40 deg", "m rad", 3,
     [](C c) { return intactFigure(c, [](const IntactStability& s) { return s.area0To40; }); }, nullptr,
     "Area under GZ, 0 to 40 deg", 3, true},
    {"area_30_40", "Area under GZ, 30 to 40 deg", "GZ area 30 to 40 deg", "m rad", 3,
     [](C c) { return intactFigure(c, [](const IntactStability& s) { return s.area30To40; }); }, nullptr,
     "Area under GZ, 30 to 40 deg", 3, true},
    {"criteria_met", "Intact stability criteria met", "Intact stability criteria met", "", 0, nullptr,
     [](C c) { return c.intact && c.intact->criteriaMet; }, "Intact stability criteria met", 0, true,
     [](C c) { return c.intact.has_value(); }},
    {"area_0_30_margin", "Margin of the area 0 to 30 deg", "Margin of GZ area 0 to 30 deg", "m rad", 3,
     [](C c) { return c.intact ? margin(c.intact->area0To30Criterion) : std::nullopt; }, nullptr,
     "Margin of the area 0 to 30 deg", 3, true},
    {"area_0_40_margin", "Margin of the area 0 to 40 deg", "Margin of GZ area 0 to 40 deg", "m rad", 3,
     [](C c) { return c.intact ? margin(c.intact->area0To40Criterion) : std::nullopt; }, nullptr,
     "Margin of the area 0 to 40 deg", 3, true},
    {"area_30_40_margin", "Margin of the area 30 to 40 deg", "Margin of GZ area 30 to 40 deg", "m rad", 3,
     [](C c) { return c.intact ? margin(c.intact->area30To40Criterion) : std::nullopt; }, nullptr,
     "Margin of the area 30 to 40 deg", 3, true},
    {"max_gz_beyond_30_margin", "Margin of GZ at 30 deg or beyond", "Margin of GZ beyond 30 deg", "m", 2,
     [](C c) { return c.intact ? margin(c.intact->maxGzBeyond30Criterion) : std::nullopt; }, nullptr,
     "Margin of GZ at 30 deg or beyond", 2, true},
    {"angle_of_max_gz_margin", "Margin of the angle of the largest GZ", "Margin of the angle of the largest GZ", "deg",
     1, [](C c) { return c.intact ? margin(c.intact->angleOfMaxGzCriterion) : std::nullopt; }, nullptr,
     "Margin of the angle of the largest GZ", 1, true},
    {"initial_gm_margin", "Margin of the initial fluid GM", "Margin of the initial fluid GM", "m", 2,
     [](C c) { return c.intact ? margin(c.intact->initialGmCriterion) : std::nullopt; }, nullptr,
     "Margin of the initial fluid GM", 2, true},
}};

using R = const DesignCheckResult&;

constexpr std::array<TanksQuantity, 5> kTanksQuantities{{
    {"double_bottom", "Double bottom height", "Double bottom height", "m", 2,
     [](R r) -> Figure { return r.tanks.doubleBottom; }},
    {"double_side", "Double side width", "Double side width", "m", 2, [](R r) -> Figure { return r.tanks.doubleSide; }},
    {"cargo_block_fraction", "Cargo block fraction, L_c / L", "Cargo block fraction", "", 2,
     [](R r) { return r.tanks.cargoBlockFraction; }},
    {"tanks_across", "Cargo tanks across", "Cargo tanks across", "", 0,
     [](R r) -> Figure { return static_cast<double>(r.tanks.tanksAcross); }},
    {"topsides_vcg", "Topsides' centre above the deck", "Topsides' centre above the deck", "m", 2,
     [](R r) -> Figure { return r.topsidesVcg; }},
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

// A figure of the motions, none for a heave-only site.
constexpr Figure withMotions(Site s, double value)
{
    return s.withMotions ? Figure(value) : std::nullopt;
}

// The rows of a heave-only site, before those of the motions.
constexpr std::size_t kHeaveSiteQuantities = 5;

// Operability is a fraction of the year, read to a hundredth of a per cent;
// the roll resonance's share too. The top row's share says only whether the
// table reaches far enough, so a hundredth does.
constexpr std::array<SiteQuantity, 10> kSiteQuantities{{
    {"operability", "Operability", "Operability", "", 4, [](Site s) -> Figure { return s.operability; }},
    {"long_term_heave", "Long-term heave", "Long-term heave", "m", 2, [](Site s) -> Figure { return s.longTermHeave; }},
    {"worst_significant_heave", "Worst significant heave amplitude", "Worst significant heave", "m", 2,
     [](Site s) -> Figure { return s.worstSignificantHeave; }},
    {"worst_hs", "Worst sea state's Hs", "Worst sea state's Hs", "m", 2, [](Site s) -> Figure { return s.worstHs; }},
    {"worst_tp", "Worst sea state's Tp", "Worst sea state's Tp", "s", 2, [](Site s) -> Figure { return s.worstTp; }},
    // With the motions: the long-term values of pitch, roll (none for a
    // condition without roll) and the bow's motion relative to the wave,
    // where the table ends, and how much of the time the sea drives roll.
    {"long_term_pitch", "Long-term pitch", "Long-term pitch", "deg", 2,
     [](Site s) { return withMotions(s, s.longTermPitch); }},
    {"long_term_roll", "Long-term roll", "Long-term roll", "deg", 2,
     [](Site s) { return s.withMotions ? s.longTermRoll : std::nullopt; }},
    {"long_term_relative_motion", "Long-term bow relative motion", "Long-term bow relative motion", "m", 2,
     [](Site s) { return withMotions(s, s.longTermRelativeMotion); }},
    {"top_row_share", "Top Hs row's exceedance share", "Top Hs row's exceedance share", "", 2,
     [](Site s) { return withMotions(s, s.topRowShare); }},
    {"roll_resonance_share", "Occurrence near roll resonance", "Occurrence near roll resonance", "", 4,
     [](Site s) { return s.withMotions ? s.rollResonanceShare : std::nullopt; }},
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
    case CheckPart::Stability:
        return wordsOf(kStabilityQuantities.at(figure.row));
    case CheckPart::Tanks:
        return wordsOf(kTanksQuantities.at(figure.row));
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

const StrengthQuantity* findStrengthQuantity(std::string_view key)
{
    return findByKey(strengthQuantities(), key);
}

const SiteQuantity* findSiteQuantity(std::string_view key)
{
    return findByKey(siteQuantities(), key);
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

const CheckQuantity* findCheckQuantity(std::string_view key)
{
    return findByKey(checkQuantities(), key);
}

std::span<const CheckQuantity> stabilityQuantities()
{
    return kStabilityQuantities;
}

const CheckQuantity* findStabilityQuantity(std::string_view key)
{
    return findByKey(stabilityQuantities(), key);
}

std::span<const TanksQuantity> tanksQuantities()
{
    return kTanksQuantities;
}

const TanksQuantity* findTanksQuantity(std::string_view key)
{
    return findByKey(tanksQuantities(), key);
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
    case CheckPart::Stability:
        return kStabilityQuantities.at(row).value(conditionOf(result, condition.value()));
    case CheckPart::Tanks:
        return kTanksQuantities.at(row).value(result);
    case CheckPart::Site:
        break;
    }
    if (!result.site)
        return std::nullopt;
    return kSiteQuantities.at(row).value(siteConditionOf(*result.site, condition.value()));
}

bool CheckFigure::holds(const DesignCheckResult& result) const
{
    // Only a condition and its stability have yes/no quantities.
    if (!isYesNo())
        return false;
    if (part == CheckPart::Condition)
        return kQuantities.at(row).holds(conditionOf(result, condition.value()));
    if (part == CheckPart::Stability)
        return kStabilityQuantities.at(row).holds(conditionOf(result, condition.value()));
    return false;
}

bool CheckFigure::isKnown(const DesignCheckResult& result) const
{
    if (!isYesNo())
        return true;
    if (part == CheckPart::Condition)
        return kQuantities.at(row).isKnown(conditionOf(result, condition.value()));
    if (part == CheckPart::Stability)
        return kStabilityQuantities.at(row).isKnown(conditionOf(result, condition.value()));
    return true;
}

std::optional<CheckFigure> findCheckFigure(CheckPart part, std::optional<Condition> condition, std::string_view key)
{
    // The sea and the hull girder are one for the whole check; a condition's
    // and the site's figures are each of one condition.
    const bool perCondition = part == CheckPart::Condition || part == CheckPart::Site || part == CheckPart::Stability;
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
    case CheckPart::Stability:
        if (const CheckQuantity* row = findStabilityQuantity(key))
            return CheckFigure{part, condition, rowOf(stabilityQuantities(), row)};
        return std::nullopt;
    case CheckPart::Tanks:
        if (const TanksQuantity* row = findTanksQuantity(key))
            return CheckFigure{part, condition, rowOf(tanksQuantities(), row)};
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
        const auto isMotion = [](std::size_t row) {
            return row >= kFirstMotionQuantity && row < kFirstMotionQuantity + kMotionQuantities;
        };
        for (const Condition condition : {Condition::Ballast, Condition::Loaded})
            for (std::size_t row = 0; row < kQuantities.size(); ++row)
                if (!isMotion(row))
                    all.push_back({CheckPart::Condition, condition, row});
        for (std::size_t row = 0; row < kStrengthQuantities.size(); ++row)
            all.push_back({CheckPart::Strength, std::nullopt, row});
        for (const Condition condition : {Condition::Ballast, Condition::Loaded})
            for (std::size_t row = 0; row < kHeaveSiteQuantities; ++row)
                all.push_back({CheckPart::Site, condition, row});
        for (const Condition condition : {Condition::Ballast, Condition::Loaded})
            for (std::size_t row = 0; row < kStabilityQuantities.size(); ++row)
                all.push_back({CheckPart::Stability, condition, row});
        for (std::size_t row = 0; row < kTanksQuantities.size(); ++row)
            all.push_back({CheckPart::Tanks, std::nullopt, row});
        for (const Condition condition : {Condition::Ballast, Condition::Loaded})
            for (std::size_t row = kFirstMotionQuantity; row < kFirstMotionQuantity + kMotionQuantities; ++row)
                all.push_back({CheckPart::Condition, condition, row});
        // The site's figures of the motions came later still.
        for (const Condition condition : {Condition::Ballast, Condition::Loaded})
            for (std::size_t row = kHeaveSiteQuantities; row < kSiteQuantities.size(); ++row)
                all.push_back({CheckPart::Site, condition, row});
        return all;
    }();
    return figures;
}

} // namespace dravelin::check
