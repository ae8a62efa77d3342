#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace kinetra {

struct LevelData;

/// The ranks of players, items and dungeons, weakest first. Records store them as texts.
enum class Rank { E, D, C, B, A, S, SS, SSS };

inline constexpr std::array allRanks{Rank::E, Rank::D, Rank::C,  Rank::B,
                                     Rank::A, Rank::S, Rank::SS, Rank::SSS};

/// The position in `allRanks`, for tables with one entry a rank.
constexpr std::size_t indexOf(Rank rank)
{
    return static_cast<std::size_t>(rank);
}

/// None for every text but "E-Rank" to "SSS-Rank".
std::optional<Rank> parseRank(const QString& text);

/// "SS"
QString rankLetters(Rank rank);

/// "SS-Rank"
QString rankText(Rank rank);

/// The rank's colour as 0xRRGGBB.
std::uint32_t rankColour(Rank rank);

/// False until the first assessment.
bool hasRank(const LevelData& record);

/// The count of the rank's forging material.
int& material(LevelData& record, Rank rank);
int material(const LevelData& record, Rank rank);

} // namespace kinetra
