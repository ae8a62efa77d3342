/*
 * Drives the dungeon map, from opening the details to paying and changing the scene. OpenDetails
 * has choose store the key and price that EnterDungeon later pays with, for a listed dungeon and
 * the event alike. frame copies the record into the shown values. m_entered closes both ways in
 * once an entry has succeeded.
 */
#include "world/DungeonWebManager.h"

#include "world/rules/DungeonEntry.h"
#include "world/rules/Energy.h"
#include "world/rules/OnlineEvent.h"

namespace kinetra {
namespace {

// Handed to enterDungeon as the event's key, and compared in EnterDungeon to pick the scene.
constexpr const char* eventKey = "EVENT DUNGEON";

constexpr const char* eventRules =
    "Event Realms Are A More Structured Version Of The Dungeons. An Event Will Take You 10-15 Minutes To "
    "Complete. You Will Be Granted A Score Based On Your Performance. Bonus Score Can Be Earned By Beating "
    "More Enemies\nITEMS AND SKILLS ARE UNAVAILABLE IN THIS GAMEMODE";

QString entryRefusalText(EntryRefusal refusal)
{
    switch (refusal) {
    case EntryRefusal::NoEnergy: return "Not Enough Energy";
    case EntryRefusal::TooFewCoins: return "Not Enough Money";
    case EntryRefusal::LevelTooLow: return "Level Too Low";
    case EntryRefusal::EnteredToday: return "Already Entered Today";
    }
    return {};
}

} // namespace

DungeonWebManager::DungeonWebManager(const Shell& shell, const Catalogue& catalogue,
                                     const DungeonDetailTable& details)
    : Controller(shell), eventClient(shell, catalogue), m_catalogue(catalogue), m_details(details)
{
}

void DungeonWebManager::OpenDetails(const QString& ChosenDungeon)
{
    if (m_entered)
        return;
    // Tested before the table is searched, since the event's details are put together from the
    // record.
    if (ChosenDungeon == u"Event") {
        openEvent();
        return;
    }
    const auto detail = std::ranges::find(m_details, ChosenDungeon, &DungeonDetail::name);
    if (detail == m_details.end())
        return;

    choose(*detail);
    // subspan checks nothing: the list that topDrops points to must hold at least firstDrop +
    // topDropCount items.
    const std::span drops(m_catalogue.itemLists[detail->topDrops]);
    DungeonTopDrops.show(drops.subspan(detail->firstDrop, topDropCount), [](const Item* item) {
        return Row{{"itemName", item->itemName}, {"itemIcon", item->icon}, {"itemRank", item->Rank}};
    });
    DetailsPopUp = true;
}

void DungeonWebManager::EnterDungeon()
{
    // Without opened details there is no key or price to enter with.
    if (m_entered || m_openDungeon.isEmpty())
        return;
    // Comes before the entry check, so that energy regained up to this moment counts.
    regainEnergy(record(), now());
    if (const auto entry = enterDungeon(record(), m_openDungeon, m_dungeonPrice, now()); !entry) {
        NotEnough(entryRefusalText(entry.error()));
        return;
    }
    // Set only after a successful entry, so a refused player can try again.
    m_entered = true;
    goTo(m_openDungeon == eventKey ? SceneId::EventRealmScene : SceneId::DungeonFightScene);
}

void DungeonWebManager::EnterEliteDungeons(const QString& DungeonType)
{
    regainEnergy(record(), now());
    // m_entered is tested first, so a second press never reaches enterTrial.
    if (m_entered || !enterTrial(record(), DungeonType, now()))
        return;
    // Must be set before the delayed scene change, during which the buttons can still be pressed.
    m_entered = true;
    AdvancedEliteProcess();
}

void DungeonWebManager::start()
{
    trials.show(QStringList{"EX-Rank", "Ω-Rank"}, [this](const QString& trial) {
        return Row{
            {"trial", trial}, {"openingLevel", trialLevel(trial)}, {"locked", !isTrialOpen(record(), trial)}};
    });
}

void DungeonWebManager::frame()
{
    regainEnergy(record(), now());
    // Runs before the list is copied, so that a new day's specials show in the same frame.
    refillSpecials(record(), today());
    SpecialDungeons = record().AvailableDungeons;
    EnergyText = energyText(record());
    EnergySlider = record().Energy;
    MaxEnergy = maxEnergy(record());
    Coins = QString("Coins : %1").arg(record().Money);
    // Paying may leave too little for a second entry; m_entered keeps the shown state from
    // flipping while the scene changes.
    affordable = m_entered || canAffordEntry(record(), m_dungeonPrice);
}

void DungeonWebManager::choose(const DungeonDetail& detail)
{
    // The key is what gets entered; the name is what the record and the pop-up carry.
    m_openDungeon = detail.key;
    m_dungeonPrice = detail.price;
    record().DungeonChosen = detail.name;
    PopUpImage = detail.backdrop;
    PopUpTitle = detail.name;
    PopUpDescription = detail.description;
    // Hiding the price changes only the text: m_dungeonPrice still holds it for EnterDungeon.
    PopUpPrice = detail.showsPrice ? QString("Enter - %1").arg(detail.price) : "Enter";
    priced = detail.showsPrice;
}

void DungeonWebManager::openEvent()
{
    const OnlineEvent event = currentEvent(record(), m_catalogue);
    // Must precede the use of event.theme, which is null for an unknown theme.
    if (!event.isPlayable()) {
        NotEnough("This event needs a newer version of the game");
        return;
    }
    choose({.name = "Event",
            .key = eventKey,
            .backdrop = event.theme->backdrop,
            .price = eventPrice,
            .showsPrice = true,
            .description = "Current Event : " + event.EventThemeType() + '\n' + event.ExerciseType() + ".\n" +
                           eventRules});
    EventPopUp = true;
}

void DungeonWebManager::NotEnough(const QString& text)
{
    // The text is set before the cue fires, so that whatever reacts to it finds the new reason.
    refusalText = text;
    NotEnoughMoney.fire();
}

Routine DungeonWebManager::AdvancedEliteProcess()
{
    co_await wait(100ms);
    goTo(SceneId::DungeonFightScene);
}

} // namespace kinetra
