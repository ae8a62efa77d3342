/*
 * Declares the home screen's controller, which owns the quest, season and rebirth controllers as
 * children and shows a few values of its own. The screen calls the invokable methods to open and
 * close panels, and they answer by setting the shown flags. Work that needs the server runs in a
 * Routine, so its result reaches the badge later.
 */
#pragma once

#include "training/hero/RebirthRite.h"
#include "training/quest/FailureCountdown.h"
#include "training/quest/HardeningChoice.h"
#include "training/quest/SideChallengeBoard.h"
#include "training/seasons/EventChallengeBoard.h"
#include "training/seasons/GiftCalendar.h"
#include "training/seasons/KeyChest.h"

namespace kinetra {

/// The controller of the home screen. It starts its children in order, and itself keeps the small things: the
/// stats panel, the partner's popups and the friend-request badge.
class StatusManager : public Controller {
    KINETRA_COMPONENT
    KINETRA_CHILD(kinetra::FailureCountdown, failure)
    KINETRA_CHILD(kinetra::HardeningChoice, hardening)
    KINETRA_CHILD(kinetra::SideChallengeBoard, sideChallenges)
    KINETRA_CHILD(kinetra::EventChallengeBoard, eventChallenges)
    KINETRA_CHILD(kinetra::KeyChest, keyChest)
    KINETRA_CHILD(kinetra::GiftCalendar, gifts)
    KINETRA_CHILD(kinetra::RebirthRite, rebirth)

    KINETRA_SHOWN(QString, RebirthDisplayText)
    KINETRA_SHOWN(bool, FreindRequests)
    KINETRA_SHOWN(bool, DetailedStats)
    KINETRA_SHOWN(QStringList, StatsDetails)
    KINETRA_SHOWN(bool, ZiruPopUp1)
    KINETRA_SHOWN(bool, ZiruPopUp2)

public:
    StatusManager(const Shell& shell, const Catalogue& catalogue);

    Q_INVOKABLE void OpenStats();
    Q_INVOKABLE void CloseStats() { DetailedStats = false; }

    Q_INVOKABLE void ViewZiru();
    // Any number other than 1 closes the second popup.
    Q_INVOKABLE void CloseZiru(int num) { (num == 1 ? ZiruPopUp1 : ZiruPopUp2) = false; }

protected:
    void start() override;
    // Coming back repeats the whole start, including the draw for the popup and the request for
    // the badge.
    void startAgain() override { start(); }
    void frame() override;

private:
    void offerPartner();
    Routine ViewFreindRequests();

    // Only a reference, so the catalogue must outlive this controller.
    const Catalogue& m_catalogue;
};

} // namespace kinetra
