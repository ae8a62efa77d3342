#include "balance/Simulation.h"

#include "catalogue/Bonuses.h"
#include "fight/rules/DungeonRun.h"
#include "training/rules/Experience.h"
#include "world/rules/DungeonEntry.h"

namespace kinetra::balance {
namespace {

void wearMiddlingGear(LevelData& hero, Rank rank, const ItemDatabase& items)
{
    for (const QString& slot : equipmentSlots()) {
        ItemList pieces;
        for (const Item& item : items.items) {
            if (item.EquipmentType == slot && parseRank(item.Rank) == rank)
                pieces.push_back(&item);
        }
        std::ranges::stable_sort(pieces, {}, &Item::value);
        hero.EquippedItemsIDs << pieces.at(pieces.size() / 2)->id;
    }
}

void doSet(DungeonRun& run)
{
    run.SelectMove(1);
    while (run.set().Count < run.set().RequiredCount)
        run.AddCount();
    run.advance({});
    if (auto play = run.beginPlay()) {
        auto& exchange = std::get<Exchange>(*play);
        exchange.firstStrike();
        exchange.secondStrike();
        run.endPlay();
    }
}

} // namespace

LevelData typicalHero(int level, const Catalogue& catalogue)
{
    LevelData hero;
    // The home screen does this before any dungeon can be reached.
    hero.DodgeChanceBonus = 0;
    if (level == 1)
        return hero;

    while (hero.Level < level)
        grantExperience(hero, hero.LevelXP);
    constexpr std::array others{&LevelData::Agility, &LevelData::Stamina, &LevelData::Sense,
                                &LevelData::Intelligence};
    for (std::size_t point = 0; hero.Points > 0; ++point)
        spendPoint(hero, point % 2 == 0 ? &LevelData::Strength : others[point / 2 % others.size()]);

    // No rank above S has gear for every slot.
    if (const int open = ranksOpenAt(level); open >= 2)
        wearMiddlingGear(hero, std::min(allRanks[open - 2], Rank::S), catalogue.itemDatabase);
    AssignValues(hero, catalogue.itemDatabase);

    hero.currentHealth = hero.maxHealth;
    // As the start screen sets it for a returning player.
    hero.currentMana = hero.maxMana = level * 150 + 500;
    return hero;
}

int intendedLevel(const Dungeon& dungeon)
{
    if (dungeon.name == u"Training")
        return 1;
    if (const auto rank = parseRank(dungeon.name.section(' ', 0, 0)))
        return openingLevel(*rank);
    if (dungeon.name.endsWith(u"-Rank"))
        return trialLevel(dungeon.name);
    return openingLevel(dungeon.name == u"Endless" ? Rank::SS : Rank::SSS);
}

Tally play(const Dungeon& dungeon, const LevelData& hero, const Catalogue& catalogue, int runs)
{
    SeededRandom random(1);
    Tally tally{.runs = runs};
    for (int played = 0; played < runs; ++played) {
        LevelData record = hero;
        DungeonRun run(record, catalogue, random, [&record](int amount) { grantExperience(record, amount); });
        run.setUp(dungeon);

        int sets = 0;
        for (; run.isUndecided(); ++sets) {
            run.StartDungeon();
            doSet(run);
        }
        run.attemptCapture();
        run.Finish();
        if (run.state() == DungeonRunState::Finished) {
            ++tally.wins;
            tally.sets += sets;
        }
    }
    return tally;
}

} // namespace kinetra::balance
