/*
 * Declares the rank assessment's controller, which owns three input fields and writes what they
 * parse straight into the record.
 */
#pragma once

#include "shell/Controller.h"
#include "training/plan/MaximumInput.h"

namespace kinetra {

/// The rank assessment.
class RankCalcManager : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, Money)
    KINETRA_SHOWN(int, price)
    KINETRA_SHOWN(bool, affordable)
    KINETRA_SHOWN(int, lastPush)
    KINETRA_SHOWN(int, lastSit)
    KINETRA_SHOWN(int, lastSquat)
    /// Whether the screen may be left without an assessment.
    KINETRA_SHOWN(bool, Return)
    KINETRA_SHOWN(bool, ResultsPopUp)
    KINETRA_SHOWN(QString, rank)
    KINETRA_CHILD(kinetra::MaximumInput, PushupCount)
    KINETRA_CHILD(kinetra::MaximumInput, SitupCount)
    KINETRA_CHILD(kinetra::MaximumInput, SquatCount)

public:
    explicit RankCalcManager(const Shell& shell);

    // Each reader overwrites the stored maximum as soon as a number is parsed, before any
    // assessment is paid for. Text that is not a number arrives as 0 and is stored as such.
    void ReadPushupInput(int maximum) { record().MaxPushups = maximum; }
    void ReadSitupsInput(int maximum) { record().MaxSitups = maximum; }
    void ReadSquatsInput(int maximum) { record().MaxSquats = maximum; }

    // Works on the maximums in the record, so the fields must have been read before.
    Q_INVOKABLE void CalculateRank();

protected:
    void start() override;
    void frame() override;
};

} // namespace kinetra
