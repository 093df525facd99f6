#pragma once

#include "core/check/CheckQuantities.h"

#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// One figure of the design check as a study names it: a column of the
// study's CSV and, for a number, a quantity of its plot list, under one key.
struct StudyCheckColumn {
    check::CheckFigure figure;
    std::string name; // "check_ballast_draft", "check_strength_utilisation", ...
    // One of the columns a study has always written, between the fields and
    // the error columns; the others follow the error columns.
    bool beforeErrors = false;
    // A figure of the site: the study needs a scatter diagram for it.
    bool needsSite() const noexcept { return figure.part == check::CheckPart::Site; }
};

// Every figure of the check's JSON as a study's column, read from the
// check's tables of quantities, so that a quantity added there is a column
// and a plot of every study too.
//
// The first columns are those a study has always written, in their order:
// the drafts and the freeboard, then the response in the sea, stability,
// roll and pitch, the hull girder, and the site's operability and long-term
// heave. They stand between the fields and the error columns. Every other
// figure of the check follows the error columns, in the JSON's order (the
// sea, the ballast condition, the loaded, the hull girder, the site), so a
// reader of the earlier columns finds each where it was and a study's header
// without them is the beginning of the header with them. The names are
// check_<condition>_<key> for a condition and its stability,
// check_strength_<key> for the hull girder, check_tanks_<key> for the tanks
// and check_<key> for the sea; the site's later figures are
// check_site_<condition>_<key>, so that no key of the site can ever meet one
// of a condition.
const std::vector<StudyCheckColumn>& studyCheckColumns();

// Whether a study's column of that name holds numbers: every input, field
// and figure of the check does; the error columns and the check's yes/no
// do not.
bool studyColumnHoldsNumbers(std::string_view name);

} // namespace dravelin
