#include "core/study/StudyQuantity.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dravelin {

namespace {

// The units are those the results windows label their fields with; the
// heave period, which its window shows without one, is in seconds.
constexpr std::array kFieldQuantities{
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
};

// The words of a check figure in the list: "Significant heave, ballast
// (check)", "Hull girder utilisation (check)", "Operability, loaded (site)".
std::string listName(const check::CheckFigure& figure)
{
    std::string name(figure.studyQuantity());
    if (figure.condition)
        name.append(", ").append(check::conditionKey(*figure.condition));
    return name.append(figure.part == check::CheckPart::Site ? " (site)" : " (check)");
}

struct QuantityList {
    std::deque<std::string> names; // stable addresses for the views of `quantities`
    std::vector<StudyQuantity> quantities;
};

const QuantityList& quantityList()
{
    static const QuantityList list = [] {
        QuantityList made;
        made.quantities.assign(kFieldQuantities.begin(), kFieldQuantities.end());
        // The design check of each design, at the study's damping ratio; a
        // yes/no is a column of the CSV but no curve.
        for (const StudyCheckColumn& column : studyCheckColumns()) {
            if (column.figure.isYesNo())
                continue;
            const std::string& name = made.names.emplace_back(listName(column.figure));
            made.quantities.push_back(StudyQuantity{column.name, name, column.figure.unit(), std::nullopt, &column,
                                                    column.figure.decimals()});
        }
        return made;
    }();
    return list;
}

} // namespace

std::span<const StudyQuantity> studyQuantities()
{
    return quantityList().quantities;
}

std::optional<double> StudyQuantity::checkValue(const check::DesignCheckResult& result) const
{
    if (checkColumn == nullptr)
        return std::nullopt;
    return checkColumn->figure.value(result);
}

const StudyQuantity* findStudyQuantity(std::string_view key)
{
    const auto quantities = studyQuantities();
    const auto found =
        std::find_if(quantities.begin(), quantities.end(), [key](const StudyQuantity& q) { return q.key == key; });
    return found == quantities.end() ? nullptr : &*found;
}

} // namespace dravelin
