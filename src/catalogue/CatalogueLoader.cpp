/*
 * Reads the content files into a catalogue and checks them on the way. Each reader parses one or
 * two files, notes a mistake through `require` and stores the records in the shared member
 * catalogue, where later readers look up what their own files refer to. Plain records therefore
 * come before the tables and lists that point to them, and those before the event themes that name
 * them. A catalogue leaves the loader only if no mistake was noted.
 */
#include "catalogue/Bonuses.h"
#include "catalogue/Catalogue.h"
#include "record/EventCounters.h"

#include "record/TitleEffect.h"

namespace kinetra {
namespace {

constexpr int skillCount = 12;
constexpr int rebirthTierCount = 20;
// A minimum for the length of the list, whereas the other counts here must be met exactly.
constexpr int sideChallengesADay = 4;
constexpr int giftCount = 12;

/// A line of a weighted table: each of the ids has this weight.
struct WeightGroup {
    float weight = 0;
    QList<int> ids;

    KINETRA_FIELDS(weight, ids)
};

// Serves for one load: the catalogue is filled by the readers and then moved out.
class Loader : ContentReader {
public:
    using ContentReader::ContentReader;

    // The && allows the call on a temporary only, since it leaves the member catalogue
    // empty-handed.
    Result<Catalogue, ContentMistake> load() &&
    {
        // A file may refer only to the files before it.
        readEquipment();
        readConsumables();
        readTitles();
        readEnemies();
        readSummons();
        readSkills();
        readTables("item-tables.json", m_catalogue.itemDatabase.items, m_catalogue.itemTables);
        readTables("consumable-tables.json", m_catalogue.consumableDatabase.Shopitems,
                   m_catalogue.consumableTables);
        readTables("enemy-tables.json", m_catalogue.enemies, m_catalogue.enemyTables);
        readLists("item-lists.json", m_catalogue.itemDatabase.items, m_catalogue.itemLists);
        readLists("enemy-lists.json", m_catalogue.enemies, m_catalogue.enemyLists);
        // Needs the enemy tables and enemy lists, which a theme refers to by name.
        readEventThemes();
        readLooks();
        readRebirthTiers();
        readChallenges();
        readGifts();

        // One check serves all readers. Until here the catalogue may hold records that broke a
        // rule, or null pointers from ids that were not found; returning the mistake instead keeps
        // them from the rest of the game.
        if (mistake())
            return *mistake();
        // Moved and not copied, because the tables and lists point to records that the catalogue
        // itself holds.
        return std::move(m_catalogue);
    }

private:
    void readEquipment()
    {
        // Relies on the order of `equipmentSlots`: the four armour slots must stay at its front.
        const QStringList armourSlots = equipmentSlots().first(4);
        records<Item>("items.json", [&](const Item& item) {
            add(m_catalogue.itemDatabase.items, item.id, item);
            require(item.value > 0, "the value must be above 0");
            requireRank(item.Rank);
            // Some ids are tied to a rank, and the item's own rank must then agree. An id for
            // which no rank comes back may have any valid rank.
            if (const auto rank = rankOfItemId(item.id))
                require(parseRank(item.Rank) == rank, "this id belongs to %1", rankText(*rank));
            requireOneOf(equipmentSlots(), item.EquipmentType);
            // The four armour slots share the group "Equipment"; for any other slot the group
            // repeats the slot's name.
            const QString group = armourSlots.contains(item.EquipmentType) ? "Equipment" : item.EquipmentType;
            require(item.EquipmentOrWeapon == group, "EquipmentOrWeapon must be \"%1\"", group);
            // `AssignValues` skips a kind it does not know, so a misspelt bonus would silently do
            // nothing in the game. It is caught here instead; "None" marks a bonus that is not
            // there.
            for (const QString& kind : {item.itemBonusType1, item.itemBonusType2})
                require(kind == u"None" || findBonusKind(kind), "\"%1\" is no kind of bonus", kind);
        });
    }

    void readConsumables()
    {
        // Type and specifics are checked as a pair: "Buff/Health" passes, but "Buff/Rescue" does
        // not, although both words occur in the list. The spellings must match the content files
        // letter for letter.
        const QStringList effects{"Consumable/Health",    "Consumable/Stamina", "Buff/Damage",
                                  "Buff/Health",          "Buff/Stamina",       "Special/Elixr Of Life",
                                  "Special/Devils Blood", "Special/Rescue"};
        records<ShopItem>("consumables.json", [&](const ShopItem& item) {
            add(m_catalogue.consumableDatabase.Shopitems, item.id, item);
            require(item.price > 0, "the price must be above 0");
            requireRank(item.Rank);
            requireOneOf(effects, item.ItemType + '/' + item.specifics);
        });
    }

    void readTitles()
    {
        records<Title>("titles.json", [&](const Title& title) {
            add(m_catalogue.titleDatabase.titles, title.id, title);
            requireOneOf(titleTypes(), title.TitleType);
        });
    }

    void readEnemies()
    {
        records<Enemy>("enemies.json", [&](const Enemy& enemy) {
            add(m_catalogue.enemies, enemy.EnemyID, enemy);
            require(enemy.EnemyHealth > 0, "the health must be above 0");
            requireRank(enemy.Rank);
        });
    }

    void readSummons()
    {
        records<Summon>("summons.json", [&](const Summon& summon) {
            add(m_catalogue.summonDatabase.Summons, summon.id, summon);
            // A summon has the same id as the enemy it stands for. The result is not needed; the
            // call is there to note a mistake if no such enemy exists, so the enemies must be read
            // before.
            resolve(m_catalogue.enemies, summon.id);
            require(summon.DamagePerMinute > 0, "the damage must be above 0");
            requireRank(summon.summonRank);
        });
    }

    void readSkills()
    {
        records<PlayerSkill>("skills.json", [&](const PlayerSkill& skill) {
            // Skill ids start at 0, which is why the record does not go through the loader's own
            // `add`, where 0 is refused.
            require(skill.id >= 0 && skill.id < skillCount, "the id must be 0 to %1", skillCount - 1);
            require(m_catalogue.skills.add(skill.id, skill), "the id %1 is used twice", skill.id);
        });
        // Together with the range and the ban on repeats, the count proves that the ids 0 to 11
        // are all present.
        requireCount(m_catalogue.skills, skillCount);
    }

    // Fills weighted tables, each a named list of groups. The weight goes to each id in full and
    // is not divided: a group of weight 2 with three ids adds three entries of 2, which is 6 in
    // sum.
    template <class Record>
    void readTables(const QString& file, const RecordList<Record>& from,
                    Named<WeightedRandom<Record>>& tables)
    {
        members<QList<WeightGroup>>(file, [&](const QString& name, const QList<WeightGroup>& groups) {
            WeightedRandom<Record> table;
            for (const WeightGroup& group : groups) {
                require(group.weight > 0, "a weight must be above 0");
                for (const int id : group.ids)
                    table.Add(resolve(from, id), group.weight);
            }
            // Catches a table without groups as well as one whose groups have no ids, since there
            // would be nothing to draw from it.
            require(table.Count() > 0, "the table is empty");
            tables.add(name, std::move(table));
        });
    }

    // Works as `readTables` does but without weights. The list keeps the order of the file, and an
    // id written twice is in it twice.
    template <class Record>
    void readLists(const QString& file, const RecordList<Record>& from,
                   Named<std::vector<const Record*>>& lists)
    {
        members<QList<int>>(file, [&](const QString& name, const QList<int>& ids) {
            std::vector<const Record*> list;
            for (const int id : ids)
                list.push_back(resolve(from, id));
            require(!list.empty(), "the list is empty");
            lists.add(name, std::move(list));
        });
    }

    void readEventThemes()
    {
        records<EventTheme>("event-themes.json", [&](const EventTheme& theme) {
            add(m_catalogue.eventThemes, theme.id, theme);
            // Themes keep the names and not pointers, so the check here is what lets later code
            // look them up without finding nothing.
            require(m_catalogue.enemyLists.find(theme.bossList), "no enemy list is named %1", theme.bossList);
            require(m_catalogue.enemyTables.find(theme.raidTable), "no enemy table is named %1",
                    theme.raidTable);
        });
    }

    void readLooks()
    {
        // Materials are looked up by the index of their rank, so position and rank must agree: the
        // first record needs the rank of index 0, the second that of index 1, and so on.
        std::size_t position = 0;
        m_catalogue.materials = records<Material>("materials.json", [&](const Material& material) {
            const auto rank = parseRank(material.Rank);
            require(rank && indexOf(*rank) == position++, "the ranks must run from E to SSS");
        });
        // The check of the order alone would accept a file that stops early, such as one that ends
        // after the third rank.
        requireCount(m_catalogue.materials, allRanks.size());

        records<ChestLook>("chests.json",
                           [&](const ChestLook& chest) { m_catalogue.chests.add(chest.name, chest); });
    }

    void readRebirthTiers()
    {
        // A save knows its tier by the race's name, and "None" there means no rebirth yet.
        QStringList races{"None"};
        int level = 0;
        m_catalogue.rebirthTiers = records<RebirthTier>("rebirth-tiers.json", [&](const RebirthTier& tier) {
            require(!races.contains(tier.race), "the name \"%1\" is taken", tier.race);
            // Levels must rise strictly, starting from at least 1: after a tier at level 20,
            // another at 20 is refused and one at 21 passes.
            require(tier.level > level, "the level must be above %1", level);
            // Noted after the checks, or a tier would clash with its own name and level.
            races << tier.race;
            level = tier.level;
        });
        requireCount(m_catalogue.rebirthTiers, rebirthTierCount);
    }

    void readChallenges()
    {
        m_catalogue.sideChallenges = records<SideChallenge>("side-challenges.json", [&](const auto& task) {
            require(task.xp > 0, "the experience must be above 0");
        });
        require(m_catalogue.sideChallenges.size() >= sideChallengesADay, "there must be at least %1 entries",
                sideChallengesADay);

        m_catalogue.eventChallenges = records<EventChallenge>("event-challenges.json", [&](const auto& task) {
            require(task.requirement > 0, "the requirement must be above 0");
        });
        // Event challenges are looked up by their index, so one too few would leave an index
        // without an entry, and one too many an entry without an index.
        requireCount(m_catalogue.eventChallenges, eventChallengeCount);
    }

    void readGifts()
    {
        m_catalogue.gifts = records<Gift>("gifts.json", [&](const Gift& gift) {
            requireOneOf({"Gems", "Coins", "Item"}, gift.type);
            // For an item, `value` is an id and must lead to one that exists and is not retired.
            // For gems and coins it is no id, so nothing is looked up.
            if (gift.type == u"Item")
                resolve(m_catalogue.itemDatabase.items, gift.value);
        });
        requireCount(m_catalogue.gifts, giftCount);
    }

    // Stores a record under its id. The list reports by its result whether the id was still free,
    // so a repeat becomes a mistake and does not pass unnoticed.
    template <class Record>
    void add(RecordList<Record>& list, int id, const Record& record)
    {
        require(id > 0, "the id must be above 0");
        require(list.add(id, record), "the id %1 is used twice", id);
    }

    // Turns an id into a pointer to a record read earlier. For an unknown id it notes the mistake
    // and returns null, and the callers may store that null because `load` then gives out no
    // catalogue.
    template <class Record>
    const Record* resolve(const RecordList<Record>& list, int id)
    {
        // Applies to items alone, so an enemy with the same number is unaffected. Retired items
        // may still stand in items.json, where this is not called, but no table, list or gift may
        // refer to them.
        if constexpr (std::is_same_v<Record, Item>)
            require(!isRetiredItem(id), "item %1 is retired", id);
        const Record* record = list.find(id);
        require(record, "nothing has the id %1", id);
        return record;
    }

    void requireRank(const QString& text) { require(parseRank(text).has_value(), "\"%1\" is no rank", text); }

    void requireOneOf(const QStringList& allowed, const QString& text)
    {
        // Tested first, so the message with the whole list is put together only when it is needed.
        if (!allowed.contains(text))
            require(false, "%1", '"' + text + "\" is not one of " + allowed.join(", "));
    }

    void requireCount(const auto& list, int count)
    {
        // `std::ssize` gives a signed size, so the comparison with the int does not mix signed and
        // unsigned numbers.
        require(std::ssize(list) == count, "there must be %1 entries", count);
    }

    // Shared by all readers: what one has stored, the next can resolve against.
    Catalogue m_catalogue;
};

} // namespace

// Each call uses a fresh loader, so nothing carries over from an earlier load.
Result<Catalogue, ContentMistake> Catalogue::load(const ContentFiles& files)
{
    return Loader(files).load();
}

} // namespace kinetra
