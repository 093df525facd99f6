/*
 * Holds the table of arrangements and the captions of their results windows to exact values. The
 * variants are checked first, with their lookup by percentage; the caption tests then go through
 * that lookup or the table to reach each window's rows. Order counts as much as text, because
 * variants and caption rows are both addressed by index.
 */
#include "hull/DesignVariant.h"
#include "hull/ResultCaptions.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin {
namespace {

// The texts are compared to the letter. Two settings differ between the arrangements: 50 alone has
// the kind VariantCY, and 60 alone does not take its dimensions from the shown cubic number.
TEST(DesignVariant, TableNamesTheThreeArrangements)
{
    const auto& variants = designVariants();
    // The entries are read by index below, so the test stops here if the count is different.
    ASSERT_EQ(variants.size(), 3U);
    EXPECT_EQ(variants[0].percent, 40);
    EXPECT_EQ(variants[0].windowName, "Cub40");
    EXPECT_EQ(variants[0].title, "Cubic 40");
    EXPECT_EQ(variants[0].cubicField, "CN40");
    EXPECT_EQ(variants[0].kind, CubicNumberKind::CY);
    EXPECT_TRUE(variants[0].dimensionsFromShownCubicNumber);
    EXPECT_EQ(variants[0].description, "Cubic Number 40% Forward accommondation,Internal turret");

    // The 50 window's title bar has always read "Form4".
    EXPECT_EQ(variants[1].windowName, "Cub50");
    EXPECT_EQ(variants[1].title, "Form4");
    EXPECT_EQ(variants[1].cubicField, "CN50");
    EXPECT_EQ(variants[1].kind, CubicNumberKind::VariantCY);
    EXPECT_TRUE(variants[1].dimensionsFromShownCubicNumber);
    EXPECT_EQ(variants[1].description, "Cubic Number 50% Aft accommondation,Internal turret");

    EXPECT_EQ(variants[2].windowName, "cubic60");
    EXPECT_EQ(variants[2].title, "Cubic 60");
    EXPECT_EQ(variants[2].cubicField, "CN60");
    EXPECT_EQ(variants[2].kind, CubicNumberKind::CY);
    EXPECT_FALSE(variants[2].dimensionsFromShownCubicNumber);
    EXPECT_EQ(variants[2].description, "Cubic Number 60% Aft accommondation,external mooring");
}

// The lookup returns the address of the table's own entry, not a copy, and null for any other
// number. The -40 shows that the sign is not dropped.
TEST(DesignVariant, FindsOnlyTheThreePercentages)
{
    for (const DesignVariant& variant : designVariants())
        EXPECT_EQ(findDesignVariant(variant.percent), &variant);
    for (int other : {0, 45, 100, -40})
        EXPECT_EQ(findDesignVariant(other), nullptr) << other;
}

TEST(ResultCaptions, RowsRunFromLengthToShearForceInEveryWindow)
{
    // One name for each caption row, in row order. The loop runs by the size of the caption table,
    // so a row added there needs its name here.
    const char* fields[] = {"LBP",    "Beam", "MD1",   "MDD1",   "WS",  "Draft",
                            "Draft2", "Th",   "txtwn", "txtwnl", "vBM", "vSF"};
    for (const DesignVariant& variant : designVariants()) {
        const auto& captions = resultCaptions(variant);
        for (std::size_t row = 0; row < captions.size(); ++row)
            EXPECT_EQ(captions[row].field, fields[row]) << variant.windowName << " row " << row + 3;
    }
}

// One caption as a window shows it, found by the arrangement's percentage and its row.
struct CaptionCase {
    int percent;
    std::size_t row; // 0 is the LBP row
    std::string caption;
    // In twips, as the caption table stores it.
    int width;
};

class ResultCaptionText : public ::testing::TestWithParam<CaptionCase> {};

// The runs of blanks differ between the windows and are kept exactly.
TEST_P(ResultCaptionText, IsExactWithItsBlanks)
{
    // The lookup is dereferenced at once, so a case must use 40, 50 or 60.
    const CaptionCase& c = GetParam();
    const ResultCaption& caption = resultCaptions(*findDesignVariant(c.percent))[c.row];
    EXPECT_EQ(caption.caption, c.caption);
    EXPECT_EQ(caption.labelWidthTwips, c.width);
}

// Blanks are given as counts because the runs are hard to tell apart by eye: Beam has 44 in the 40
// and 50 windows and 46 in the 60 window. The length caption of the 50 window also ends in a
// blank, after its unit.
INSTANTIATE_TEST_SUITE_P(
    Windows, ResultCaptionText,
    ::testing::Values(CaptionCase{40, 0, "Length between perpendiculars" + std::string(3, ' ') + "(m)", 2775},
                      CaptionCase{50, 0, "Length between perpendiculars" + std::string(3, ' ') + "(m) ", 3735},
                      CaptionCase{60, 0, "Length between perpendiculars" + std::string(5, ' ') + "(m)", 3495},
                      CaptionCase{40, 1, "Beam" + std::string(44, ' ') + "(m)", 2895},
                      CaptionCase{50, 1, "Beam" + std::string(44, ' ') + "(m)", 3855},
                      CaptionCase{60, 1, "Beam" + std::string(46, ' ') + "(m)", 3735},
                      CaptionCase{40, 4, "Calculation of Steel" + std::string(22, ' ') + "(tonnes)", 3015},
                      CaptionCase{60, 5, "Draft Ligthship" + std::string(33, ' ') + "(m)", 3135},
                      CaptionCase{50, 7, "Heave Natural periods of motions", 2655},
                      CaptionCase{50, 8, "Natural frequency (wn)" + std::string(19, ' ') + "(rad/sec)", 3375},
                      CaptionCase{40, 10, "Bendingmoment      BM" + std::string(16, ' ') + "(KN)", 2775},
                      CaptionCase{50, 10, "Bendingmoment      BM" + std::string(18, ' ') + "( KN)", 3015},
                      CaptionCase{60, 11, "Shear Force             SF" + std::string(19, ' ') + "( KN)", 3015}));

// These two captions take no variant; one text serves every window.
TEST(ResultCaptions, BallastRowLabels)
{
    EXPECT_EQ(kBallastCaption, "Ballast Capasity between (cu.m)");
    EXPECT_EQ(kBallastAndCaption, "And");
}

} // namespace
} // namespace dravelin
