#pragma once

#include "shell/Controller.h"

namespace kinetra {

struct Catalogue;

/// The five minutes after two missed days, in which the hero is rescued or pays the penalty. They pass
/// only while the window has the focus.
class FailureCountdown : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, FailedPopUp)
    KINETRA_SHOWN(QString, FailedTimer)
    KINETRA_SHOWN(QString, adsWatchedText)
    KINETRA_SHOWN(bool, itemOwned)
    KINETRA_SHOWN(QString, itemName)
    KINETRA_SHOWN(QString, itemPicture)

public:
    FailureCountdown(const Shell& shell, const Catalogue& catalogue);

    /// Ends at once unless the day has failed.
    Routine Failed();

    Q_INVOKABLE void UseItem();
    Q_INVOKABLE void GiveUp();

private:
    const Catalogue& m_catalogue;
};

} // namespace kinetra
