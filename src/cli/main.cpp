// dravelin-calc: one Dravelin design computed headlessly, for scripts and
// batch studies. It reads the three inputs as the main window does, runs the
// spectrum and the load sequence of the chosen arrangement through the same
// core as the desktop application, and prints the fields as a table or the
// whole result as JSON.

#include "cli/Calculation.h"
#include "cli/CommandLine.h"
#include "cli/JsonReport.h"
#include "cli/LocaleSeparators.h"
#include "cli/TableReport.h"

#include <iostream>
#include <string_view>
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

    // The main window's numeric test, in its order; only the first failure
    // is reported, and nothing is computed.
    if (const char* failed = firstNonNumericInput(request.inputs, numbers)) {
        std::cerr << "Not a Number! " << failed << '\n';
        return kUsageError;
    }

    const DesignVariant* variant = findDesignVariant(request.variant);
    if (variant == nullptr)
        return usageError("--variant must be 40, 50 or 60");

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
