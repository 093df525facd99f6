/*
 * Holds the table of quantities a study can plot and gets the value of one out of a design check's
 * result. An entry takes one of two forms: it names a ResultField, or it leaves that empty and
 * names a check quantity by key, a condition and, where needed, the part of the check it belongs
 * to. findStudyQuantity turns a key into an entry, and checkValue, called on such an entry,
 * follows its part, key and condition into the result.
 */
#include "core/study/StudyQuantity.h"

#include <algorithm>
#include <array>
#include <optional>

namespace dravelin {

namespace {

using check::Condition;

// The units are those the results windows label their fields with; the
// heave period, which its window shows without one, is in seconds.
constexpr std::array kQuantities{
    StudyQuantity{"CN", "Cubic number", "cu.m", ResultField::CubicNumber},
    StudyQuantity{"BC1", "Ballast capacity, lower", "cu.m", ResultField::LowerBallastCapacity},
    StudyQuantity{"BC2", "Ballast capacity, upper", "cu.m", ResultField::UpperBallastCapacity},
    StudyQuantity{"LBP", "Length between perpendiculars", "m", ResultField::LengthBetweenPerpendiculars},
    StudyQuantity{"Beam", "Beam", "m", ResultField::Beam},
    StudyQuantity{"MD1", "Moulded depth", "m", ResultField::MouldedDepth},
    StudyQuantity{"MDD1", "Maximum design draught", "m", ResultField::MaximumDesignDraught},
    StudyQuantity{"WS", "Steel weight", "tonnes", ResultField::SteelWeight},
    StudyQuantity{"Draft", "Lightship draft", "m", ResultField::LightshipDraft},
    StudyQuantity{"Draft2", "Loaded draft", "m", ResultField::LoadedDraft},
    StudyQuantity{"Th", "Heave natural period", "s", ResultField::HeaveNaturalPeriod},
    StudyQuantity{"txtwn", "Natural frequency", "rad/sec", ResultField::NaturalFrequency},
    StudyQuantity{"txtwnl", "Loaded natural frequency", "rad/sec", ResultField::LoadedNaturalFrequency},
    StudyQuantity{"vBM", "Bending moment", "KN", ResultField::BendingMoment},
    StudyQuantity{"vSF", "Shear force", "KN", ResultField::ShearForce},
    // The design check of each design, at its default damping ratio.
    StudyQuantity{"check.ballast.significantHeave",
                  "Significant heave, ballast (check)",
                  "m",
                  {},
                  Condition::Ballast,
                  "significant_heave",
                  2},
    StudyQuantity{"check.loaded.significantHeave",
                  "Significant heave, loaded (check)",
                  "m",
                  {},
                  Condition::Loaded,
                  "significant_heave",
                  2},
    StudyQuantity{"check.ballast.maxHeave3h",
                  "Largest heave in 3 h, ballast (check)",
                  "m",
                  {},
                  Condition::Ballast,
                  "max_heave_3h",
                  2},
    StudyQuantity{"check.loaded.maxHeave3h",
                  "Largest heave in 3 h, loaded (check)",
                  "m",
                  {},
                  Condition::Loaded,
                  "max_heave_3h",
                  2},
    StudyQuantity{"check.ballast.naturalPeriod",
                  "Heave natural period, ballast (check)",
                  "s",
                  {},
                  Condition::Ballast,
                  "natural_period",
                  2},
    StudyQuantity{"check.loaded.naturalPeriod",
                  "Heave natural period, loaded (check)",
                  "s",
                  {},
                  Condition::Loaded,
                  "natural_period",
                  2},
    StudyQuantity{"check.loaded.draft", "Loaded draft (check)", "m", {}, Condition::Loaded, "draft", 2},
    StudyQuantity{"check.loaded.freeboard", "Loaded freeboard (check)", "m", {}, Condition::Loaded, "freeboard", 2},
    StudyQuantity{"check.ballast.periodRatio",
                  "Period ratio Tn / Tp, ballast (check)",
                  "",
                  {},
                  Condition::Ballast,
                  "period_ratio",
                  2},
    // Stability, roll, pitch and the hull girder.
    StudyQuantity{"check.ballast.gm", "Metacentric height GM, ballast (check)", "m", {}, Condition::Ballast, "gm", 2},
    StudyQuantity{"check.loaded.gm", "Metacentric height GM, loaded (check)", "m", {}, Condition::Loaded, "gm", 2},
    StudyQuantity{
        "check.ballast.rollPeriod", "Roll period, ballast (check)", "s", {}, Condition::Ballast, "roll_period", 2},
    StudyQuantity{
        "check.loaded.rollPeriod", "Roll period, loaded (check)", "s", {}, Condition::Loaded, "roll_period", 2},
    StudyQuantity{"check.ballast.pitchNaturalPeriod",
                  "Pitch natural period, ballast (check)",
                  "s",
                  {},
                  Condition::Ballast,
                  "pitch_natural_period",
                  2},
    StudyQuantity{"check.ballast.significantPitch",
                  "Significant pitch, ballast (check)",
                  "deg",
                  {},
                  Condition::Ballast,
                  "significant_pitch",
                  2},
    StudyQuantity{"check.loaded.significantPitch",
                  "Significant pitch, loaded (check)",
                  "deg",
                  {},
                  Condition::Loaded,
                  "significant_pitch",
                  2},
    StudyQuantity{"check.strength.utilisation",
                  "Hull girder utilisation (check)",
                  "",
                  {},
                  Condition::Ballast,
                  "utilisation",
                  3,
                  StudyCheckPart::Strength},
    // The site, for a study with a scatter diagram; operability as a
    // fraction of the time, as the check gives it.
    StudyQuantity{"check.ballast.operability",
                  "Operability, ballast (site)",
                  "",
                  {},
                  Condition::Ballast,
                  "operability",
                  4,
                  StudyCheckPart::Site},
    StudyQuantity{"check.loaded.operability",
                  "Operability, loaded (site)",
                  "",
                  {},
                  Condition::Loaded,
                  "operability",
                  4,
                  StudyCheckPart::Site},
    StudyQuantity{"check.ballast.longTermHeave",
                  "Long-term heave, ballast (site)",
                  "m",
                  {},
                  Condition::Ballast,
                  "long_term_heave",
                  2,
                  StudyCheckPart::Site},
    StudyQuantity{"check.loaded.longTermHeave",
                  "Long-term heave, loaded (site)",
                  "m",
                  {},
                  Condition::Loaded,
                  "long_term_heave",
                  2,
                  StudyCheckPart::Site},
};

} // namespace

// The span refers to the constexpr table, which lives as long as the program, so pointers to its
// entries can be kept, as StudyPlan keeps them. Entries come in the table's order.
std::span<const StudyQuantity> studyQuantities()
{
    return kQuantities;
}

// Chooses the lookup by `part`, since each part has its own list of keys. An empty optional means
// that the result lacks the part, or that no strength quantity has the key. Entries that name a
// ResultField give no check key, so this is for the check's entries only. "check.loaded.gm", for
// example, ends at the value of "gm" in the loaded condition.
std::optional<double> StudyQuantity::checkValue(const check::DesignCheckResult& result) const
{
    switch (part) {
    case StudyCheckPart::Strength: {
        // A result can come without a strength part; it then yields no value, not a 0 that could
        // be taken for a real one.
        if (!result.strength)
            return std::nullopt;
        // `condition` plays no role in this search: the utilisation entry says Ballast, but only
        // its key "utilisation" counts.
        for (const check::StrengthQuantity& quantity : check::strengthQuantities())
            if (quantity.key == checkKey)
                return quantity.value(*result.strength);
        // Returning here keeps a strength key out of the condition lookup below, which searches a
        // different list.
        return std::nullopt;
    }
    case StudyCheckPart::Site:
        // readStudyRequest demands a scatter diagram for quantities that need the site, yet a
        // result without site values is still answered with no value.
        if (!result.site)
            return std::nullopt;
        // siteConditionOf picks the ballast or loaded site results, and the key then selects the
        // quantity. The pointer is used as found, so the checkKey of a Site entry has to be one
        // findSiteQuantity knows.
        return check::findSiteQuantity(checkKey)->value(check::siteConditionOf(*result.site, condition));
    case StudyCheckPart::Condition:
        break;
    }
    // The same rule holds here: the key has to be known to findCheckQuantity. The ballast and
    // loaded heave periods share the key "natural_period" and differ only in `condition`.
    return check::findCheckQuantity(checkKey)->value(check::conditionOf(result, condition));
}

// Gives null for an unknown key, which readStudyRequest takes as a reason to skip it. The whole
// text is compared, case included, so "Draft" and "Draft2" are different entries and "draft" finds
// neither.
const StudyQuantity* findStudyQuantity(std::string_view key)
{
    // The search runs from the front, so of two entries with equal keys only the first would be
    // found; keys have to stay unique.
    const auto* found =
        std::find_if(kQuantities.begin(), kQuantities.end(), [key](const StudyQuantity& q) { return q.key == key; });
    return found == kQuantities.end() ? nullptr : &*found;
}

} // namespace dravelin
