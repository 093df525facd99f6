// The copied table: rows of tab-separated cells, each line ended, and
// captions made plain the way QString::simplified() makes them.

#include "ui/common/CopiedTable.h"

#include "core/hull/ResultCaptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// Feeds captions and cells to CopiedTable and compares the gathered text with exact strings, then
// checks plainCaption() alone on the same kinds of blanks. Both parameterized suites take one
// plain struct per case, and a PrintTo() beside each struct makes the case readable in a failure.
// The row cases pin a tab before each cell and a newline after the row; the separate tests cover
// what a single row can't show, such as row order and copies that don't share rows.
TEST(CopiedTable, StartsEmpty)
{
    EXPECT_EQ(CopiedTable{}.text(), "");
}

struct RowCase {
    const char* what;
    std::string caption;
    std::vector<std::string> cells;
    // The whole of text() after one addRow(), so it includes the ending newline.
    std::string line;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// without it a failure would dump the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.what << ": \"" << c.caption << "\" with " << c.cells.size() << " cells";
}

class CopiedTableRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(CopiedTableRow, IsOneTabSeparatedLine)
{
    const RowCase& c = GetParam();
    CopiedTable table;
    table.addRow(c.caption, c.cells);
    EXPECT_EQ(table.text(), c.line) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CopiedTableRow,
    ::testing::Values(
        RowCase{"caption alone", "Computed", {}, "Computed\n"},
        RowCase{"one cell", "Beam (m)", {"40.36"}, "Beam (m)\t40.36\n"},
        RowCase{"two cells", "Ballast (cu.m)", {"38,000.00", "48,000.00"}, "Ballast (cu.m)\t38,000.00\t48,000.00\n"},
        // A field shown empty is still a cell, so the columns stay put.
        RowCase{"empty cell", "vBM", {""}, "vBM\t\n"}, RowCase{"empty cells", "BC", {"", ""}, "BC\t\t\n"},
        // Cells are the values as shown: their blanks are kept.
        RowCase{"blanks in a cell", "Name", {"  a   b "}, "Name\t  a   b \n"},
        RowCase{"caption made plain", "Beam" + std::string(44, ' ') + "(m)", {"40.36"}, "Beam (m)\t40.36\n"},
        RowCase{"empty caption", "", {"x"}, "\tx\n"},
        RowCase{"UTF-8 kept", "Wave height  H\xE2\x82\x9B (m)", {"10"}, "Wave height H\xE2\x82\x9B (m)\t10\n"}),
    [](const ::testing::TestParamInfo<RowCase>& info) {
        // gtest accepts only letters, digits and underscores here, so "UTF-8 kept" becomes
        // UTF_8_kept. Names must also be unique: two labels that differ only in punctuation would
        // clash.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(CopiedTable, RowsFollowInTheOrderAdded)
{
    CopiedTable table;
    table.addRow("Capacity (1000 bbls)", {"500"});
    table.addRow("Length between perpendiculars   (m) ", {"226.65"});
    // Each run of blanks shrinks to one, but the single blank after the bracket stays, giving "(
    // KN)" and not "(KN)".
    table.addRow("Shear Force             SF                   ( KN)", {"15,899.44"});
    EXPECT_EQ(table.text(), "Capacity (1000 bbls)\t500\n"
                            "Length between perpendiculars (m)\t226.65\n"
                            "Shear Force SF ( KN)\t15,899.44\n");
}

TEST(CopiedTable, CopiesAreIndependent)
{
    // A window keeps a heading and appends its rows to a copy at each copy.
    CopiedTable heading;
    heading.addRow("Computed", {"08:15:03"});
    CopiedTable table = heading;
    table.addRow("Beam (m)", {"40.36"});
    // The row added to the copy must not show up here.
    EXPECT_EQ(heading.text(), "Computed\t08:15:03\n");
    EXPECT_EQ(table.text(), "Computed\t08:15:03\nBeam (m)\t40.36\n");
}

struct CaptionCase {
    const char* what;
    std::string caption;
    std::string plain;
};

void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.what << ": \"" << c.caption << '"';
}

class PlainCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(PlainCaption, CollapsesBlanksAsQStringSimplified)
{
    const CaptionCase& c = GetParam();
    EXPECT_EQ(plainCaption(c.caption), c.plain) << c.what;
}

// With no name generator, these cases are numbered from 0, and the label appears only in failure
// output. The no-break space literals are split before the b because b is a hex digit and would be
// read into the \xA0 escape.
INSTANTIATE_TEST_SUITE_P(
    Captions, PlainCaption,
    ::testing::Values(
        CaptionCase{"already plain", "Heave Natural periods of motions", "Heave Natural periods of motions"},
        CaptionCase{"run inside", "Bendingmoment      BM                (KN)", "Bendingmoment BM (KN)"},
        CaptionCase{"blank inside a unit kept single", "( KN)", "( KN)"},
        CaptionCase{"trailing blank", "Length between perpendiculars   (m) ", "Length between perpendiculars (m)"},
        CaptionCase{"leading blanks", "   Beam", "Beam"}, CaptionCase{"every ASCII blank", "a\t\n\v\f\r b", "a b"},
        CaptionCase{"blanks only", " \t\r\n ", ""}, CaptionCase{"empty", "", ""},
        // Non-breaking spaces are not ASCII blanks: they stay.
        CaptionCase{"no-break space kept",
                    "a\xC2\xA0\xC2\xA0"
                    "b",
                    "a\xC2\xA0\xC2\xA0"
                    "b"},
        CaptionCase{"single letters", " a b  c ", "a b c"}));

} // namespace
} // namespace dravelin
