#pragma once

#include "core/check/CheckOptions.h"
#include "core/hull/LoadSequence.h"
#include "core/study/StudyShard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::cli {

// One of the check's options as given on the command line.
struct CheckOptionText {
    const check::CheckOptionRow* row = nullptr;
    std::string text; // as typed
};

// One calculation requested on the command line.
struct CalcRequest {
    DesignInputs inputs; // the three texts exactly as given
    int variant = 0;     // 40, 50 or 60
    bool json = false;   // one JSON object instead of the readable table
    std::string locale;  // empty: "." decimal and "," group separator
    // --digits exact: every number of the table and of a study's CSV to the
    // last bit of its double, instead of as shown.
    bool exactDigits = false;
    unsigned threads = 0; // workers of a study; 0: one per core
    bool check = false;   // --check: the design check beside the design
    bool curves = false;  // --curves: the check's RAOs in the JSON too
    // The check's options (core/check/CheckOptions.h), each as typed, read
    // later under the locale; only with --check or --report.
    std::vector<CheckOptionText> checkOptions;
    // --report FILE: the design report written to FILE as PDF, instead of the
    // table on standard output; one design only.
    std::optional<std::string> report;

    // A study in parts: --shard K/N writes only part K; the header goes with
    // part 1 unless --header or --no-header says otherwise.
    std::optional<StudyShard> shard;
    std::optional<bool> header;

    // The text typed for the check's option `keyword`, or nothing.
    [[nodiscard]] const std::string* checkOption(std::string_view keyword) const;
    // Every text typed for `keyword`, in the order given: a repeatable
    // option (--point) may be given more than once.
    [[nodiscard]] std::vector<const std::string*> checkOptionTexts(std::string_view keyword) const;
};

// The command line read: a request, a request for help, or what was wrong.
struct ParsedCommandLine {
    std::optional<CalcRequest> request; // set when the line is complete and valid
    bool help = false;                  // --help was given: print the usage, nothing else
    bool version = false;               // --version without --help: print the version, nothing else
    std::string error;                  // a usage error, e.g. "missing --hs"
};

// Reads the arguments after the program name. Every option takes its value
// either as the next argument or as --name=VALUE; only the second form can
// carry an empty value or one that begins with "--". An option given twice (but a
// repeatable one of the check, --point),
// an unknown option, a stray argument or a variant other than 40, 50, 60 is
// a usage error. --help or --version, with no such error, asks for its text
// alone: whether the rest of the line is complete does not matter then. An
// input written as a range (FROM:TO:STEP) makes the line a study, which
// writes CSV and so cannot take --json; the range itself is read later,
// under the locale's separators. A message quotes at most the start of a
// value typed by the user (valueExcerpt). The check's options are the rows
// of its table (core/check/CheckOptions.h): their flags, what each needs and
// the words of each problem are the table's; their numbers are read later,
// under the locale's separators, like the inputs.
ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The one-line synopsis, and the full help text that starts with it.
std::string_view usageLine();
std::string helpText();
// "dravelin-calc 0.1.0" with the project's version, line feed included.
std::string_view versionText();

} // namespace dravelin::cli
