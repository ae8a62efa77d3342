#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// Opens the game's social pages, and pays for the first visit to each.
class OpenURL : public Controller {
    KINETRA_COMPONENT
    /// The networks whose link is set.
    KINETRA_ROWS(pages)
    KINETRA_SHOWN(int, reward)
    KINETRA_CUE(GemsAdded)

public:
    using Controller::Controller;

    /// The choice is "tiktok", "youtube" or "insta".
    Q_INVOKABLE void OpenLink(const QString& choice);

protected:
    void start() override;

private:
    void drawPages();
};

} // namespace kinetra
