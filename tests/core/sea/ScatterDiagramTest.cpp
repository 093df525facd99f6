// The scatter file reader: the tables it reads, in both regional forms, and
// a table of bad files, each with the message that names its place.
#include "core/sea/ScatterDiagram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace dravelin {
namespace {

TEST(ScatterDiagram, ReadsATableOfPeakPeriods)
{
    const ScatterOutcome outcome = readScatterDiagram("# a site\n"
                                                      "\n"
                                                      "Hs/Tp, 6, 8.5, 11\n"
                                                      "# the calm row\n"
                                                      "0.5, 10, 20.5, \n"
                                                      "1.5, , 3, 1e1\n");
    // The streamed message is evaluated only when the assertion fails, so error is not
    // dereferenced after a good read.
    ASSERT_TRUE(outcome.diagram) << outcome.error->message;
    const ScatterDiagram& d = *outcome.diagram;
    EXPECT_EQ(d.periodKind, ScatterPeriod::Peak);
    EXPECT_EQ(d.periods, (std::vector<double>{6.0, 8.5, 11.0}));
    EXPECT_EQ(d.heights, (std::vector<double>{0.5, 1.5}));
    // Stored row by row, with the period running fastest, and an empty cell counts as 0. The first
    // row ends in a comma, so its third cell is 0; the second row starts with an empty cell, so
    // index 3 is 0.
    EXPECT_EQ(d.occurrences, (std::vector<double>{10.0, 20.5, 0.0, 0.0, 3.0, 10.0}));
    // Cells of 0 count as well: 2 heights times 3 periods.
    EXPECT_EQ(d.seaStates(), 6U);
    // Height index first, then period index, both from 0: 1 * 3 + 2 is element 5, the cell written
    // 1e1.
    EXPECT_EQ(d.occurrence(1, 2), 10.0);
}

TEST(ScatterDiagram, ReadsSemicolonsWithDecimalCommasAndZeroCrossingPeriods)
{
    // As a regional spreadsheet exports it: a byte order mark, CR LF line
    // ends, a corner cell in its own case and blanks.
    const ScatterOutcome outcome = readScatterDiagram("\xEF\xBB\xBF"
                                                      " hs / TZ ;4,5;6.5\r\n"
                                                      "1,25;0,5;\r\n"
                                                      "2;;7\r\n");
    ASSERT_TRUE(outcome.diagram) << outcome.error->message;
    const ScatterDiagram& d = *outcome.diagram;
    EXPECT_EQ(d.periodKind, ScatterPeriod::ZeroCrossing);
    // With semicolons between the cells, a decimal comma and a decimal point are both read, even
    // within one line: "4,5" and "6.5".
    EXPECT_EQ(d.periods, (std::vector<double>{4.5, 6.5}));
    EXPECT_EQ(d.heights, (std::vector<double>{1.25, 2.0}));
    // The empty cell after the last semicolon and the one between two semicolons both become 0.
    EXPECT_EQ(d.occurrences, (std::vector<double>{0.5, 0.0, 0.0, 7.0}));
}

struct BadFile {
    const char* what;
    std::string text;
    // Both count from 1, and the column is the number of the cell, not of the character: in
    // "Hs/Tp,6,eight" the bad cell is column 3. Comment lines count as lines. A 0 means that the
    // error belongs to no single cell, or to no single line.
    std::size_t line, column;
    const char* message;
};

// Each period is 10. Repeated periods are not refused, which lets a header of any width be built
// this simply.
std::string wideHeader(std::size_t periods)
{
    std::string text = "Hs/Tp";
    for (std::size_t i = 0; i < periods; ++i)
        text += ",10";
    return text + "\n";
}

std::string tallTable(std::size_t rows)
{
    std::string text = wideHeader(100);
    std::string row = "1";
    for (int i = 0; i < 100; ++i)
        row += ",1";
    for (std::size_t i = 0; i < rows; ++i)
        text += row + "\n";
    return text;
}

TEST(ScatterDiagram, RefusesBadFilesNamingTheLineAndColumn)
{
    const BadFile files[] = {
        {"empty", "", 0, 0,
         "no corner cell: the file holds no table (expected a line \"Hs/Tp\" or \"Hs/Tz\" followed by the periods)"},
        {"comments only", "# nothing\n\n  \n", 0, 0,
         "no corner cell: the file holds no table (expected a line \"Hs/Tp\" or \"Hs/Tz\" followed by the periods)"},
        {"no corner cell", "# site\n6,8\n1,2,3\n", 2, 1,
         "line 2, column 1: expected the corner cell \"Hs/Tp\" or \"Hs/Tz\", found \"6\""},
        {"another period", "Hs/T1,6\n1,1\n", 1, 1,
         "line 1, column 1: expected the corner cell \"Hs/Tp\" or \"Hs/Tz\", found \"Hs/T1\""},
        {"no periods", "Hs/Tp\n", 1, 0, "line 1: expected the periods after the corner cell, found none"},
        {"a period not a number", "Hs/Tp,6,eight\n1,1,1\n", 1, 3,
         "line 1, column 3: expected a period in s (a number), found \"eight\""},
        {"an empty period", "Hs/Tp,6,,10\n1,1,1,1\n", 1, 3,
         "line 1, column 3: expected a period in s (a number), found \"\""},
        {"a period of 0", "Hs/Tp,6,0\n1,1,1\n", 1, 3, "line 1, column 3: the period \"0\" is not above 0"},
        {"a negative period", "Hs/Tz,-6\n1,1\n", 1, 2, "line 1, column 2: the period \"-6\" is not above 0"},
        {"a period of infinity", "Hs/Tp,inf\n1,1\n", 1, 2,
         "line 1, column 2: expected a period in s (a number), found \"inf\""},
        {"a period beyond the doubles", "Hs/Tp,1e999\n1,1\n", 1, 2,
         "line 1, column 2: the number \"1e999\" is outside the double range"},
        {"an Hs not a number", "Hs/Tp,6\nx,1\n", 2, 1,
         "line 2, column 1: expected a significant wave height Hs in m (a number), found \"x\""},
        {"an empty Hs", "Hs/Tp,6\n,1\n", 2, 1,
         "line 2, column 1: expected a significant wave height Hs in m (a number), found \"\""},
        {"an Hs of 0", "Hs/Tp,6\n0,1\n", 2, 1, "line 2, column 1: the significant wave height \"0\" is not above 0"},
        {"a unit in a cell", "Hs/Tp,6\n1 m,1\n", 2, 1,
         "line 2, column 1: expected a significant wave height Hs in m (a number), found \"1 m\""},
        {"an occurrence not a number", "# c\nHs/Tp,6,8\n1,1,2\n2,1,two\n", 4, 3,
         "line 4, column 3: expected an occurrence (a number), found \"two\""},
        {"a negative occurrence", "Hs/Tp,6,8\n1,1,-2\n", 2, 3, "line 2, column 3: the occurrence \"-2\" is negative"},
        {"a row too short", "Hs/Tp,6,8\n1,1,2\n2,1\n", 3, 0,
         "line 3: expected 3 cells (an Hs and 2 occurrences), found 2"},
        {"a row too long", "Hs/Tp,6,8\n1,1,2,3\n", 2, 0, "line 2: expected 3 cells (an Hs and 2 occurrences), found 4"},
        {"commas in a comma file", "Hs/Tp,6\n1,0,5\n", 2, 0,
         "line 2: expected 2 cells (an Hs and 1 occurrences), found 3"},
        {"a decimal comma and point", "Hs/Tp;6\n1;1.000,5\n", 2, 2,
         "line 2, column 2: expected an occurrence (a number), found \"1.000,5\""},
        {"no rows", "Hs/Tp,6,8\n# none\n", 0, 0, "no occurrence at all: the table has periods but no row of Hs"},
        {"only zeros", "Hs/Tp,6,8\n1,0,\n2,,0\n", 0, 0, "no occurrence at all: every cell of the table is 0 or empty"},
        {"occurrences beyond the doubles", "Hs/Tp,6,8\n1,1e308,1e308\n", 2, 0,
         "line 2: the occurrences add up beyond the double range"},
        {"too many periods", wideHeader(10001) + "1" + std::string(10001 * 2, ',') + "\n", 1, 0,
         "line 1: more than 10000 sea states (10001 periods)"},
        {"too many rows", tallTable(101), 102, 0, "line 102: more than 10000 sea states"},
    };
    for (const BadFile& file : files) {
        const ScatterOutcome outcome = readScatterDiagram(file.text);
        EXPECT_FALSE(outcome.diagram) << file.what;
        // Stops the test here, because the three checks below dereference the error.
        ASSERT_TRUE(outcome.error) << file.what;
        EXPECT_EQ(outcome.error->message, file.message) << file.what;
        // The place is checked in the numeric fields as well as in the message, so the two cannot
        // drift apart.
        EXPECT_EQ(outcome.error->line, file.line) << file.what;
        EXPECT_EQ(outcome.error->column, file.column) << file.what;
    }
    // The largest table is read.
    EXPECT_TRUE(readScatterDiagram(tallTable(100)).diagram);
}

// The quoted cell is cut to 40 characters and "...", so a huge cell cannot make a huge message.
// The file has no rows either, but the header's error comes first.
TEST(ScatterDiagram, QuotesALongCellShort)
{
    const ScatterOutcome outcome = readScatterDiagram("Hs/Tp," + std::string(5000, 'x') + "\n");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->message,
              "line 1, column 2: expected a period in s (a number), found \"" + std::string(40, 'x') + "...\"");
}

TEST(ScatterFile, ReadsAFileAndNamesOneThatCannotBeRead)
{
    // Plain concatenation works because TempDir() ends in a path separator.
    const std::string path = testing::TempDir() + "scatter_test.csv";
    {
        // Binary mode writes the line ends as they stand on each platform. The enclosing block
        // closes the stream, and so flushes the file, before it is read.
        std::ofstream out(path, std::ios::binary);
        out << "Hs/Tp,10\n2,1\n";
    }
    const ScatterOutcome read = readScatterFile(path);
    ASSERT_TRUE(read.diagram);
    EXPECT_EQ(read.diagram->heights, std::vector<double>{2.0});
    // Removing the file only now makes the same path serve as the missing file of the next check.
    std::remove(path.c_str());

    const ScatterOutcome missing = readScatterFile(path);
    EXPECT_FALSE(missing.diagram);
    ASSERT_TRUE(missing.error);
    // The end of the message is the system's own text for a file that does not exist.
    EXPECT_EQ(missing.error->message, "cannot read " + path + ": No such file or directory");

    // A folder needs its own check, since on Linux it can be opened for reading like a file and
    // fails only when it is read.
    const ScatterOutcome folder = readScatterFile(testing::TempDir());
    ASSERT_TRUE(folder.error);
    EXPECT_EQ(folder.error->message, "cannot read " + testing::TempDir() + ": it is a folder, not a file");
}

TEST(ScatterFile, TheShippedIllustrativeSiteReadsAndSaysWhatItIs)
{
    // DRAVELIN_DATA_DIR has to be defined by the build as a string.
    const std::string path = std::string(DRAVELIN_DATA_DIR) + "/sites/illustrative-scatter.csv";
    const ScatterOutcome read = readScatterFile(path);
    ASSERT_TRUE(read.diagram) << read.error->message;
    EXPECT_EQ(read.diagram->periodKind, ScatterPeriod::ZeroCrossing);
    // 12 heights and 10 periods are 120 sea states; changing the shipped table's size means
    // changing these two counts.
    EXPECT_EQ(read.diagram->heights.size(), 12U);
    EXPECT_EQ(read.diagram->periods.size(), 10U);
    // The file is opened again as plain text because the reader skips comment lines, so the
    // diagram cannot show the label. If opening failed, first would stay empty and the check below
    // would fail.
    std::ifstream file(path);
    std::string first;
    std::getline(file, first);
    EXPECT_TRUE(first.starts_with("# Illustrative scatter diagram, not a real site")) << first;
}

} // namespace
} // namespace dravelin
