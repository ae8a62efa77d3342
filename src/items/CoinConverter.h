#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The shop's counter that turns coins into gems.
class CoinConverter : public Controller {
    KINETRA_COMPONENT
    /// The slider's step and its end.
    KINETRA_SHOWN(int, step)
    KINETRA_SHOWN(int, mostCoins)
    KINETRA_SHOWN(int, NumberOfCoinsEntered)
    KINETRA_SHOWN(QString, CoinsEnteredText)
    KINETRA_SHOWN(QString, GemsOutText)

public:
    using Controller::Controller;

    Q_INVOKABLE void OnValueChangedMoney(int coins);
    Q_INVOKABLE void CalculateGems();

protected:
    void frame() override;

private:
    void DrawCoinConverter();

    /// The balance for which the slider was set up. Any change of it resets the slider.
    std::optional<int> m_balance;
};

} // namespace kinetra
