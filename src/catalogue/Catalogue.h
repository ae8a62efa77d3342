#pragma once

#include "catalogue/Challenges.h"
#include "catalogue/ChestLook.h"
#include "catalogue/ContentReader.h"
#include "catalogue/Enemy.h"
#include "catalogue/EventTheme.h"
#include "catalogue/Gift.h"
#include "catalogue/Item.h"
#include "catalogue/Material.h"
#include "catalogue/Named.h"
#include "catalogue/PlayerSkill.h"
#include "catalogue/RebirthTier.h"
#include "catalogue/ShopItem.h"
#include "catalogue/Summon.h"
#include "catalogue/Title.h"
#include "record/WeightedRandom.h"

namespace kinetra {

using ItemList = std::vector<const Item*>;
using EnemyList = std::vector<const Enemy*>;

/// The game's data. In a loaded catalogue every reference holds, and no table or list is empty.
struct Catalogue {
    /// The error is the first mistake in the files.
    static Result<Catalogue, ContentMistake> load(const ContentFiles& files);

    /// The equipment that the daily shop may offer, in order of id.
    QList<int> shopEquipmentIds() const;
    /// The consumables that the daily shop may offer, in order of id.
    QList<int> shopConsumableIds() const;

    ItemDatabase itemDatabase;
    ShopDatabase consumableDatabase;
    TitleDatabase titleDatabase;
    SummonDatabase summonDatabase;
    RecordList<Enemy> enemies;
    RecordList<PlayerSkill> skills;
    RecordList<EventTheme> eventThemes;

    Named<WeightedRandomList> itemTables;
    Named<WeightedRandomConsumable> consumableTables;
    Named<WeightedRandomEnemy> enemyTables;
    Named<ItemList> itemLists;
    Named<EnemyList> enemyLists;
    Named<ChestLook> chests;

    std::vector<Material> materials; ///< By `indexOf(Rank)`.
    std::vector<RebirthTier> rebirthTiers;
    std::vector<SideChallenge> sideChallenges;
    std::vector<EventChallenge> eventChallenges; ///< By `EventChallengeIndex`.
    std::vector<Gift> gifts;
};

/// The catalogue of the content that is compiled in, loaded on first use. Any thread may read it.
const Catalogue& shippedCatalogue();

} // namespace kinetra
