/*
 * Checks when changing a plan or a rest day takes Money from the record and when it is refused.
 */
#include "shell/rules/Fees.h"

#include <gtest/gtest.h>

namespace kinetra {
namespace {

TEST(Fees, AChangeIsPaidForOnceAndNeverOnCredit)
{
    LevelData record;
    record.Money = 299;
    EXPECT_FALSE(buyPlanChange(record, false));
    EXPECT_FALSE(buyRestDayChange(record));
    EXPECT_TRUE(buyPlanChange(record, true));

    record.Money = 900;
    EXPECT_TRUE(buyRestDayChange(record));
    EXPECT_TRUE(buyRestDayChange(record));
    EXPECT_TRUE(buyPlanChange(record, false));
    // Three calls succeed but only 600 is taken. As 299 was too little for either kind of change,
    // one of the three was free.
    EXPECT_EQ(record.Money, 300);
}

} // namespace

} // namespace kinetra
