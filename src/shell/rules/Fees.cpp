/*
 * Decides whether a plan change can be paid for, and takes its coins unless one is already owed.
 */
#include "shell/rules/Fees.h"

#include "record/Purse.h"

namespace kinetra {

bool canAffordChange(const LevelData& record)
{
    return record.Money >= priceOfChange;
}

bool buyPlanChange(LevelData& record, bool owed)
{
    return owed || pay(record.Money, priceOfChange);
}

bool buyRestDayChange(LevelData& record)
{
    // The `||` skips the payment while an earlier change is owed.
    record.ChangingRestDays = record.ChangingRestDays || pay(record.Money, priceOfChange);
    return record.ChangingRestDays;
}

} // namespace kinetra
