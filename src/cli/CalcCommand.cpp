// dravelin-calc: one Dravelin design computed headlessly, for scripts and
// batch studies. It reads the three inputs as the main window does, runs the
// spectrum and the load sequence of the chosen arrangement through the same
// core as the desktop application, and prints the fields as a table or the
// whole result as JSON. Given a range for any input, it computes a study of
// every combination and writes it as CSV, with the design check's columns
// under --check.

#include "cli/CalcCommand.h"

#include "cli/Calculation.h"
#include "cli/CommandLine.h"
#include "cli/DisplayText.h"
#include "cli/JsonReport.h"
#include "cli/StudyInterruption.h"
#include "cli/StudyProgress.h"
#include "cli/TableReport.h"
#include "cli/TextOut.h"
#include "core/check/CheckOptions.h"
#include "core/numeric/SystemErrorText.h"
#include "core/sea/ScatterDiagram.h"
#include "core/study/InputRange.h"
#include "core/study/OrderedBlockWriter.h"
#include "core/study/RangeProblemText.h"
#include "core/study/StudyGrid.h"
#include "core/study/StudyPlan.h"
#include "core/study/StudyRows.h"

#include <ext/stdio_sync_filebuf.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace {

using namespace dravelin;
using namespace dravelin::cli;

// Exit statuses.
constexpr int kSuccess = 0;
constexpr int kArithmeticError = 1;
constexpr int kUsageError = 2; // also an input that is not a number
constexpr int kOutputError = 3;

// Why standard output could not be written: errno of the first write to it
// that failed, kept because later calls may change errno before the
// failure is told.
int outputFailure = 0;

// Standard output and standard error are written through the C library,
// not the standard streams (see cli/TextOut.h).
void write(std::FILE* file, std::string_view text)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() && file == stdout && outputFailure == 0)
        outputFailure = errno;
}

// "the output could not be written: No space left on device", with the
// system's reason where it is known.
std::string outputNotWritten()
{
    std::string text = "dravelin-calc: the output could not be written";
    if (outputFailure != 0)
        text += ": " + systemErrorText(outputFailure);
    return text + "\n";
}

// A message goes out after everything written before it, as the standard
// error stream, tied to the standard output, would have it: where both go to
// one file, the message follows the output it is about.
void say(const TextOut& message)
{
    errno = 0;
    if (std::fflush(stdout) != 0 && outputFailure == 0)
        outputFailure = errno;
    write(stderr, message.text());
}

int usageError(std::string_view message)
{
    say(TextOut() << "dravelin-calc: " << message << '\n' << usageLine() << '\n');
    return kUsageError;
}

int finish(int status)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (!flushed && outputFailure == 0)
        outputFailure = errno;
    if (!flushed || std::ferror(stdout) != 0) {
        say(TextOut() << outputNotWritten());
        return kOutputError;
    }
    return status;
}

int notANumber(std::string_view option)
{
    say(TextOut() << "Not a Number! " << option << '\n');
    return kUsageError;
}

// How long a study runs before its progress is shown: a second, or the
// milliseconds in DRAVELIN_CALC_PROGRESS_QUIET_MS. The tests set it so that
// a study of a few hundred designs shows the line without taking seconds.
StudyProgress::Clock::duration progressQuietStart()
{
    const char* text = std::getenv("DRAVELIN_CALC_PROGRESS_QUIET_MS");
    if (text == nullptr)
        return StudyProgress::kQuietStart;
    const std::string_view value(text);
    unsigned milliseconds = 0;
    const auto [stop, code] = std::from_chars(value.data(), value.data() + value.size(), milliseconds);
    if (value.empty() || code != std::errc() || stop != value.data() + value.size())
        return StudyProgress::kQuietStart;
    return std::chrono::milliseconds(milliseconds);
}

// The check's damping, sea, site and KG of the command line, or the exit
// status of the usage error (2) or of a scatter file that cannot be used (2,
// like an input that is not a number), said on standard error. Every number
// is read under the locale's separators and tested against its row's range,
// in the table's order, before anything is computed; the scatter file is
// read last and once, however many designs share it.
std::variant<check::CheckSettings, int> readCheckSettings(const CalcRequest& request, const NumberText& numbers)
{
    check::CheckSettings settings;
    for (const check::CheckOptionRow& row : check::checkOptions()) {
        if (row.kind == check::CheckOptionKind::Text) {
            for (const std::string* text : request.checkOptionTexts(row.keyword)) {
                std::string shown(1, '"');
                shown.append(valueExcerpt(*text)).push_back('"');
                if (const auto problem =
                        check::applyCheckText(row, *text, shown, numbers, check::OptionNaming::Flag, settings))
                    return usageError(*problem);
            }
            continue;
        }
        const std::string* text = request.checkOption(row.keyword);
        if (text == nullptr || row.kind != check::CheckOptionKind::Number)
            continue;
        const std::optional<double> value = check::readCheckNumber(*text, numbers);
        std::string shown(1, '"');
        shown.append(valueExcerpt(*text)).push_back('"');
        if (const auto problem = check::valueProblem(row, value, shown, check::OptionNaming::Flag))
            return usageError(*problem);
        check::applyCheckOption(row, *value, settings);
    }
    if (const std::string* scatter = request.checkOption("scatter")) {
        ScatterOutcome read = readScatterFile(*scatter);
        if (read.error) {
            // The reader names the line and column; a file that does not
            // read at all is named by the reader's own message.
            const std::string& message = read.error->message;
            TextOut said;
            said << "dravelin-calc: --scatter";
            if (!message.starts_with("cannot read "))
                said << ' ' << valueExcerpt(*scatter);
            said << ": " << message << '\n';
            say(said);
            return kUsageError;
        }
        settings.choices.scatter = std::make_shared<const ScatterDiagram>(std::move(*read.diagram));
    }
    return settings;
}

bool isStudy(const DesignInputs& inputs)
{
    return InputRange::isRangeText(inputs.capacity) || InputRange::isRangeText(inputs.payload) ||
           InputRange::isRangeText(inputs.waveHeight);
}

// A study of every combination of the inputs, written as CSV; with the check
// columns when `checkDamping` is set.
int runStudy(const CalcRequest& request, const ArrangementRow& variant, const NumberText& numbers,
             std::optional<double> checkDamping, const check::CheckChoices& choices)
{
    struct Input {
        std::string option;
        const std::string& text;
        std::optional<InputRange::Parts> parts;
    };
    const auto input = [&request](DesignInput which) {
        return Input{inputOption(which), inputText(request.inputs, which), std::nullopt};
    };
    std::array<Input, 3> inputs{
        {input(DesignInput::Capacity), input(DesignInput::Payload), input(DesignInput::WaveHeight)}};

    for (Input& input : inputs) {
        if (!InputRange::isRangeText(input.text))
            continue;
        input.parts = InputRange::split(input.text);
        if (!input.parts)
            return usageError(input.option + " takes one number or FROM:TO:STEP, not \"" + valueExcerpt(input.text) +
                              "\"");
    }

    // The numeric test as for one design, in the same order; of a range, FROM
    // and TO are its numbers, while a bad STEP is a usage error.
    std::array<StudyInputText, 3> texts;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        texts[i] = StudyInputText{inputs[i].text, inputs[i].parts};
    auto read = readStudyAxes(texts, numbers);
    if (const auto* problem = std::get_if<StudyInputProblem>(&read)) {
        const Input& input = inputs[static_cast<std::size_t>(problem->input)];
        if (!problem->range)
            return notANumber(input.option);
        return usageError(input.option + " " + valueExcerpt(input.text) + ": " +
                          describe(*problem->range, *input.parts, RangeWording::Usage));
    }
    StudyAxes& axes = std::get<StudyAxes>(read);

    if (!StudyGrid::countDesigns(axes[0], axes[1], axes[2]))
        return usageError("the study has " + designCountText(axes[0], axes[1], axes[2]) + " designs; at most " +
                          std::to_string(StudyGrid::kMaxDesigns) + " are computed at once");

    unsigned threads = request.threads;
    if (threads == 0)
        threads = std::max(1U, std::thread::hardware_concurrency());

    // The scatter diagram, read once, is shared by every row.
    StudyRows rows(variant, StudyGrid(std::move(axes[0]), std::move(axes[1]), std::move(axes[2])), numbers,
                   request.check ? checkDamping : std::nullopt, StudyRows::CheckColumns::Written, choices);
    if (request.exactDigits)
        rows.setDigits(StudyRows::Digits::Exact);
    // A part of a study is a study of its own to the user: its own progress
    // and its own workers. The header goes with the whole study or its first
    // part, so that the parts written one after the other are the whole.
    const StudyShard shard = request.shard.value_or(StudyShard{});
    const DesignRange designs = shard.designsOf(rows.designs());
    const bool header = request.header.value_or(shard.number == 1);

    // The progress is for a person at a terminal who watches a file or a
    // pipe being filled: a script that keeps standard error would find it
    // cluttered with carriage returns, and where the rows themselves go to
    // the terminal the line would be glued into them.
    //
    // The study writer and the progress take streams: streams onto the C
    // library's standard output and error, made for a study only.
    __gnu_cxx::stdio_sync_filebuf<char> outBuffer(stdout);
    __gnu_cxx::stdio_sync_filebuf<char> errBuffer(stderr);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    err.tie(&out);
    std::optional<StudyProgress> progress;
    if (isatty(STDERR_FILENO) && !isatty(STDOUT_FILENO))
        progress.emplace(err, designs.size(), StudyProgress::Clock::now(), progressQuietStart());
    std::uint64_t written = 0;
    bool ok = true;
    if (header) {
        errno = 0;
        ok = static_cast<bool>(out << rows.header());
        if (!ok && outputFailure == 0)
            outputFailure = errno;
    }
    // Ctrl+C or SIGTERM stops the study after a block of designs, with the
    // rows written whole, and then ends the program by that signal.
    const StudyInterruption interruption;
    OrderedBlocks::Ending ending = OrderedBlocks::Ending::Complete;
    try {
        const OrderedBlockWriter writer(
            [&rows](std::uint64_t first, std::uint64_t last, std::string& out) { rows.appendRows(first, last, out); },
            threads);
        errno = 0;
        if (ok)
            ending = writer.write(
                out, designs,
                [&](std::uint64_t count) {
                    written = count;
                    if (progress)
                        progress->update(count);
                },
                StudyInterruption::stop());
        ok = ok && ending != OrderedBlocks::Ending::Refused;
    } catch (const std::exception& error) {
        // Only running out of memory gets here: the rows hold every
        // arithmetic error themselves. The rows written so far are whole
        // designs, and the status says the study is not.
        if (progress)
            progress->finish(written);
        say(TextOut() << "dravelin-calc: the study stopped after " << written << " designs: " << error.what() << '\n');
        return kArithmeticError;
    }
    if (!ok && outputFailure == 0)
        outputFailure = errno;
    if (progress)
        progress->finish(written);
    if (ending == OrderedBlocks::Ending::Stopped) {
        say(TextOut() << "dravelin-calc: the study was interrupted after " << written << " designs\n");
        std::fflush(stderr);
        interruption.raiseAgain();
    }
    if (!ok) {
        say(TextOut() << outputNotWritten());
        return kOutputError;
    }
    return finish(kSuccess);
}

int run(const std::vector<std::string_view>& arguments, LocaleLookup lookupLocale, ReportWriter writeReport)
{
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (parsed.help) {
        write(stdout, helpText());
        return finish(kSuccess);
    }
    if (parsed.version) {
        write(stdout, versionText());
        return finish(kSuccess);
    }
    if (!parsed.request)
        return usageError(parsed.error);
    const CalcRequest& request = *parsed.request;
    if (request.report && writeReport == nullptr)
        return usageError("--report needs the desktop build of dravelin-calc, which draws the report's charts");

    Separators separators;
    if (!request.locale.empty()) {
        const LocaleAnswer answer = lookupLocale(request.locale);
        // A command that is right but an installation that lacks the locale
        // code: said as such, and nothing is computed under other separators.
        if (!answer.unavailable.empty()) {
            say(TextOut() << "dravelin-calc: --locale cannot be used: " << answer.unavailable << '\n');
            return kUsageError;
        }
        if (!answer.separators)
            return usageError("unknown locale \"" + valueExcerpt(request.locale) + "\"");
        separators = *answer.separators;
    }
    const NumberText numbers(separators);

    const ArrangementRow* variant = findArrangementRow(request.variant);
    if (variant == nullptr)
        return usageError("--variant must be 40, 50 or 60");

    // The check's options are typed like the inputs, under the locale's
    // separators; a bad one is a usage error, found before anything is computed.
    std::optional<double> checkDamping;
    check::CheckChoices choices;
    if (request.check || request.report) {
        auto read = readCheckSettings(request, numbers);
        if (const int* status = std::get_if<int>(&read))
            return *status;
        auto& settings = std::get<check::CheckSettings>(read);
        checkDamping = settings.dampingRatio;
        choices = std::move(settings.choices);
    }

    if (isStudy(request.inputs))
        return runStudy(request, *variant, numbers, checkDamping, choices);

    // The main window's numeric test, in its order; only the first failure
    // is reported, and nothing is computed.
    if (const std::optional<std::string> failed = firstNonNumericOption(request.inputs, numbers))
        return notANumber(*failed);

    // Only the JSON and the report show the curves' points as texts.
    const CurveTexts curveTexts = request.json || request.report ? CurveTexts::Written : CurveTexts::Skipped;
    Calculation calculation = calculate(*variant, request.inputs, numbers, checkDamping, curveTexts, choices);
    calculation.checkCurves = request.curves;

    if (request.report) {
        // No report of a design that stopped: half a design is no result.
        if (calculation.error) {
            say(TextOut() << "dravelin-calc: " << describe(*calculation.error, ErrorWording::Diagnostic) << '\n');
            return kArithmeticError;
        }
        const std::string failed = writeReport(
            {calculation.design, request.inputs, numbers, request.locale, *checkDamping, choices, *request.report});
        if (!failed.empty()) {
            say(TextOut() << "dravelin-calc: the report could not be written to " << *request.report << ": " << failed
                          << '\n');
            return kOutputError;
        }
        return kSuccess;
    }

    // The report is made whole, then written at once.
    TextOut report;
    if (request.json) {
        writeJsonReport(report, calculation);
    } else if (calculation.complete()) {
        writeTableReport(report, calculation, request.exactDigits ? Digits::Exact : Digits::Shown);
    }
    write(stdout, report.text());
    if (calculation.error) {
        say(TextOut() << "dravelin-calc: " << describe(*calculation.error, ErrorWording::Diagnostic) << '\n');
        return finish(kArithmeticError);
    }
    return finish(kSuccess);
}

} // namespace

namespace dravelin::cli {

int runCalcCommand(int argc, char** argv, LocaleLookup lookupLocale, ReportWriter writeReport)
{
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return run(arguments, lookupLocale, writeReport);
}

} // namespace dravelin::cli
