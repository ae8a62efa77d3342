#include "training/rules/Rebirth.h"

#include "core/Numbers.h"

namespace kinetra {

void refreshRebirthBonus(LevelData& record, std::span<const RebirthTier> tiers)
{
    const auto tier = std::ranges::find(tiers, record.PlayerRace, &RebirthTier::race);
    record.RebirthXpBonus = tier == tiers.end() ? 0 : asFloat(tier->percentage) / 100;
}

} // namespace kinetra
