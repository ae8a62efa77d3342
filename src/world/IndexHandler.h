#pragma once

#include "catalogue/Catalogue.h"
#include "shell/Controller.h"

namespace kinetra {

/// The enemy index: the eight ranks, or the enemies of one.
class IndexHandler : public Controller {
    KINETRA_COMPONENT
    KINETRA_ROWS(ranks)
    KINETRA_ROWS(viewList)
    /// Empty while the ranks are shown.
    KINETRA_SHOWN(QString, openRank)

public:
    IndexHandler(const Shell& shell, const Catalogue& catalogue) : Controller(shell), m_catalogue(catalogue)
    {
    }

    Q_INVOKABLE void ViewEnemies(const QString& text);
    Q_INVOKABLE void BackButton() { openRank = QString(); }

protected:
    void start() override;

private:
    const Catalogue& m_catalogue;
};

} // namespace kinetra
