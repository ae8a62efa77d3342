#pragma once

#include "engine/Routine.h"
#include "engine/Shown.h"

namespace kinetra {

class HouseAdverts;

/// What the window shows of the game's own adverts.
class AdvertScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game has one advert screen.")
    KINETRA_SHOWN(bool, showing)
    KINETRA_SHOWN(int, secondsLeft)
    KINETRA_SHOWN(double, progress)

public:
    explicit AdvertScreen(HouseAdverts& adverts) : m_adverts(adverts) {}

    /// Gives the time to the advert, if one is showing, and says whether one was.
    bool advance(GameTime elapsed);

    Q_INVOKABLE void SkipAd();

private:
    void refresh();

    HouseAdverts& m_adverts;
};

} // namespace kinetra
