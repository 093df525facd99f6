#include "core/hull/ArrangementRow.h"
#include "core/hull/ResultCaptions.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace dravelin {
namespace {

struct VariantCase {
    int percent;
    const char* cubicField;
    CubicNumberKind kind;
    bool dimensionsFromShownCubicNumber;
    const char* description;
};

// The variant table, in its order.
constexpr VariantCase kVariantCases[] = {
    {40, "CN40", CubicNumberKind::CY, true, "Cubic Number 40% Forward accommondation,Internal turret"},
    {50, "CN50", CubicNumberKind::VariantCY, true, "Cubic Number 50% Aft accommondation,Internal turret"},
    {60, "CN60", CubicNumberKind::CY, false, "Cubic Number 60% Aft accommondation,external mooring"},
};

TEST(ArrangementRow, TableNamesTheThreeArrangements)
{
    const auto& variants = arrangementRows();
    ASSERT_EQ(variants.size(), std::size(kVariantCases));
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const VariantCase& c = kVariantCases[i];
        const ArrangementRow& variant = variants[i];
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(variant.percent, c.percent);
        EXPECT_EQ(variant.cubicField, c.cubicField);
        EXPECT_EQ(variant.kind, c.kind);
        EXPECT_EQ(variant.dimensionsFromShownCubicNumber, c.dimensionsFromShownCubicNumber);
        EXPECT_EQ(variant.description, c.description);
    }
}

TEST(ArrangementRow, FindsOnlyTheThreePercentages)
{
    for (const ArrangementRow& variant : arrangementRows())
        EXPECT_EQ(findArrangementRow(variant.percent), &variant);
    for (int other : {0, 45, 100, -40})
        EXPECT_EQ(findArrangementRow(other), nullptr) << other;
}

TEST(ResultCaptions, RowsRunFromLengthToShearForceInEveryWindow)
{
    const char* fields[] = {"LBP",    "Beam", "MD1",   "MDD1",   "WS",  "Draft",
                            "Draft2", "Th",   "txtwn", "txtwnl", "vBM", "vSF"};
    for (const ArrangementRow& variant : arrangementRows()) {
        const auto& captions = resultCaptions(variant);
        for (std::size_t row = 0; row < captions.size(); ++row)
            EXPECT_EQ(resultFieldName(captions[row].field, variant), fields[row])
                << variant.percent << " row " << row + 3;
    }
}

struct CaptionCase {
    int percent;
    std::size_t row; // 0 is the LBP row
    std::string caption;
};

class ResultCaptionText : public ::testing::TestWithParam<CaptionCase> {};

// The runs of blanks differ between the windows and are kept exactly.
TEST_P(ResultCaptionText, IsExactWithItsBlanks)
{
    const CaptionCase& c = GetParam();
    const ResultCaption& caption = resultCaptions(*findArrangementRow(c.percent))[c.row];
    EXPECT_EQ(caption.caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ResultCaptionText,
    ::testing::Values(CaptionCase{40, 0, "Length between perpendiculars" + std::string(3, ' ') + "(m)"},
                      CaptionCase{50, 0, "Length between perpendiculars" + std::string(3, ' ') + "(m) "},
                      CaptionCase{60, 0, "Length between perpendiculars" + std::string(5, ' ') + "(m)"},
                      CaptionCase{40, 1, "Beam" + std::string(44, ' ') + "(m)"},
                      CaptionCase{50, 1, "Beam" + std::string(44, ' ') + "(m)"},
                      CaptionCase{60, 1, "Beam" + std::string(46, ' ') + "(m)"},
                      CaptionCase{40, 4, "Calculation of Steel" + std::string(22, ' ') + "(tonnes)"},
                      CaptionCase{60, 5, "Draft Ligthship" + std::string(33, ' ') + "(m)"},
                      CaptionCase{50, 7, "Heave Natural periods of motions"},
                      CaptionCase{50, 8, "Natural frequency (wn)" + std::string(19, ' ') + "(rad/sec)"},
                      CaptionCase{40, 10, "Bendingmoment      BM" + std::string(16, ' ') + "(KN)"},
                      CaptionCase{50, 10, "Bendingmoment      BM" + std::string(18, ' ') + "( KN)"},
                      CaptionCase{60, 11, "Shear Force             SF" + std::string(19, ' ') + "( KN)"}));

TEST(ResultCaptions, BallastRowLabels)
{
    EXPECT_EQ(kBallastCaption, "Ballast Capasity between (cu.m)");
    EXPECT_EQ(kBallastAndCaption, "And");
}

} // namespace
} // namespace dravelin
