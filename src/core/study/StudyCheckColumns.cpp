#include "core/study/StudyCheckColumns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace dravelin {

namespace {

using check::CheckPart;
using check::Condition;

struct FirstColumn {
    CheckPart part;
    std::optional<Condition> condition;
    std::string_view key;
};

// The columns every study with the check has written, in their order.
constexpr std::array<FirstColumn, 36> kFirstColumns{{
    {CheckPart::Condition, Condition::Ballast, "draft"},
    {CheckPart::Condition, Condition::Loaded, "draft"},
    {CheckPart::Condition, Condition::Loaded, "freeboard"},
    {CheckPart::Condition, Condition::Loaded, "exceeds_max_draft"},
    {CheckPart::Sea, std::nullopt, "peak_period"},
    {CheckPart::Condition, Condition::Ballast, "natural_period"},
    {CheckPart::Condition, Condition::Loaded, "natural_period"},
    {CheckPart::Condition, Condition::Ballast, "period_ratio"},
    {CheckPart::Condition, Condition::Loaded, "period_ratio"},
    {CheckPart::Condition, Condition::Ballast, "significant_heave"},
    {CheckPart::Condition, Condition::Loaded, "significant_heave"},
    {CheckPart::Condition, Condition::Ballast, "max_heave_3h"},
    {CheckPart::Condition, Condition::Loaded, "max_heave_3h"},
    {CheckPart::Condition, Condition::Ballast, "kg"},
    {CheckPart::Condition, Condition::Loaded, "kg"},
    {CheckPart::Condition, Condition::Ballast, "gm"},
    {CheckPart::Condition, Condition::Loaded, "gm"},
    {CheckPart::Condition, Condition::Ballast, "roll_period"},
    {CheckPart::Condition, Condition::Loaded, "roll_period"},
    {CheckPart::Condition, Condition::Ballast, "roll_period_ratio"},
    {CheckPart::Condition, Condition::Loaded, "roll_period_ratio"},
    {CheckPart::Condition, Condition::Ballast, "pitch_natural_period"},
    {CheckPart::Condition, Condition::Loaded, "pitch_natural_period"},
    {CheckPart::Condition, Condition::Ballast, "pitch_rao_at_natural_frequency"},
    {CheckPart::Condition, Condition::Loaded, "pitch_rao_at_natural_frequency"},
    {CheckPart::Condition, Condition::Ballast, "significant_pitch"},
    {CheckPart::Condition, Condition::Loaded, "significant_pitch"},
    {CheckPart::Condition, Condition::Ballast, "max_pitch_3h"},
    {CheckPart::Condition, Condition::Loaded, "max_pitch_3h"},
    {CheckPart::Strength, std::nullopt, "required_section_modulus"},
    {CheckPart::Strength, std::nullopt, "estimated_section_modulus"},
    {CheckPart::Strength, std::nullopt, "utilisation"},
    {CheckPart::Site, Condition::Ballast, "operability"},
    {CheckPart::Site, Condition::Loaded, "operability"},
    {CheckPart::Site, Condition::Ballast, "long_term_heave"},
    {CheckPart::Site, Condition::Loaded, "long_term_heave"},
}};

// The first columns name a site's figure as a condition's; the later ones
// say "site" (see the header).
std::string columnName(const check::CheckFigure& figure, bool first)
{
    std::string name = "check_";
    if (figure.part == CheckPart::Strength)
        name.append("strength_");
    if (figure.part == CheckPart::Tanks)
        name.append("tanks_");
    if (figure.part == CheckPart::Site && !first)
        name.append("site_");
    if (figure.condition)
        name.append(check::conditionKey(*figure.condition)).push_back('_');
    return name.append(figure.key());
}

} // namespace

const std::vector<StudyCheckColumn>& studyCheckColumns()
{
    static const std::vector<StudyCheckColumn> columns = [] {
        std::vector<StudyCheckColumn> all;
        for (const FirstColumn& first : kFirstColumns) {
            // Every first column names a row of the check's tables: a row
            // renamed there fails here, on the first study, not in a CSV.
            const check::CheckFigure figure = check::findCheckFigure(first.part, first.condition, first.key).value();
            all.push_back({figure, columnName(figure, true), true});
        }
        for (const check::CheckFigure& figure : check::everyCheckFigure()) {
            const bool written = std::any_of(all.begin(), all.end(),
                                             [&](const StudyCheckColumn& column) { return column.figure == figure; });
            if (!written)
                all.push_back({figure, columnName(figure, false), false});
        }
        return all;
    }();
    return columns;
}

bool studyColumnHoldsNumbers(std::string_view name)
{
    if (name.ends_with("error_kind") || name.ends_with("error_at"))
        return false;
    const std::vector<StudyCheckColumn>& columns = studyCheckColumns();
    const auto found =
        std::find_if(columns.begin(), columns.end(), [name](const StudyCheckColumn& c) { return c.name == name; });
    return found == columns.end() || !found->figure.isYesNo();
}

} // namespace dravelin
