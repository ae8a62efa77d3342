/*
 * Keeps a slider of coins in whole-gem steps: a changed balance resets it to 0, and every entry
 * passes through one method that clamps, rounds down and redraws.
 */
#include "items/CoinConverter.h"

#include "core/Numbers.h"
#include "items/rules/Trade.h"

namespace kinetra {

void CoinConverter::frame()
{
    if (std::exchange(m_balance, record().Money) == record().Money)
        return;
    step = coinsPerGem;
    // Integer division drops the remainder, so the slider ends on a whole step; a negative balance
    // gives 0.
    mostCoins = std::max(record().Money, 0) / coinsPerGem * coinsPerGem;
    OnValueChangedMoney(0);
}

void CoinConverter::OnValueChangedMoney(int coins)
{
    NumberOfCoinsEntered = std::clamp(coins, 0, *mostCoins) / coinsPerGem * coinsPerGem;
    DrawCoinConverter();
}

void CoinConverter::DrawCoinConverter()
{
    CoinsEnteredText =
        QString("Coins Entered :\n%1k Coins").arg(formatted(asFloat(NumberOfCoinsEntered) / 1000));
    GemsOutText = QString("Predicted Gems Out :\n%1 Gems").arg(gemsFor(record(), NumberOfCoinsEntered));
}

void CoinConverter::CalculateGems()
{
    convertCoins(record(), NumberOfCoinsEntered);
    OnValueChangedMoney(0);
}

} // namespace kinetra
