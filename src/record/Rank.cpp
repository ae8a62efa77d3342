/*
 * Maps each rank to its letters, colour and material balance through one table, and converts
 * between ranks and text such as "SS-Rank".
 */
#include "record/Rank.h"

#include "record/LevelData.h"

namespace kinetra {
namespace {

struct RankFacts {
    const char* letters;
    std::uint32_t colour;
    int LevelData::*material;
};

// Rows must follow the order that `indexOf` gives the ranks. The size comes from `allRanks`, so a
// rank without a row would get null pointers.
constexpr std::array<RankFacts, allRanks.size()> facts{{
    {"E", 0x04ba25, &LevelData::ERankMaterial},
    {"D", 0x0096cd, &LevelData::DRankMaterial},
    {"C", 0x8a09c9, &LevelData::CRankMaterial},
    {"B", 0xff0f00, &LevelData::BRankMaterial},
    {"A", 0xc94c09, &LevelData::ARankMaterial},
    {"S", 0xba8905, &LevelData::SRankMaterial},
    {"SS", 0x6cffff, &LevelData::SSRankMaterial},
    {"SSS", 0xffffff, &LevelData::SSSRankMaterial},
}};

} // namespace

std::optional<Rank> parseRank(const QString& text)
{
    constexpr QStringView suffix = u"-Rank";
    if (!text.endsWith(suffix))
        return std::nullopt;
    for (const Rank rank : allRanks) {
        // Compares the whole remainder, so "SS-Rank" leaves "SS" and does not match S; a bare
        // "-Rank" leaves nothing and matches no rank.
        if (QStringView(text).chopped(suffix.size()) == QLatin1StringView(facts[indexOf(rank)].letters))
            return rank;
    }
    return std::nullopt;
}

QString rankLetters(Rank rank)
{
    return facts[indexOf(rank)].letters;
}

QString rankText(Rank rank)
{
    return rankLetters(rank) + "-Rank";
}

std::uint32_t rankColour(Rank rank)
{
    return facts[indexOf(rank)].colour;
}

bool hasRank(const LevelData& record)
{
    return record.Rank != "None";
}

// Refers to the field inside the record, so paying from it changes the balance; the reference
// lasts only as long as the record.
int& material(LevelData& record, Rank rank)
{
    return record.*facts[indexOf(rank)].material;
}

int material(const LevelData& record, Rank rank)
{
    return record.*facts[indexOf(rank)].material;
}

} // namespace kinetra
