/*
 * Turns the bonuses of worn equipment into totals in the record, and into text for the player. One
 * table links the name an item uses, the label on screen and the field that holds the total, so a
 * new kind needs just a new row there.
 */
#include "catalogue/Bonuses.h"

#include "core/Numbers.h"

namespace kinetra {
namespace {

constexpr float weaponRankFactor = 1.25F;

// The names must match the items' spelling exactly, since the search compares them as they are.
// The member pointers let the same code add to any of the six totals.
constexpr std::array<BonusKind, 6> kinds{{
    {u"strength", u"Attack +", &LevelData::StrengthEquipmentBonuss},
    {u"defence", u"Defence +", &LevelData::DefenceEquipmentBonus},
    {u"agility", u"Agility +", &LevelData::SpeedEquipmentBonus},
    {u"criticalHit", u"Crit. Chance +", &LevelData::CriticalHitEquipmentBonus},
    {u"dodgeChance", u"Sense +", &LevelData::DodgeChanceEquipmentBonus},
    {u"intelligence", u"Summon Chance +", &LevelData::IntelligenceEquipmentBonus},
}};

void addBonus(LevelData& record, const Item& item, const QString& kindName, float bonus)
{
    const BonusKind* kind = findBonusKind(kindName);
    if (!kind)
        return;
    // A strength bonus of 0.1 counts as 0.125 on a weapon of the player's rank, and as 0.1 on any
    // other item. Other bonuses of the same weapon stay as they are.
    const bool suitsRank = kind->name == u"strength" && isWeapon(item) && item.Rank == record.Rank;
    record.*kind->total += suitsRank ? bonus * weaponRankFactor : bonus;
}

} // namespace

const BonusKind* findBonusKind(const QString& name)
{
    // The pointer given out leads into the constant table, so it stays valid for the whole run.
    const auto found = std::ranges::find(kinds, QStringView(name), &BonusKind::name);
    return found == kinds.end() ? nullptr : &*found;
}

QString bonusLine(const QString& kind, float bonus)
{
    const BonusKind* known = findBonusKind(kind);
    return known ? known->label.toString() + formatted(percent(bonus)) + '%' : "None";
}

void AssignValues(LevelData& record, const ItemDatabase& items)
{
    // The totals are built up by addition, so without this reset a second call would count the
    // equipment twice.
    for (const BonusKind& kind : kinds)
        record.*kind.total = 0;
    for (const int id : std::as_const(record.EquippedItemsIDs)) {
        if (const Item* item = items.GetItemReference(id)) {
            addBonus(record, *item, item->itemBonusType1, item->itemBonus1);
            addBonus(record, *item, item->itemBonusType2, item->itemBonus2);
        }
    }
}

} // namespace kinetra
