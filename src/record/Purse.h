#pragma once

namespace kinetra {

/// Takes the price from a balance of coins, gems, keys or materials if it is there. Otherwise changes
/// nothing.
[[nodiscard]] constexpr bool pay(int& balance, int price)
{
    if (price < 0 || balance < price)
        return false;
    balance -= price;
    return true;
}

} // namespace kinetra
