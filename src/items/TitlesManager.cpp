/*
 * Lists the player's titles and lets one be borne. Starting and picking both end in ShowTitles,
 * which rebuilds the rows and the equipped name from the record.
 */
#include "items/TitlesManager.h"

#include "items/rules/Titles.h"

namespace kinetra {

void TitlesManager::start()
{
    // Withdrawn titles must go before the rows are built, or they would still be listed.
    dropWithdrawnTitles(record(), catalogue().titleDatabase, CurrentTitleIDs);
    ShowTitles();
}

void TitlesManager::ShowTitles()
{
    QList<Row> rows;
    for (const int id : std::as_const(record().TitlesIDs)) {
        // An id that the catalogue lacks gets no row but stays in the record.
        if (const Title* title = catalogue().titleDatabase.GetItemReference(id)) {
            rows << Row{{"titleID", id},
                        {"titleName", title->TitleName + " - " + title->TitleDescription},
                        {"borne", title->TitleName == record().Title}};
        }
    }
    titles.show(rows);
    equipped = record().Title;
}

void TitlesManager::ViewTitle(int ID)
{
    const Title* title = catalogue().titleDatabase.GetItemReference(ID);
    if (!title || !equipTitle(record(), *title))
        return;
    ShowTitles();
    equipPopUp.fire();
}

} // namespace kinetra
