#pragma once

#include "core/check/DesignCheckInputs.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/numeric/Separators.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravelin::cli {

// What --report FILE hands to the report writer once the design is
// computed and complete.
struct ReportOrder {
    const Design& design;
    const DesignInputs& inputs;
    const NumberText& numbers; // the separators of --locale
    std::string_view locale;   // --locale as given; empty for the default separators
    double dampingRatio;       // the check's, from --damping or its default
    // The check's sea, site and KG, from --tp, --gamma, --scatter,
    // --heave-limit, --years and --kg.
    const check::CheckChoices& checkChoices;
    std::string_view path; // FILE
};
// Writes the report and returns an empty text, or why it was not written.
// The report is drawn with the windows' charts, which the command line does
// not link: the program's main() installs the writer where the desktop
// build is there to draw it.
using ReportWriter = std::string (*)(const ReportOrder& order);

// What a locale lookup finds for --locale NAME: the separators QLocale
// gives for NAME, none for a name QLocale does not know, or, where the
// lookup itself cannot be made (the locale code is not there to load), why.
struct LocaleAnswer {
    std::optional<Separators> separators;
    std::string unavailable; // empty unless no name can be looked up
};
// The separators are QLocale's, so that the command line reads and writes
// numbers as the windows do. The command line itself links no Qt, so that it
// builds and is tested without it: the program's main() hands it the lookup
// (cli/locale).
using LocaleLookup = LocaleAnswer (*)(std::string_view name);

// The whole of dravelin-calc: reads the arguments (without the program
// name at argv[0]), computes one design or a study, writes it to standard
// output (or, with --report, the report through `writeReport`; without a
// writer --report is a usage error) and returns the exit status (0 success,
// 1 arithmetic error, 2 usage error or not a number, 3 output not written).
// `lookupLocale` is called for --locale only.
int runCalcCommand(int argc, char** argv, LocaleLookup lookupLocale, ReportWriter writeReport = nullptr);

} // namespace dravelin::cli
