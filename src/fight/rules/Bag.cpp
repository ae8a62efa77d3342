/*
 * Applies a consumable to the hero's record and the current encounter, and words its effect for
 * the bag. The item's specifics choose what changes, and its ItemType whether health and stamina
 * are set from the maximum or added to.
 */
#include "fight/rules/Bag.h"

#include "catalogue/Possessions.h"
#include "core/Numbers.h"

namespace kinetra {
namespace {

// Compared letter for letter with an item's specifics, so the spelling must match the content.
constexpr QStringView elixir = u"Elixr Of Life";
constexpr QStringView doubleDamage = u"Devils Blood";

// Half as much again, with the fraction cut off: 15 becomes 22.
int buffed(int value)
{
    return truncated(value * 1.5);
}

} // namespace

bool consume(const ShopItem& item, Encounter& encounter, ExerciseSet& set, LevelData& record)
{
    if (!takeConsumable(record, item.id))
        return false;

    const bool isBuff = item.ItemType == u"Buff";
    if (item.specifics == u"Health") {
        // A buff ignores the current value: a maximum of 100 gives 150. Otherwise Value is added,
        // 40 + 30 = 70, in 64 bits so that the sum cannot overflow before it is saturated.
        record.currentHealth =
            isBuff ? buffed(record.maxHealth) : saturated(std::int64_t{record.currentHealth} + item.Value);
    } else if (item.specifics == u"Stamina") {
        record.currentMana =
            isBuff ? buffed(record.maxMana) : saturated(std::int64_t{record.currentMana} + item.Value);
    } else if (item.specifics == u"Damage") {
        encounter.player.damage = buffed(encounter.player.damage);
        encounter.setDamage *= 1.5F;
    } else if (item.specifics == doubleDamage) {
        encounter.player.damage = product(encounter.player.damage, 2);
        encounter.setDamage *= 2;
    } else if (item.specifics == elixir) {
        record.currentHealth = record.maxHealth;
        record.currentMana = record.maxMana;
    }
    // The set holds its own copy of the damage; without this a boost would miss the set in
    // progress.
    set.Damage = encounter.setDamage;
    return true;
}

QString effectLine(const ShopItem& item)
{
    if (item.ItemType == u"Buff")
        return {};
    if (item.specifics == u"Health")
        return QString("Heals %1 Health").arg(item.Value);
    if (item.specifics == u"Stamina")
        return QString("Refills %1 Stamina").arg(item.Value);
    if (item.specifics == elixir)
        return "Health And Stamina To Max";
    return item.specifics == doubleDamage ? "Double Damage" : "";
}

} // namespace kinetra
