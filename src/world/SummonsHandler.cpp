/*
 * Runs the summon screens: looking at a summon, putting it in a slot, and sending the party to a
 * dungeon. Equipping takes two steps: EquipItem notes the summon in CurrentlyEquipping, and
 * placeIn later puts it in a slot. A dungeon goes from OpenPartyDungeon through StartPartyDungeon
 * to the countdown in DungeonRunning, which offers the reward that CollectRewardPressed hands
 * over. The party's state lives in the player's record, so start can pick up a countdown that was
 * already under way.
 */
#include "world/SummonsHandler.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "world/rules/SummonParty.h"

namespace kinetra {
namespace {

Row rowOf(const Summon& summon)
{
    return {{"summonId", summon.id},
            {"summonName", summon.summonName},
            {"summonIcon", summon.summonIcon},
            {"summonRank", summon.summonRank}};
}

QString countdownText(qint64 seconds)
{
    // The parts are days, hours, minutes and seconds, without leading zeros: 93784 seconds give
    // 1:2:3:4.
    return QString("TIME REMAINING : %1:%2:%3:%4")
        .arg(seconds / 86400)
        .arg(seconds / 3600 % 24)
        .arg(seconds / 60 % 60)
        .arg(seconds % 60);
}

} // namespace

SummonsHandler::SummonsHandler(const Shell& shell, const SummonDatabase& summonDatabase)
    : Controller(shell), m_summonDatabase(summonDatabase)
{
}

void SummonsHandler::ViewSummonDesctiption(int ID)
{
    const Summon* summon = m_summonDatabase.GetItemReference(ID);
    if (!summon)
        return;
    // This id outlives the closing of the box, which is why EquipButton can close it first and
    // still know the summon.
    m_currentlyOpenID = ID;
    Name = "NAME: " + summon->summonName;
    RankText = "RANK: " + summon->summonRank;
    Description =
        summon->summonDescription + QString("\nSummon Damage Per Min : %1").arg(summon->DamagePerMinute);
    EnemyImage = summon->summonIcon;
    openRank = summon->summonRank;
    placeable = canPlace(record(), ID);
    DescriptionBox = true;
}

void SummonsHandler::EquipButton()
{
    CloseDescription();
    EquipItem(m_currentlyOpenID);
}

void SummonsHandler::OpenPartyDungeon()
{
    // SendToDungeon holds the answer from the last frame, so a call while the party can't go does
    // nothing.
    if (!SendToDungeon)
        return;
    // This comes before the text, which reads the rewards and the length from the record.
    partyGrade = prepareParty(record(), m_summonDatabase);
    Desc = QString("%1-Rank Dungeon\r\nAvailable Resources:\r\n- %2 Gold\r\n- %3 Gems\r\n- %4 XP\r\n\r\n"
                   "Summon Party Would Take %5 Minutes To Clear This Dungeon.")
               .arg(*partyGrade)
               .arg(record().SummonCoinsReward)
               .arg(record().SummonGemsReward)
               .arg(record().SummonXPReward)
               .arg(formatted(record().LengthOfDungeon));
    partyDungeon = true;
}

void SummonsHandler::StartPartyDungeon()
{
    if (!partyDungeon)
        return;
    ClosePartyDungeon();
    // The countdown begins only if the party really set out; otherwise the panel just closes.
    if (startParty(record(), m_summonDatabase, now()))
        DungeonRunning();
}

void SummonsHandler::CollectRewardPressed()
{
    // Without a reward to hand over, the button and the pop-up stay as they are.
    const auto reward = collectParty(record(), now());
    if (!reward)
        return;
    CollectReward = false;
    RewardText =
        QString("Your Summons Cleared The Dungeon!\r\nHeres What They Found:\n- %1 Coins\n- %2 Gems\n- %3 XP")
            .arg(reward->coins)
            .arg(reward->gems)
            .arg(reward->experience);
    rewardPopUp = true;
}

void SummonsHandler::start()
{
    // The party is trimmed first, so that the slots shown below already match it.
    trimParty(record());
    showSummons();
    if (record().IsInDungeon)
        DungeonRunning();
}

void SummonsHandler::frame()
{
    SendToDungeon = canSendParty(record(), m_summonDatabase);
}

void SummonsHandler::showSummons()
{
    // A summon that this version doesn't know stays in the record, unseen.
    const QList<int>& party = record().EquippedSummonID;
    QList<Row> owned;
    for (const int id : std::as_const(record().SummonIDs)) {
        if (const Summon* summon = m_summonDatabase.GetItemReference(id))
            owned.emplace_back(rowOf(*summon)).insert("summonEquipped", party.contains(id));
    }
    Summons.show(owned);

    QList<Row> places;
    for (int slot = 0; slot < std::ssize(slotIntelligence); ++slot) {
        // A slot past the end of the party gives id 0, and where no summon is found the row is
        // made from a default Summon, so each slot still gets a place.
        const Summon* summon = m_summonDatabase.GetItemReference(party.value(slot));
        // The reference is used before the next emplace_back, which could move the rows.
        Row& place = places.emplace_back(rowOf(summon ? *summon : Summon()));
        place.insert({{"locked", slot >= openSlots(record())}, {"intelligence", slotIntelligence[slot]}});
    }
    EquippedSummons.show(places);
}

void SummonsHandler::EquipItem(int itemsID)
{
    if (canPlace(record(), itemsID))
        CurrentlyEquipping = itemsID;
    else
        log::debug("Nuh uh");
}

void SummonsHandler::placeIn(int slot)
{
    // A refused placement keeps CurrentlyEquipping, so the player can try another slot.
    if (CurrentlyEquipping == 0 || !placeSummon(record(), CurrentlyEquipping, slot))
        return;
    goTo(SceneId::SummonsScene);
    CurrentlyEquipping = 0;
}

Routine SummonsHandler::DungeonRunning()
{
    // The loop ends when no seconds are left. If the time had run out before the scene started, it
    // is skipped and the reward is offered without a wait.
    while (const qint64 seconds = partySecondsLeft(record(), now())) {
        TimeRemaining = countdownText(seconds);
        // LengthOfDungeon is in minutes, hence the 60 to match the seconds left.
        partyProgress = 1 - progress(static_cast<double>(seconds), record().LengthOfDungeon * 60);
        co_await wait(1s);
    }
    TimeRemaining = QString();
    CollectReward = true;
}

} // namespace kinetra
