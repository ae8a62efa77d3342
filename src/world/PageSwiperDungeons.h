#pragma once

#include "shell/Controller.h"
#include "world/rules/DungeonDetail.h"

namespace kinetra {

/// The map's pages, one a rank. It starts on the highest that is open, and until one is, on a page for
/// Training.
class PageSwiperDungeons : public Controller {
    KINETRA_COMPONENT
    KINETRA_ROWS(pages)
    /// The ranks count from 1, and Training's page is 0.
    KINETRA_SHOWN(int, currentPage)
    KINETRA_SHOWN(int, firstPage)

public:
    PageSwiperDungeons(const Shell& shell, const Catalogue& catalogue, const DungeonDetailTable& details);

    Q_INVOKABLE void Left() { currentPage = std::max(currentPage - 1, *firstPage); }
    Q_INVOKABLE void Right() { currentPage = std::min(currentPage + 1, pages.count()); }

protected:
    void start() override;

private:
    Row pageOf(Rank rank) const;

    const Catalogue& m_catalogue;
    const DungeonDetailTable& m_details;
};

} // namespace kinetra
