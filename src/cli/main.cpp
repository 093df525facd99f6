// dravelin-calc: one Dravelin design computed headlessly, for scripts and
// batch studies. It reads the three inputs as the main window does, runs the
// spectrum and the load sequence of the chosen arrangement through the same
// core as the desktop application, and prints the fields as a table or the
// whole result as JSON. Given a range for any input, it computes a study of
// every combination and writes it as CSV.

#include "cli/Calculation.h"
#include "cli/CommandLine.h"
#include "cli/JsonReport.h"
#include "cli/LocaleSeparators.h"
#include "cli/Study.h"
#include "cli/StudyProgress.h"
#include "cli/TableReport.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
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

int usageError(std::string_view message)
{
    std::cerr << "dravelin-calc: " << message << '\n' << usageLine() << '\n';
    return kUsageError;
}

int finish(int status)
{
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "dravelin-calc: the output could not be written\n";
        return kOutputError;
    }
    return status;
}

int notANumber(const char* option)
{
    std::cerr << "Not a Number! " << option << '\n';
    return kUsageError;
}

bool isStudy(const DesignInputs& inputs)
{
    return InputRange::isRangeText(inputs.capacity) || InputRange::isRangeText(inputs.payload) ||
           InputRange::isRangeText(inputs.waveHeight);
}

int runStudy(const CalcRequest& request, const DesignVariant& variant, const NumberText& numbers)
{
    struct Input {
        const char* option;
        const std::string& text;
        std::optional<InputRange::Parts> parts;
    };
    std::array<Input, 3> inputs{{{"--capacity", request.inputs.capacity, std::nullopt},
                                 {"--payload", request.inputs.payload, std::nullopt},
                                 {"--hs", request.inputs.waveHeight, std::nullopt}}};

    for (Input& input : inputs) {
        if (!InputRange::isRangeText(input.text))
            continue;
        input.parts = InputRange::split(input.text);
        if (!input.parts)
            return usageError(std::string(input.option) + " takes one number or FROM:TO:STEP, not \"" + input.text +
                              "\"");
    }

    // The numeric test as for one design, in the same order; of a range, FROM
    // and TO are its numbers, while a bad STEP is a usage error below.
    for (const Input& input : inputs) {
        const bool number = input.parts ? numbers.isNumber(input.parts->from) && numbers.isNumber(input.parts->to)
                                        : numbers.isNumber(input.text);
        if (!number)
            return notANumber(input.option);
    }

    std::vector<StudyAxis> axes;
    for (const Input& input : inputs) {
        if (!input.parts) {
            axes.emplace_back(input.text);
            continue;
        }
        auto range = InputRange::read(*input.parts, numbers);
        if (const auto* message = std::get_if<std::string>(&range))
            return usageError(std::string(input.option) + " " + input.text + ": " + *message);
        axes.emplace_back(std::get<InputRange>(range));
    }

    const auto designs = Study::countDesigns(axes[0], axes[1], axes[2]);
    if (!designs)
        return usageError("the study has " + designCountText(axes[0], axes[1], axes[2]) + " designs; at most " +
                          std::to_string(Study::kMaxDesigns) + " are computed at once");

    unsigned threads = request.threads;
    if (threads == 0)
        threads = std::max(1U, std::thread::hardware_concurrency());

    const Study study(variant, std::move(axes[0]), std::move(axes[1]), std::move(axes[2]), numbers);

    // Only a person at a terminal wants the progress; a script that keeps
    // standard error would find it cluttered with carriage returns.
    std::optional<StudyProgress> progress;
    if (isatty(STDERR_FILENO))
        progress.emplace(std::cerr, *designs);
    std::uint64_t written = 0;
    const bool ok = study.run(std::cout, threads, [&](std::uint64_t count) {
        written = count;
        if (progress)
            progress->update(count);
    });
    if (progress)
        progress->finish(written);
    if (!ok) {
        std::cerr << "dravelin-calc: the output could not be written\n";
        return kOutputError;
    }
    return finish(kSuccess);
}

int run(const std::vector<std::string_view>& arguments)
{
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (parsed.help) {
        std::cout << helpText();
        return finish(kSuccess);
    }
    if (!parsed.request)
        return usageError(parsed.error);
    const CalcRequest& request = *parsed.request;

    Separators separators;
    if (!request.locale.empty()) {
        const auto known = localeSeparators(request.locale);
        if (!known)
            return usageError("unknown locale \"" + request.locale + "\"");
        separators = *known;
    }
    const NumberText numbers(separators);

    const DesignVariant* variant = findDesignVariant(request.variant);
    if (variant == nullptr)
        return usageError("--variant must be 40, 50 or 60");

    if (isStudy(request.inputs))
        return runStudy(request, *variant, numbers);

    // The main window's numeric test, in its order; only the first failure
    // is reported, and nothing is computed.
    if (const char* failed = firstNonNumericInput(request.inputs, numbers))
        return notANumber(failed);

    const Calculation calculation = calculate(*variant, request.inputs, numbers);

    if (request.json) {
        writeJsonReport(std::cout, calculation);
    } else if (calculation.complete()) {
        writeTableReport(std::cout, calculation);
    }
    if (calculation.error) {
        std::cerr << "dravelin-calc: " << describeError(*calculation.error) << '\n';
        return finish(kArithmeticError);
    }
    return finish(kSuccess);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return run(arguments);
}
