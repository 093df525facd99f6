#include "core/report/MotionTexts.h"

#include "core/check/CheckNumberText.h"
#include "core/report/RollCurves.h"

#include <utility>

namespace dravelin {

std::string motionChoicesSentence(const check::MotionChoices& motions, double dampingRatio,
                                  const Separators& separators)
{
    const auto number = [&](double value, int decimals) { return check::checkNumberText(value, decimals, separators); };
    std::string sentence = "Motions at a wave heading of " + number(motions.heading, 1) + " deg";
    if (!motions.headings.empty()) {
        sentence += " (at the site: ";
        for (std::size_t i = 0; i < motions.headings.size(); ++i) {
            if (i > 0)
                sentence += ", ";
            sentence += number(motions.headings[i].heading, 1);
            sentence += " deg for ";
            sentence += number(motions.headings[i].share * 100.0, 1);
            sentence += " %";
        }
        sentence += ")";
    }
    sentence +=
        "; heave and pitch damping " +
        (motions.radiationDamping ? std::string(kRadiationDampingText) : number(dampingRatio, 3) + " of critical") +
        "; roll damping " + number(motions.rollDamping, 3) + " of critical, roll radius of gyration " +
        number(motions.rollRadius, 2) + " B; points: bow";
    for (const check::HullPoint& point : motions.points) {
        sentence += ", ";
        sentence += point.name;
        sentence += " (";
        sentence += number(point.x, 2);
        sentence += ", ";
        sentence += number(point.y, 2);
        sentence += ", ";
        sentence += number(point.z, 2);
        sentence += " m)";
    }
    sentence += ".";
    return sentence;
}

std::string rollAbsenceNote(const check::DesignCheckResult& result, const Separators& separators)
{
    std::string note;
    const check::MotionChoices& motions = result.motionChoices;
    bool excited = headingExcitesRoll(motions.heading);
    for (const check::HeadingShare& share : motions.headings)
        excited = excited || (share.share > 0.0 && headingExcitesRoll(share.heading));
    if (!excited)
        note = "Waves at a heading of " + check::checkNumberText(motions.heading, 1, separators) +
               " deg run along the hull and excite no roll: the roll RAO and response are zero.";
    for (const auto& [name, condition] : {std::pair{"ballast", &result.ballast}, std::pair{"loaded", &result.loaded}}) {
        if (condition->roll)
            continue;
        std::string why;
        if (!condition->gmFluid)
            why = ": its liquids find no room in the tanks, so it has no fluid metacentric height";
        else if (*condition->gmFluid <= 0.0)
            why = ": its fluid metacentric height, " + check::checkNumberText(*condition->gmFluid, 2, separators) +
                  " m, is not above 0";
        if (!note.empty())
            note += ' ';
        note += "The ";
        note += name;
        note += " condition has no roll";
        note += why;
        note += '.';
    }
    return note;
}

} // namespace dravelin
