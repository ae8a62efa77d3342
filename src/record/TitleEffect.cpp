/*
 * Translates between the title types stored as text and the effects the rules work with. One table
 * serves both the lookup and the list of types, so a new effect needs its row there.
 */
#include "record/TitleEffect.h"

#include <algorithm>

namespace kinetra {
namespace {

struct StoredEffect {
    TitleEffect effect;
    QStringView type;
};

constexpr std::array<StoredEffect, 10> storedEffects{{
    {TitleEffect::ShopDiscount, u"ShopDiscount"},
    {TitleEffect::SellingBonus, u"SellingBonus"},
    {TitleEffect::Damage, u"SpecialDamage"},
    {TitleEffect::Speed, u"SpecialSpeed"},
    {TitleEffect::Dodge, u"SpecialSense"},
    {TitleEffect::Stamina, u"SpecialStamina"},
    {TitleEffect::ExtraEnergy, u"Extra Energy"},
    {TitleEffect::EnergyGain, u"Energy Gain"},
    {TitleEffect::Capture, u"SpecialSummon"},
    {TitleEffect::Spoils, u"StreakTitle"},
}};

} // namespace

TitleEffect titleEffect(const LevelData& record)
{
    // The comparison is exact, including case and spaces. An empty type matches no row and so
    // gives None.
    const auto found = std::ranges::find(storedEffects, QStringView(record.titleType), &StoredEffect::type);
    return found == storedEffects.end() ? TitleEffect::None : found->effect;
}

QStringList titleTypes()
{
    QStringList types;
    for (const StoredEffect& stored : storedEffects)
        types << stored.type.toString();
    return types;
}

} // namespace kinetra
