#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// The one road by which experience reaches the hero, and the header that shows the result.
class ExperienceManager : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(int, Level)
    KINETRA_SHOWN(QString, XP)
    KINETRA_SHOWN(double, levelProgress)
    KINETRA_SHOWN(QString, RankText)
    KINETRA_SHOWN(QString, TitleText)
    KINETRA_CUE(levelGained)

public:
    using Controller::Controller;

    /// `amount` is the reward before the rebirth bonus.
    void AddExperience(int amount);

protected:
    void frame() override { UpdateScreen(); }

private:
    void UpdateScreen();
};

} // namespace kinetra
