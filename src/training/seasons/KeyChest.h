/*
 * Declares the chest's controller, whose state covers two views: `EventChestView` for the chest
 * and its price, and `ChestOpening` for the reveal. Each has its own closing method, so closing
 * one leaves the other as it is.
 */
#pragma once

#include "shell/Controller.h"

namespace kinetra {

struct Catalogue;

/// October's chest, which is opened with keys.
class KeyChest : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, GateButton)
    KINETRA_SHOWN(QString, DaysLeft)
    KINETRA_SHOWN(bool, EventChestView)
    KINETRA_SHOWN(int, keys)
    KINETRA_SHOWN(int, price)
    KINETRA_SHOWN(double, keyProgress)
    KINETRA_SHOWN(bool, affordable)
    KINETRA_CUE(tooFewKeys)
    KINETRA_SHOWN(QString, closedPicture)
    KINETRA_SHOWN(QString, openPicture)
    KINETRA_SHOWN(QString, colour)

    KINETRA_SHOWN(bool, ChestOpening)
    KINETRA_SHOWN(bool, lidOpen)
    KINETRA_SHOWN(bool, CloseButton)
    KINETRA_SHOWN(QString, prizeName)
    KINETRA_SHOWN(QString, prizePicture)
    KINETRA_SHOWN(QString, prizeRank)

public:
    KeyChest(const Shell& shell, const Catalogue& catalogue);

    // Assigns the result either way, so a refused call also hides a view that was open.
    Q_INVOKABLE void DisplayHalloweenChest() { EventChestView = mayOpen() && GateButton; }
    Q_INVOKABLE void CloseHalloweenChest() { EventChestView = false; }
    // Starts the coroutine and drops its `Routine`, so the interface gets no result back.
    Q_INVOKABLE void OpenHalloweenChestButton() { OpenHalloweenChest(); }
    Q_INVOKABLE void CloseChestResults() { ChestOpening = false; }

protected:
    void start() override;
    void startAgain() override { start(); }
    void frame() override;

private:
    Routine OpenHalloweenChest();

    // Held by reference, so the catalogue must outlive the controller.
    const Catalogue& m_catalogue;
};

} // namespace kinetra
