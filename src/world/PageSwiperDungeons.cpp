/*
 * Builds one map page for each rank and works out where the swiper opens and how far left it goes.
 * Left and Right then move currentPage between firstPage and the number of pages.
 */
#include "world/PageSwiperDungeons.h"

#include "world/rules/DungeonEntry.h"

namespace kinetra {

PageSwiperDungeons::PageSwiperDungeons(const Shell& shell, const Catalogue& catalogue,
                                       const DungeonDetailTable& details)
    : Controller(shell), m_catalogue(catalogue), m_details(details)
{
}

void PageSwiperDungeons::start()
{
    pages.show(allRanks, [this](Rank rank) { return pageOf(rank); });
    // The count of open ranks is also the page of the highest one: at level 30 three are open, so
    // page 3.
    currentPage = ranksOpenAt(record().Level);
    // Page 0 can be reached only while no rank is open; afterwards the leftmost page is 1.
    firstPage = std::min(*currentPage, 1);
}

Row PageSwiperDungeons::pageOf(Rank rank) const
{
    const auto first = std::ranges::find(m_details, rankText(rank), &DungeonDetail::key);
    const Enemy& boss = *m_catalogue.enemyLists[rankLetters(rank) + "RankEnemies"].back();
    return {{"rank", rankText(rank)},
            {"backdrop", first == m_details.end() ? QString() : first->backdrop},
            {"openingLevel", openingLevel(rank)},
            {"locked", !isRankOpen(record(), rank)},
            {"bossFigure", boss.enemyFigure},
            {"bossColour", boss.colour}};
}

} // namespace kinetra
