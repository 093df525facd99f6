// An option added to the check's table reaches dravelin-calc from its one
// row: the parser takes its flag, the validator words what it needs and its
// range, the help lists it, and its value changes the check in the JSON.

#include "cli/CalcCommand.h"
#include "cli/CommandLine.h"
#include "core/check/CheckOptions.h"
#include "support/PlantedCheckOptionRow.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace dravelin::cli {
namespace {

// What one run of dravelin-calc writes and returns.
struct CalcRun {
    int status = 0;
    std::string out;
    std::string err;
};

std::string readAll(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

// Runs the command in this process, its standard output and error caught
// in temporary files.
CalcRun calc(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "dravelin-calc");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    dup2(fileno(out), STDOUT_FILENO);
    dup2(fileno(err), STDERR_FILENO);
    CalcRun run;
    run.status = runCalcCommand(static_cast<int>(argv.size()), argv.data(), nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    run.out = readAll(out);
    run.err = readAll(err);
    std::fclose(out);
    std::fclose(err);
    return run;
}

const std::vector<std::string> kDesign{"--capacity", "1000", "--payload", "20000", "--hs", "10", "--variant", "40"};

std::vector<std::string> with(std::vector<std::string> more)
{
    std::vector<std::string> arguments = kDesign;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(CheckOptionPlanting, APlantedOptionIsParsedCheckedAndHelpedFromItsRow)
{
    const check::PlantedCheckOption planted(test::plantedKgRow());

    const ParsedCommandLine parsed = parseCommandLine({"--capacity", "1", "--payload", "2", "--hs", "3", "--variant",
                                                       "40", "--check", "--tp", "12", "--planted-kg=14.5"});
    ASSERT_TRUE(parsed.request) << parsed.error;
    ASSERT_NE(parsed.request->checkOption("planted_kg"), nullptr);
    EXPECT_EQ(*parsed.request->checkOption("planted_kg"), "14.5");

    struct Case {
        std::vector<std::string_view> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--capacity", "1", "--payload", "2", "--hs", "3", "--variant", "40", "--planted-kg", "1"},
         "--planted-kg belongs to the design check; give --check too"},
        {{"--capacity", "1", "--payload", "2", "--hs", "3", "--variant", "40", "--check", "--planted-kg", "1"},
         "--planted-kg is planted beside --tp; give --tp too"},
        {{"--capacity", "1", "--payload", "2", "--hs", "3", "--variant", "40", "--check", "--tp", "9", "--planted-kg",
          "1", "--planted-kg", "2"},
         "--planted-kg given twice"},
        {{"--capacity", "1", "--payload", "2", "--hs", "3", "--variant", "40", "--check", "--planted-kg"},
         "missing value for --planted-kg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(parseCommandLine(c.arguments).error, c.error);
    }

    const std::string help = helpText();
    EXPECT_NE(help.find("\n  --planted-kg X    a planted KG, X > 0 m; needs --tp\n"), std::string::npos) << help;
    // The synopsis holds it within the brackets of the option it needs.
    EXPECT_NE(help.find("\n       dravelin-calc ... --check [--tp T [--planted-kg X]] [--gamma G]\n"),
              std::string::npos)
        << help;
    // The sentence on the numbers typed under the locale names it too.
    // It comes last, after every option of the table, wherever the line
    // breaks fall.
    std::string oneLine = help;
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    EXPECT_NE(oneLine.find(", --green-water-limit and --planted-kg."), std::string::npos) << help;
}

TEST(CheckOptionPlanting, APlantedOptionChangesTheCheckInTheJson)
{
    const check::PlantedCheckOption planted(test::plantedKgRow());

    const CalcRun byPlanted = calc(with({"--json", "--check", "--tp", "12", "--planted-kg", "14.5"}));
    const CalcRun byKg = calc(with({"--json", "--check", "--tp", "12", "--kg", "14.5"}));
    const CalcRun estimated = calc(with({"--json", "--check", "--tp", "12"}));
    ASSERT_EQ(byPlanted.status, 0) << byPlanted.err;
    EXPECT_EQ(byPlanted.out, byKg.out);
    EXPECT_NE(byPlanted.out, estimated.out);
    EXPECT_NE(byPlanted.out.find("\"kg\": 14.5"), std::string::npos) << byPlanted.out;

    const CalcRun bad = calc(with({"--check", "--tp", "12", "--planted-kg", "0"}));
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err.substr(0, bad.err.find('\n')),
              "dravelin-calc: --planted-kg must be a number above 0 (a planted KG, m), not \"0\"");
}

TEST(CheckOptionPlanting, WithoutThePlantingTheFlagIsUnknown)
{
    EXPECT_EQ(parseCommandLine({"--planted-kg", "1"}).error, "unknown option --planted-kg");
    EXPECT_EQ(helpText().find("--planted-kg"), std::string::npos);
}

} // namespace
} // namespace dravelin::cli
