#include "core/check/SiteNotes.h"

#include "core/check/CheckNumberText.h"

namespace dravelin::check {

namespace {

// More than this share of the exceedance from the top row: the long-term
// value rests on the table's last row, and a longer table would raise it.
constexpr double kTopRowShareLimit = 0.5;

} // namespace

std::vector<std::string> siteNotes(const SiteCheck& site, const Separators& separators)
{
    auto number = [&](double value, int decimals) { return checkNumberText(value, decimals, separators); };
    struct Named {
        const char* name;
        const SiteCondition& condition;
    };
    const Named conditions[] = {{"ballast", site.ballast}, {"loaded", site.loaded}};

    // A share as a percentage, a small one to a tenth so that it never
    // reads as 0 %.
    auto percent = [&](double share) {
        const double p = 100 * share;
        return number(p, p < 9.95 ? 1 : 0) + " %";
    };

    std::vector<std::string> notes;
    if (!site.motions)
        return notes;
    // The top row's Hs as the table gives it, so that 11.25 m never reads
    // as 11.3 m.
    for (const Named& c : conditions)
        if (c.condition.topRowShare > kTopRowShareLimit)
            notes.push_back("The table ends too soon: its top row, Hs " + exactNumberText(site.topRowHs, separators) +
                            " m, gives " + percent(c.condition.topRowShare) +
                            " of the exceedance at the long-term heave of the " + c.name + " condition, " +
                            number(c.condition.longTermHeave, 2) +
                            " m, so a table that went on to higher seas would give a larger one.");
    for (const Named& c : conditions)
        if (c.condition.rollResonanceShare && *c.condition.rollResonanceShare > 0.0 && c.condition.rollNaturalPeriod)
            notes.push_back("At the site, " + percent(*c.condition.rollResonanceShare) +
                            " of the occurrence has a peak period within 20 % of the roll natural period of the " +
                            c.name + " condition, " + number(*c.condition.rollNaturalPeriod, 2) +
                            " s: roll resonance at the site.");
    return notes;
}

} // namespace dravelin::check
