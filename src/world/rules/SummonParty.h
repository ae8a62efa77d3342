#pragma once

#include "catalogue/Summon.h"
#include "record/LevelData.h"

#include <QDateTime>

namespace kinetra {

/// The Intelligence at which each slot of the party opens.
inline constexpr std::array slotIntelligence{0, 10, 20};

int openSlots(const LevelData& record);

/// Takes the summons out of slots that are no longer open.
void trimParty(LevelData& record);

/// False for a summon that is placed already, and for all while the party is out.
bool canPlace(const LevelData& record, int summonId);

/// Replaces the summon in the slot, counted from 0. If that is empty, takes the first slot that is. False,
/// and nothing changes, for a slot that is locked or a summon that can't be placed.
bool placeSummon(LevelData& record, int summonId, int slot);

/// The damage a minute of the placed summons together.
int partyStrength(const LevelData& record, const SummonDatabase& summons);

/// Writes the rewards and the length of a party at the hero's level into the record, and returns its grade.
QString prepareParty(LevelData& record, const SummonDatabase& summons);

/// Whether the party is at home, and has a summon in it that can fight.
bool canSendParty(const LevelData& record, const SummonDatabase& summons);

/// False, and nothing changes, when the party can't be sent.
bool startParty(LevelData& record, const SummonDatabase& summons, const QDateTime& now);

/// 0 once the party is back. One whose start can't be read is back.
qint64 partySecondsLeft(const LevelData& record, const QDateTime& now);

struct PartyReward {
    int coins = 0;
    int gems = 0;
    int experience = 0;
};

/// Ends a party that is back and pays its reward.
std::optional<PartyReward> collectParty(LevelData& record, const QDateTime& now);

} // namespace kinetra
