// The quantities a study plots: each of the check's names a figure of the
// check's table.

#include "core/study/StudyQuantity.h"
#include "core/check/CheckQuantities.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(StudyQuantity, EveryCheckQuantityOfAStudyIsAFigureOfTheTable)
{
    for (const StudyQuantity& q : studyQuantities()) {
        if (!q.fromCheck())
            continue;
        const check::CheckQuantity* row = check::findCheckQuantity(q.checkKey);
        ASSERT_NE(row, nullptr) << q.key;
        EXPECT_TRUE(row->isFigure()) << q.key;
    }
}

} // namespace
} // namespace dravelin
