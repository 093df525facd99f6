#include "core/hull/ResultField.h"

#include "core/hull/LoadSequence.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dravelin {
namespace {

// One name per field and variant, read back to the same field, and the load
// shows the fields in the order of kResultFields under those names.
TEST(ResultField, NamesAreOneTableReadBothWays)
{
    for (const ArrangementRow& variant : arrangementRows()) {
        std::set<std::string_view> names;
        for (ResultField field : kResultFields) {
            const std::string_view name = resultFieldName(field, variant);
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_EQ(resultFieldNamed(name), field) << name;
        }
        EXPECT_EQ(resultFieldName(ResultField::CubicNumber, variant), variant.cubicField);
    }
    EXPECT_EQ(resultFieldNamed("txtwn"), ResultField::NaturalFrequency);
    EXPECT_EQ(resultFieldNamed("vbm"), std::nullopt);
    EXPECT_EQ(resultFieldNamed(""), std::nullopt);
}

TEST(ResultField, TheLoadShowsEveryFieldInOrderUnderItsName)
{
    for (const ArrangementRow& variant : arrangementRows()) {
        const Design design = runLoadSequence(variant, {"500", "900", "10"}, NumberText{});
        ASSERT_TRUE(design.complete());
        ASSERT_EQ(design.fields.size(), kResultFields.size());
        for (std::size_t i = 0; i < kResultFields.size(); ++i) {
            EXPECT_EQ(design.fields[i].field, kResultFields[i]) << i;
            EXPECT_EQ(design.fields[i].name, resultFieldName(kResultFields[i], variant)) << i;
            EXPECT_EQ(design.field(kResultFields[i]), &design.fields[i]);
            EXPECT_EQ(design.field(design.fields[i].name), &design.fields[i]);
        }
    }
}

} // namespace
} // namespace dravelin
