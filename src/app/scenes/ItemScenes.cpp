/*
 * Lists the five scenes that deal with items, from the inventory to the titles, and fills each
 * from the catalogue. Where a change in one controller affects what another shows, a signal
 * connects them, so the order of creation is sources and listeners first, connections last.
 */
#include "app/SceneTable.h"
#include "app/Wiring.h"
#include "items/ChestHandler.h"
#include "items/CombiningManager.h"
#include "items/ForgingManager.h"
#include "items/InventoryManager.h"
#include "items/ItemsManager.h"
#include "items/ShopHandler.h"
#include "items/TitlesManager.h"
#include "training/quest/DateWatch.h"

namespace kinetra {

namespace {

void wireInventory(Wiring& scene)
{
    scene.addUnseen<DateWatch>();
    auto& inventory = scene.add<InventoryManager>("inventory", scene.catalogue);
    auto& items = scene.add<ItemsManager>("items", scene.catalogue);
    auto& chests = scene.add<ChestHandler>("chests", scene.catalogue);
    // An opened chest can change what is owned, so both lists are made again. Qt calls the slots
    // in the order of connection, so the inventory goes before the items.
    QObject::connect(&chests, &ChestHandler::opened, &inventory, &InventoryManager::ListItems);
    QObject::connect(&chests, &ChestHandler::opened, &items, &ItemsManager::ListUniqueItems);
}

void wireShop(Wiring& scene)
{
    auto& date = scene.addUnseen<DateWatch>();
    auto& shop = scene.add<ShopHandler>("shop", scene.catalogue);
    // The shop restocks when the date turns while the scene is open.
    QObject::connect(&date, &DateWatch::turned, &shop, &ShopHandler::restock);
}

void wireCombining(Wiring& scene)
{
    scene.add<CombiningManager>("combining", scene.catalogue);
}

void wireForging(Wiring& scene)
{
    scene.add<ForgingManager>("forge", scene.catalogue);
}

void wireTitles(Wiring& scene)
{
    // Collects the ids of all titles in the catalogue, in its order: titles 3, 7 and 5 give the
    // list 3, 7, 5. A title added to the catalogue is thus offered without a change here.
    QList<int> offered;
    for (const Title& title : scene.catalogue.titleDatabase.titles)
        offered << title.id;
    // The list is a local of this function and is passed as an lvalue.
    scene.add<TitlesManager>("manager", scene.catalogue, offered);
}

} // namespace

SceneTable itemScenes()
{
    return {
        sceneEntry(SceneId::InventoryScene, "Items", wireInventory),
        sceneEntry(SceneId::ShopScene, "Items", wireShop),
        sceneEntry(SceneId::CombiningScene, "Items", wireCombining),
        sceneEntry(SceneId::ForgingScene, "Items", wireForging),
        sceneEntry(SceneId::TitlesScene, "Items", wireTitles),
    };
}

} // namespace kinetra
