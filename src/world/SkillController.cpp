/*
 * Fills the skill pop-up from the catalogue and opens it last, while an unknown id leaves it as it
 * was.
 */
#include "world/SkillController.h"

namespace kinetra {

void SkillController::ViewSkill(int id)
{
    const PlayerSkill* skill = m_catalogue.skills.find(id);
    if (!skill)
        return;
    SkillName = skill->SkillName;
    SkillImage = skill->icon;
    SkillDescription = skill->SkillDescription;
    SkillRequirement = requirementOf(*skill);
    ViewSkillPopUp = true;
}

} // namespace kinetra
