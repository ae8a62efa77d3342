#pragma once

#include "core/Json.h"

namespace kinetra {

/// What the player is told about a special skill.
struct PlayerSkill {
    int id = 0; ///< The index that `SpecialAttackIds` holds.
    QString SkillName;
    QString icon;
    QString SkillDescription;
    int SkillValue = 0;
    int StaminaRequirement = 0;
    QString SkillType;

    KINETRA_FIELDS(id, SkillName, icon, SkillDescription, SkillValue, StaminaRequirement, SkillType)
};

inline QString requirementOf(const PlayerSkill& skill)
{
    return QString("Uses %1 Stamina").arg(skill.StaminaRequirement);
}

} // namespace kinetra
