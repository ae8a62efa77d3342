/*
 * Builds heroes of a given level and plays them through dungeons and event realms by the game's
 * own rules, adding up what they win. typicalHero makes the hero and withHelp adds skills and
 * potions to a copy. play and visitRealms also work on copies, so one hero can serve many calls,
 * and each seeds its own generator with 1, so every call meets the same dice. Dungeons are matched
 * to levels through intendedLevel, which goes by their names.
 */
#include "balance/Simulation.h"

#include "catalogue/Bonuses.h"
#include "catalogue/Possessions.h"
#include "fight/rules/DungeonRun.h"
#include "training/rules/Experience.h"
#include "world/rules/DungeonEntry.h"
#include "world/rules/EventRun.h"
#include "world/rules/SkillNodes.h"

namespace kinetra::balance {
namespace {

// Every slot needs at least one piece of this rank, because the middle one is fetched without
// asking whether any was found.
void wearMiddlingGear(LevelData& hero, Rank rank, const ItemDatabase& items)
{
    for (const QString& slot : equipmentSlots()) {
        ItemList pieces;
        for (const Item& item : items.items) {
            if (item.EquipmentType == slot && parseRank(item.Rank) == rank)
                pieces.push_back(&item);
        }
        // Ordered by value, the piece at half the count is taken: the second of three, or the
        // third of four. Pieces of equal value keep the order of the database, so the choice is
        // the same each time.
        std::ranges::stable_sort(pieces, {}, &Item::value);
        hero.EquippedItemsIDs << pieces.at(pieces.size() / 2)->id;
    }
}

/// The strongest potion of that rank or a lower one.
const ShopItem& potion(QStringView specifics, Rank rank, const Catalogue& catalogue)
{
    // At least one potion must fit, since the result is dereferenced at the end. Among equal
    // values the first in the shop list stays, because only a greater value replaces it.
    const ShopItem* best = nullptr;
    for (const ShopItem& item : catalogue.consumableDatabase.Shopitems) {
        const bool fits =
            item.ItemType == u"Consumable" && item.specifics == specifics && parseRank(item.Rank) <= rank;
        if (fits && (!best || item.Value > best->Value))
            best = &item;
    }
    return *best;
}

/// Drinks only when the next set could be the last.
void drinkIfNeeded(DungeonRun& run, const LevelData& hero, const Catalogue& catalogue)
{
    // Goes through a copy of the ids, so that the loop holds even if using an item changes the
    // hero's own list.
    for (const int id : QList(hero.ConsumableItemsIDs)) {
        const bool heals = catalogue.consumableDatabase.GetItemReference(id)->specifics == u"Health";
        // Evaluated afresh before each drink. The hero passed in must therefore be the very record
        // that the run works on, or the figures would not move.
        const auto isLow = [&] {
            return heals ? hero.currentHealth <= run.encounter().enemyDamage
                         : hero.currentMana <= setCost(hero, run.dungeon().RequiredStamina);
        };
        while (isLow() && run.UseItem(id)) {
        }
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

LevelData typicalHero(int level, const Catalogue& catalogue, Build build)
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
    const int round = build == Build::AllStrength ? 1 : build == Build::HalfStrength ? 2 : 5;
    // Every point whose index divides by round goes to Strength, and the others take turns through
    // the list. With a round of 2, points 0, 2 and 4 raise Strength, 1 raises Agility and 3
    // Stamina. With 1 the others get nothing, and with 5 each attribute gets one point in five.
    for (std::size_t point = 0, spread = 0; hero.Points > 0; ++point)
        spendPoint(hero, point % round == 0 ? &LevelData::Strength : others[spread++ % others.size()]);

    // No rank above S has gear for every slot.
    if (const int open = ranksOpenAt(level); open >= 2)
        wearMiddlingGear(hero, std::min(allRanks[open - 2], Rank::S), catalogue.itemDatabase);
    AssignValues(hero, catalogue.itemDatabase);

    hero.currentHealth = hero.maxHealth;
    // As the start screen sets it for a returning player.
    hero.currentMana = hero.maxMana = level * 150 + 500;
    return hero;
}

LevelData withHelp(LevelData hero, const Catalogue& catalogue)
{
    // The root and the first tier; then the deeper passive nodes, each after the node that reveals it.
    for (const int node : {0, 1, 3, 2, 4, 8, 8, 8, 6, 11, 11, 11, 9, 9, 9, 14, 14, 14}) {
        // The first purchase that fails ends the shopping, so the order of the list is also the
        // order of priority. A number that is repeated buys the same node again.
        if (!buySkill(hero, shippedSkillNodes()[node]))
            break;
    }

    // Falls back to the first rank when none is open, where the index would otherwise be -1.
    const Rank rank = allRanks[std::max(ranksOpenAt(hero.Level) - 1, 0)];
    for (int count = 0; count < 3; ++count)
        giveConsumable(hero, potion(u"Health", rank, catalogue).id);
    giveConsumable(hero, potion(u"Stamina", rank, catalogue).id);
    return hero;
}

int intendedLevel(const Dungeon& dungeon)
{
    if (dungeon.name == u"Training")
        return 1;
    // The first word decides, so "SSS-Rank Dungeon - Legs" is judged by "SSS-Rank". A name that
    // ends in "-Rank" gets to the trial case below only if its first word did not parse as a rank.
    if (const auto rank = parseRank(dungeon.name.section(' ', 0, 0)))
        return openingLevel(*rank);
    if (dungeon.name.endsWith(u"-Rank"))
        return trialLevel(dungeon.name);
    return openingLevel(dungeon.name == u"Endless" ? Rank::SS : Rank::SSS);
}

int twoRanksEarlier(int level)
{
    // With five ranks open the highest has index 4, and 5 - 3 = 2 is two below it. With fewer than
    // three open the answer is level 1.
    const int earlier = ranksOpenAt(level) - 3;
    return earlier < 0 ? 1 : openingLevel(allRanks[earlier]);
}

const Dungeon& dungeonOfLevel(int level)
{
    const Dungeon* latest = &shippedDungeons().front();
    for (const Dungeon& dungeon : shippedDungeons()) {
        // Only a strictly higher level replaces the choice, so of several dungeons meant for the
        // same level the first one listed is returned.
        if (intendedLevel(dungeon) <= level && intendedLevel(dungeon) > intendedLevel(*latest))
            latest = &dungeon;
    }
    return *latest;
}

Tally play(const Dungeon& dungeon, const LevelData& hero, const Catalogue& catalogue, int runs, Runs kind)
{
    SeededRandom random(1);
    Tally tally{.runs = runs};
    // Counts only runs of the wanted kind. Whether a dungeon is corrupt shows only after setUp, so
    // the others are dropped there and then, though their dice are spent. The dungeon must be able
    // to turn out as that kind for the loop to end.
    for (int played = 0; played < runs;) {
        // Each run starts from a fresh copy, so wounds, used potions and rewards do not carry over
        // to the next.
        LevelData record = hero;
        DungeonRun run(record, catalogue, random);
        run.setUp(dungeon);
        if (run.isDungeonCorrupt() != (kind == Runs::Corrupt))
            continue;
        ++played;

        int sets = 0;
        for (; run.isUndecided(); ++sets) {
            run.StartDungeon();
            drinkIfNeeded(run, record, catalogue);
            doSet(run);
        }
        run.attemptCapture();
        run.Finish();
        // Sets and rewards are added for won runs only, because perWin divides them by the wins.
        if (run.state() == DungeonRunState::Finished) {
            ++tally.wins;
            tally.sets += sets;
            tally.coins += run.spoils().CurrentCoinsReward;
            tally.gems += run.spoils().CurrentGemsReward;
            tally.experience += run.spoils().CurrentXPReward;
        }
    }
    return tally;
}

Tally visitRealms(const LevelData& hero, const Catalogue& catalogue, bool isBoss, int reps, int visits)
{
    SeededRandom random(1);
    Tally tally;
    LevelData visitor = hero;
    visitor.IsBoss = isBoss;
    visitor.ExerciseTypeID = 1;
    for (const EventTheme& theme : catalogue.eventThemes) {
        visitor.EventThemeID = theme.id;
        for (int visit = 0; visit < visits; ++visit) {
            EventRun run(currentEvent(visitor, catalogue), catalogue, random);
            for (int set = 0; set < eventSets; ++set)
                run.strike(reps, eventDamage(visitor, reps), random);
            // Each visit counts as a win, so perWin yields the average per visit. The number of
            // runs ends up as the themes times the visits.
            tally.wins = ++tally.runs;
            tally.coins += run.totals().OverallCoins;
            tally.gems += run.totals().OverallGems;
            tally.experience += run.totals().OverallXP;
        }
    }
    return tally;
}

} // namespace kinetra::balance
