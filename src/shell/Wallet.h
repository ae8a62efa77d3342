#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The balances, as any scene may show them. They follow the record, whoever changes it.
class Wallet : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(int, coins)
    KINETRA_SHOWN(int, gems)

public:
    using Controller::Controller;

protected:
    void frame() override
    {
        coins = record().Money;
        gems = record().Gems;
    }
};

} // namespace kinetra
