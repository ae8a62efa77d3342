/*
 * Checks that the loader accepts the shipped content and reports a precise mistake for content
 * that was damaged on purpose. Each case spoils one text in a fresh copy of the shipped files and
 * compares the start of the message, so the cases rest on the wording of those files as well as on
 * the loader's.
 */
#include "catalogue/Catalogue.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

namespace kinetra {
namespace {

// An empty result means that the content loaded without a mistake.
std::string mistakeIn(const ContentFiles& files)
{
    const auto loaded = Catalogue::load(files);
    return loaded ? "" : loaded.error().message().toStdString();
}

TEST(Loader, AcceptsTheShippedContent)
{
    EXPECT_EQ(mistakeIn(shippedContent()), "");
}

// Entries are counted from 1, and a repeated id is reported at the later entry. The last case adds
// an entry to a list that must have exactly 12.
TEST(Loader, NamesTheFileAndEntryOfAMistake)
{
    // Each case replaces the first occurrence of a text in a shipped file.
    const struct {
        const char* file;
        QByteArray sound;
        QByteArray faulty;
        const char* message;
    } cases[]{
        {"items.json", R"("id": 2,)", R"("id": 1,)", "items.json, entry 2: the id 1 is used twice"},
        {"items.json", R"("value")", R"("valeu")", "items.json, entry 1: value is missing"},
        {"items.json", R"("id": 3,)", R"("id": "3",)", "items.json, entry 3: id holds the wrong kind"},
        {"items.json", "S-Rank", "A-Rank", "items.json, entry 1: this id belongs to S-Rank"},
        {"items.json", R"("strength")", R"("strenght")", R"(items.json, entry 1: "strenght" is no kind)"},
        {"items.json", "},", "}", "items.json: [json.exception.parse_error.101] parse error at line 3"},
        {"consumables.json", R"("Health")", R"("Damage")",
         R"(consumables.json, entry 1: "Consumable/Damage")"},
        {"enemies.json", R"("Boss")", R"("Chief")", "enemies.json, entry 1: enemyType holds the wrong kind"},
        {"summons.json", R"("id": 1,)", R"("id": 999,)", "summons.json, entry 1: nothing has the id 999"},
        {"item-tables.json", R"("ids": [)", R"("ids": [44, )",
         "item-tables.json, TrainingRankItems: item 44"},
        {"enemy-tables.json", "[11, 12]", "[]", "enemy-tables.json, TrainingTable: the table is empty"},
        {"enemy-lists.json", "[11,", "[999,", "enemy-lists.json, ERankEnemies: nothing has the id 999"},
        {"event-themes.json", "IceRealm", "Ice", "event-themes.json, entry 1: no enemy table is named Ice"},
        {"gifts.json", "[", R"([{"type": "Gems", "value": 1},)", "gifts.json: there must be 12 entries"},
    };
    for (const auto& [file, sound, faulty, message] : cases) {
        ContentFiles files = shippedContent();
        // The sound text has to occur in the file exactly as written, spaces included.
        files[file].replace(files[file].indexOf(sound), sound.size(), faulty);
        // Only the start is compared, which leaves out details such as the rest of the JSON
        // library's own message.
        EXPECT_THAT(mistakeIn(files), testing::StartsWith(message));
    }
    // With no files at all, the first one missed is `items.json`.
    EXPECT_EQ(mistakeIn({}), "items.json: the file is missing");
}

} // namespace
} // namespace kinetra
