#pragma once

#include "items/ItemsController.h"
#include "items/rules/Chests.h"

namespace kinetra {

/// The reveal of a chest. What it shows is in the record already, so leaving early loses nothing.
class ChestOpening : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_SHOWN(bool, showing)
    KINETRA_SHOWN(QVariantMap, chest)
    KINETRA_SHOWN(bool, lidOpen)
    KINETRA_ROWS(ItemsGained)
    KINETRA_SHOWN(int, prizesShown)
    KINETRA_SHOWN(bool, finished)

public:
    /// The waits before the lid opens, before each of three prizes, and before the close button.
    struct Pace {
        GameTime lid;
        std::array<GameTime, 3> prizes;
        GameTime button;
    };

    using ItemsController::ItemsController;

    void reveal(const ChestKind& kind, const ChestContents& contents, const Pace& pace);
    Routine reveal(Row look, QList<Row> items, Pace pace);

    /// Does nothing until the reveal is over.
    void close() { showing = showing && !finished; }
};

} // namespace kinetra
