/*
 * Copies the five attributes, both kinds of unspent points and the level out of the record
 * whenever frame() runs, so a change to the record needs no redraw call.
 */
#include "training/hero/STATS.h"

namespace kinetra {

void STATS::frame()
{
    const LevelData& hero = record();
    attributes = QStringList{
        "STRENGTH : " + QString::number(hero.Strength), "AGILITY : " + QString::number(hero.Agility),
        "SENSE : " + QString::number(hero.Sense), "STAMINA : " + QString::number(hero.Stamina),
        "INTELIGENCE : " + QString::number(hero.Intelligence)};
    AvailablePoints = hero.Points;
    skillPoints = hero.SkillPoints;
    Level = hero.Level;
}

} // namespace kinetra
