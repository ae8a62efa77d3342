#pragma once

#include "save/Controller.h"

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

public:
    using Controller::Controller;

    /// A text that is no 32-bit integer counts as 0.
    Q_INVOKABLE void ReadPushupInput(const QString& typed) { record().MaxPushups = typed.toInt(); }
    Q_INVOKABLE void ReadSitupsInput(const QString& typed) { record().MaxSitups = typed.toInt(); }
    Q_INVOKABLE void ReadSquatsInput(const QString& typed) { record().MaxSquats = typed.toInt(); }

    Q_INVOKABLE void CalculateRank();

protected:
    void start() override;
    void frame() override;
};

} // namespace kinetra
