/*
 * Fills the popup from the catalogue and remembers the skill for OpenSkill, even after closing; an
 * unknown id changes nothing.
 */
#include "fight/SkillController.h"

namespace kinetra {

void SkillController::ViewSkill(int id)
{
    const PlayerSkill* skill = m_catalogue.skills.find(id);
    if (!skill)
        return;
    m_openSkill = skill;
    SkillName = skill->SkillName;
    SkillImage = skill->icon;
    SkillDescription = skill->SkillDescription;
    SkillRequirement = requirementOf(*skill);
    ViewSkillPopUp = true;
}

} // namespace kinetra
