#pragma once

#include "items/ItemsController.h"

namespace kinetra {

/// The screen where the player picks which title to bear.
class TitlesManager : public ItemsController {
    KINETRA_COMPONENT
    KINETRA_ROWS(titles)
    KINETRA_SHOWN(QString, equipped)
    KINETRA_CUE(equipPopUp)
    KINETRA_SHOWN(bool, infoPopUp)

public:
    /// `offered` are the titles that the game has not withdrawn.
    TitlesManager(const Shell& shell, const Catalogue& catalogue, QList<int> offered)
        : ItemsController(shell, catalogue), CurrentTitleIDs(std::move(offered))
    {
    }

    Q_INVOKABLE void ViewTitle(int ID);
    Q_INVOKABLE void openInfo() { infoPopUp = true; }
    Q_INVOKABLE void closeInfo() { infoPopUp = false; }

protected:
    void start() override;

private:
    void ShowTitles();

    QList<int> CurrentTitleIDs;
};

} // namespace kinetra
