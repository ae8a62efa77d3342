/*
 * Holds what the summon screens show and the calls by which the player works them. The description
 * box leads to equipping, where a chosen summon waits until a slot takes it or the player cancels.
 * The party panel leads to the countdown, and that to the reward pop-up. SendToDungeon is
 * refreshed in frame, while most of the rest changes only when something is pressed.
 */
#pragma once

#include "catalogue/Summon.h"
#include "shell/Controller.h"

namespace kinetra {

/// The captured summons, the party's slots, and the dungeon that the party clears in real time.
class SummonsHandler : public Controller {
    KINETRA_COMPONENT
    KINETRA_ROWS(Summons)
    KINETRA_ROWS(EquippedSummons)

    KINETRA_SHOWN(bool, DescriptionBox)
    KINETRA_SHOWN(QString, Name)
    KINETRA_SHOWN(QString, RankText)
    KINETRA_SHOWN(QString, Description)
    KINETRA_SHOWN(QString, EnemyImage)
    KINETRA_SHOWN(QString, openRank)
    KINETRA_SHOWN(bool, placeable)
    /// The summon that waits for a slot, or 0.
    KINETRA_SHOWN(int, CurrentlyEquipping)

    KINETRA_SHOWN(bool, SendToDungeon)
    KINETRA_SHOWN(bool, partyDungeon)
    KINETRA_SHOWN(QString, partyGrade)
    KINETRA_SHOWN(QString, Desc)
    /// Empty unless the party is out.
    KINETRA_SHOWN(QString, TimeRemaining)
    KINETRA_SHOWN(double, partyProgress)
    KINETRA_SHOWN(bool, CollectReward)
    KINETRA_SHOWN(bool, rewardPopUp)
    KINETRA_SHOWN(QString, RewardText)

public:
    // The database is kept by reference and must outlive the handler.
    SummonsHandler(const Shell& shell, const SummonDatabase& summonDatabase);

    Q_INVOKABLE void ViewSummonDesctiption(int ID);
    Q_INVOKABLE void CloseDescription() { DescriptionBox = false; }
    Q_INVOKABLE void EquipButton();
    Q_INVOKABLE void CancelEquipping() { CurrentlyEquipping = 0; }
    // Slots count from 0 in the code, so the first is slot 0.
    Q_INVOKABLE void placeInFirst() { placeIn(0); }
    Q_INVOKABLE void placeInSecond() { placeIn(1); }
    Q_INVOKABLE void placeInThird() { placeIn(2); }

    Q_INVOKABLE void OpenPartyDungeon();
    // StartPartyDungeon calls this too, before it tries to send the party.
    Q_INVOKABLE void ClosePartyDungeon() { partyDungeon = false; }
    Q_INVOKABLE void StartPartyDungeon();
    Q_INVOKABLE void CollectRewardPressed();
    Q_INVOKABLE void CloseRewardPopUp() { rewardPopUp = false; }

protected:
    void start() override;
    void frame() override;

private:
    void showSummons();
    void EquipItem(int itemsID);
    void placeIn(int slot);
    Routine DungeonRunning();

    const SummonDatabase& m_summonDatabase;
    // The summon last viewed, which EquipButton equips; it is not reset when the box closes.
    int m_currentlyOpenID = 0;
};

} // namespace kinetra
