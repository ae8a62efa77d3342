#include "training/hero/STATS.h"

namespace kinetra {

void STATS::frame()
{
    const LevelData& hero = record();
    Strength = "STRENGTH : " + QString::number(hero.Strength);
    Agility = "AGILITY : " + QString::number(hero.Agility);
    Sense = "SENSE : " + QString::number(hero.Sense);
    Stamina = "STAMINA : " + QString::number(hero.Stamina);
    Intelligence = "INTELIGENCE : " + QString::number(hero.Intelligence);
    AvailablePoints = hero.Points;
    skillPoints = hero.SkillPoints;
    Level = hero.Level;
}

} // namespace kinetra
