#pragma once

#include "catalogue/Catalogue.h"
#include "shell/Controller.h"

namespace kinetra {

/// The popup that tells what a special skill does in a fight.
class SkillController : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, ViewSkillPopUp)
    KINETRA_SHOWN(QString, SkillName)
    KINETRA_SHOWN(QString, SkillImage)
    KINETRA_SHOWN(QString, SkillDescription)
    KINETRA_SHOWN(QString, SkillRequirement)

public:
    SkillController(const Shell& shell, const Catalogue& catalogue)
        : Controller(shell), m_catalogue(catalogue)
    {
    }

    Q_INVOKABLE void ViewSkill(int id);
    Q_INVOKABLE void closeSkill() { ViewSkillPopUp = false; }

    /// The skill that was shown last; null before the first.
    const PlayerSkill* OpenSkill() const { return m_openSkill; }

private:
    const Catalogue& m_catalogue;
    const PlayerSkill* m_openSkill = nullptr;
};

} // namespace kinetra
