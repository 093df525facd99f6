// The scatter file reader: the tables it reads, in both regional forms, and
// a table of bad files, each with the message that names its place.
#include "core/sea/ScatterDiagram.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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
                                                      " hs / TZ ;4,5;6,5\r\n"
                                                      "1,25;0,5;\r\n"
                                                      "2;;7\r\n");
    ASSERT_TRUE(outcome.diagram) << outcome.error->message;
    const ScatterDiagram& d = *outcome.diagram;
    EXPECT_EQ(d.periodKind, ScatterPeriod::ZeroCrossing);
    EXPECT_EQ(d.periods, (std::vector<double>{4.5, 6.5}));
    EXPECT_EQ(d.heights, (std::vector<double>{1.25, 2.0}));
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
        {"decimal points after decimal commas", "Hs/Tp;6;8\n1;0,5;12.586\n", 2, 3,
         "line 2, column 3: the number \"12.586\" has a decimal point, but line 2, column 2 has a decimal comma: "
         "a file's numbers take one decimal mark"},
        {"a decimal comma after decimal points", "Hs/Tp;6.5;8\n1,5;1;2\n", 2, 1,
         "line 2, column 1: the number \"1,5\" has a decimal comma, but line 1, column 2 has a decimal point: "
         "a file's numbers take one decimal mark"},
        {"control bytes quoted escaped", "Hs/Tp,6\n\x1b[2J\x7f,1\n", 2, 1,
         "line 2, column 1: expected a significant wave height Hs in m (a number), found \"\\x1B[2J\\x7F\""},
        {"a byte no part of UTF-8", "Hs/Tp,6\n1,H\xf6he \xc3\xa9\n", 2, 2,
         "line 2, column 2: expected an occurrence (a number), found \"H\\xF6he \xc3\xa9\""},
        {"a line beyond the bound", "Hs/Tp,6\n1," + std::string(kMaxScatterLineBytes, '1') + "\n", 2, 0,
         "line 2: longer than 1048576 bytes, the most a line may hold"},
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
        SCOPED_TRACE(file.what);
        EXPECT_FALSE(outcome.diagram) << file.what;
        ASSERT_TRUE(outcome.error) << file.what;
        EXPECT_EQ(outcome.error->message, file.message) << file.what;
        EXPECT_EQ(outcome.error->line, file.line) << file.what;
        EXPECT_EQ(outcome.error->column, file.column) << file.what;
    }
    // The largest table is read, and so is a semicolon file of decimal
    // points only.
    EXPECT_TRUE(readScatterDiagram(tallTable(100)).diagram);
    const ScatterOutcome points = readScatterDiagram("Hs/Tp;6.5;8\n1.5;0.5;12.586\n");
    ASSERT_TRUE(points.diagram);
    EXPECT_EQ(points.diagram->occurrences, (std::vector<double>{0.5, 12.586}));

    const ScatterOutcome nul = readScatterDiagram(std::string("Hs/Tp,6\n1,\0x\n", 13));
    ASSERT_TRUE(nul.error);
    EXPECT_EQ(nul.error->message, "line 2, column 2: expected an occurrence (a number), found \"\\x00x\"");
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

// What is not a regular file is refused before it is read from (a named
// pipe with no writer would block, /dev/zero never ends), and so is a file
// beyond the bound, by its size; the messages name what it is, or the limit.
TEST(ScatterFile, RefusesWhatIsNotARegularFileAndAFileBeyondTheBound)
{
    const std::string dir = testing::TempDir() + "scatter_kinds_" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string pipe = dir + "/pipe.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string big = dir + "/big.csv";
    {
        std::ofstream out(big, std::ios::binary);
        out << "Hs/Tp,10\n2,1\n";
    }
    ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kMaxScatterFileBytes) + 1), 0);
    const std::string escaped = dir + "/\x1b[31m.csv";

    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {pipe, "cannot read " + pipe + ": Is a named pipe (FIFO), not a regular file"},
        {"/dev/zero", "cannot read /dev/zero: Is a device, not a regular file"},
        {big, "cannot read " + big +
                  ": the file is larger than 16 MiB (16777217 bytes), the most a scatter diagram "
                  "may be"},
        {escaped, "cannot read " + dir + "/\\x1B[31m.csv: No such file or directory"},
        {std::string("ok.csv\0junk", 11), "cannot read ok.csv\\x00junk: the name holds a NUL byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ScatterOutcome read = readScatterFile(c.path);
        EXPECT_FALSE(read.diagram);
        ASSERT_TRUE(read.error);
        EXPECT_EQ(read.error->message, c.message);
        EXPECT_EQ(read.error->line, 0U);
    }
    ::unlink(pipe.c_str());
    ::unlink(big.c_str());
    ::rmdir(dir.c_str());
}

// A file read a piece at a time: lines that span the pieces, no final line
// end, and the places of its faults as in the text.
TEST(ScatterFile, ReadsLinesAcrossThePiecesAsTheTextDoes)
{
    std::string text = "# " + std::string(100000, 'c') + "\nHs/Tp";
    for (int i = 0; i < 3000; ++i)
        text += ",10";
    text += "\n1";
    for (int i = 0; i < 3000; ++i)
        text += ",1";
    const std::string path = testing::TempDir() + "scatter_pieces.csv";
    for (const std::string& file : {text, text + "\n2,x"}) {
        {
            std::ofstream out(path, std::ios::binary);
            out << file;
        }
        const ScatterOutcome fromFile = readScatterFile(path);
        const ScatterOutcome fromText = readScatterDiagram(file);
        ASSERT_EQ(fromFile.diagram.has_value(), fromText.diagram.has_value());
        if (fromText.diagram) {
            EXPECT_EQ(fromFile.diagram->occurrences, fromText.diagram->occurrences);
            EXPECT_EQ(fromFile.diagram->periods.size(), 3000U);
        } else {
            EXPECT_EQ(fromFile.error->message, fromText.error->message);
            EXPECT_EQ(fromFile.error->message, "line 4: expected 3001 cells (an Hs and 3000 occurrences), found 2");
        }
    }
    std::remove(path.c_str());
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
