#pragma once

#include "shell/Controller.h"

namespace kinetra {

/// Shows the level and the experience, and announces each gain of a level, whichever rule paid for it.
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

protected:
    void start() override { Level = record().Level; }
    void frame() override;
};

} // namespace kinetra
