#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The two guided tours: the tutorial on the first visit, and the tour of the update on the next.
class TutorialController : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, TutorialPopUp)
    /// From 0.
    KINETRA_SHOWN(int, tutorialPage)
    KINETRA_SHOWN(QString, TutorialText)
    /// Skipping now would forfeit the gift.
    KINETRA_SHOWN(bool, giftAhead)

    KINETRA_SHOWN(bool, updateTour)
    /// From 1.
    KINETRA_SHOWN(int, updatePage)
    /// Clear from a tap until the next page shows.
    KINETRA_SHOWN(bool, ClickAvailable)

public:
    using Controller::Controller;

    Q_INVOKABLE void NextButtonClicked() { ButtonDown = true; }
    Q_INVOKABLE void QuitTutorialButton();
    Q_INVOKABLE void IncreaseICount();

protected:
    void start() override;
    void focusLost() override;

private:
    Routine Tutorial();
    Routine NewUpdateTutorial();

    bool ButtonDown = false;
    int iCount = 0;
};

} // namespace kinetra
