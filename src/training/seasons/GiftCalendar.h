#pragma once

#include "shell/Controller.h"

namespace kinetra {

struct Catalogue;

/// The twelve gifts from 25 December to 5 January.
class GiftCalendar : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, ChristmasEventButton)
    KINETRA_SHOWN(bool, anyClaimable)
    KINETRA_SHOWN(bool, ChristmasEventPanel)
    KINETRA_ROWS(ChristmasRewardsHolder)
    KINETRA_CUE(TimeTillChristmasEventPanel)
    KINETRA_SHOWN(QString, TimeTillChristmasEventText)
    KINETRA_CUE(giftClaimed)
    KINETRA_SHOWN(QString, claimedText)

public:
    GiftCalendar(const Shell& shell, const Catalogue& catalogue);

    Q_INVOKABLE void OpenChristmasEvent();
    Q_INVOKABLE void CloseChristmasEvent() { ChristmasEventPanel = false; }
    Q_INVOKABLE void ClaimChristmasReward(int chosen);

protected:
    void start() override;
    void startAgain() override { start(); }
    void frame() override;

private:
    void drawTiles();
    Row giftRow(int index) const;

    const Catalogue& m_catalogue;
    /// The day that the tiles were drawn for. What they offer holds until they are drawn again.
    QDate m_day;
};

} // namespace kinetra
