// The manual page's synopsis and option list hold every option of the
// check's table as its row has it: the flag and its value, its default and
// what it needs. The page is written by hand, for its prose; this test keeps
// it from falling behind the table.

#include "core/check/CheckOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using dravelin::check::CheckOptionRow;

std::vector<std::string> manualLines()
{
    std::ifstream file(DRAVELIN_MANUAL_PAGE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// "--heave-limit" as roff writes it: "\-\-heave\-limit".
std::string roff(std::string_view flag)
{
    std::string text;
    for (const char c : flag) {
        if (c == '-')
            text += '\\';
        text += c;
    }
    return text;
}

std::string shortest(double value)
{
    char buffer[32];
    const auto [end, code] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// The lines of the option's entry in OPTIONS, from its .BI line to the next
// paragraph; empty when it has none.
std::vector<std::string> entryOf(const std::vector<std::string>& lines, const CheckOptionRow& row)
{
    const std::string head = ".BI " + roff(row.flag) + " \" " + std::string(row.valueName) + "\"";
    std::vector<std::string> entry;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != head)
            continue;
        for (std::size_t k = i + 1; k < lines.size() && lines[k] != ".TP" && !lines[k].starts_with(".PP"); ++k)
            entry.push_back(lines[k]);
        break;
    }
    return entry;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& wanted)
{
    for (const std::string& line : lines)
        if (line.starts_with(wanted))
            return true;
    return false;
}

TEST(ManualPage, ListsEveryCheckOptionAsItsRowHasIt)
{
    const std::vector<std::string> lines = manualLines();
    ASSERT_FALSE(lines.empty()) << DRAVELIN_MANUAL_PAGE;
    for (const CheckOptionRow& row : dravelin::check::checkOptions()) {
        SCOPED_TRACE(std::string(row.flag));
        // The synopsis: the flag, then its value.
        bool inSynopsis = false;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == ".RB [ " + roff(row.flag))
                inSynopsis = lines[i + 1].starts_with(".I " + std::string(row.valueName)) ||
                             lines[i + 1].starts_with(".IR " + std::string(row.valueName));
        EXPECT_TRUE(inSynopsis);

        const std::vector<std::string> entry = entryOf(lines, row);
        ASSERT_FALSE(entry.empty());
        std::string text;
        for (const std::string& line : entry)
            text += line + '\n';
        if (row.defaultValue && row.kind == dravelin::check::CheckOptionKind::Number) {
            EXPECT_NE(text.find("(default " + shortest(*row.defaultValue)), std::string::npos) << text;
        }
        // What it needs, after "Needs".
        const auto needs = std::find_if(entry.begin(), entry.end(), [](const std::string& line) {
            return line.find("Needs") != std::string::npos;
        });
        ASSERT_NE(needs, entry.end()) << text;
        const std::vector<std::string> after(needs, entry.end());
        std::vector<std::string> needed;
        if (row.needsOneOf.empty()) {
            needed = {"--check", "--report"};
        } else {
            for (const std::string_view keyword : row.needsOneOf)
                needed.push_back(std::string(dravelin::check::findCheckOption(keyword)->flag));
        }
        for (const std::string& flag : needed)
            EXPECT_TRUE(hasLine(after, ".B " + roff(flag)) || hasLine(after, ".BR " + roff(flag))) << flag << '\n'
                                                                                                   << text;
    }
}

} // namespace
