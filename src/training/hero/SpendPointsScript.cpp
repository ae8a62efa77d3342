/*
 * Fills the description box for one attribute, looked up by its name, and opens it.
 */
#include "training/hero/SpendPointsScript.h"

namespace kinetra {

void SpendPointsScript::ViewStatInfo(const QString& Stat)
{
    static const QHash<QString, QString> descriptions{
        {"Strength", "Strength effects your damage output"},
        {"Agility", "Agility effects your speed in the dungeon"},
        {"Sense", "Sense effects your dodge chance in the dungeon"},
        {"Stamina", "Stamina effects the amout of stamina used by each attack in the dungeon"},
        {"Intelligence", "Intelligence effects your chance of resurecting a boss to be your soldier"},
    };
    StatName = Stat;
    // A name outside the table leaves the previous description in place, although StatName has
    // already changed. The keys are case-sensitive.
    StatDescription = descriptions.value(Stat, StatDescription);
    StatsDescriptionBox = true;
}

} // namespace kinetra
