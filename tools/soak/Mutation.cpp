/*
 * Spoils JSON and raw bytes at random for the trials. A JSON text is parsed, changed in a few
 * places and written out again, so that it stays well-formed and gets past the parser to the code
 * behind it. Mutated bytes test the parser itself.
 */
#include "soak/Mutation.h"

#include <nlohmann/json.hpp>

namespace kinetra::soak {
namespace {

using Json = nlohmann::ordered_json;

// Numbers mostly stay numbers: one is replaced by another from the first list in 13 of 16 cases.
// Anything else gets a number in 1 of 4.
Json oddValue(const Json& like, Random& random)
{
    static const Json numbers =
        Json::parse("[0, -1, 1, 2, 3, 4, 19, 21, 78, 500, 99999, 2147483647, -2147483648]");
    static const Json others =
        Json::parse(R"([4294967296, 0.5, -1e38, 3e38, 1e300, null, true, false, "", "0", "-5",
        "None", "SSS-Rank", "Event", "golden", "<b>%1</b>", "'; DROP TABLE accounts;--", "2147483648", "\u0000Ω\n",
        "9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z", "99999 Days 0 Hours 0 Minutes", [], {}, [[]], [null, -1]])");
    return anyOf(like.is_number() && !oneIn(4, random) ? numbers
                 : oneIn(4, random)                    ? numbers
                                                       : others,
                 random);
}

void mutate(Json& value, Random& random)
{
    // An empty container has no member to pick below, so it is replaced like a plain value.
    if (!value.is_structured() || value.empty() || oneIn(20, random)) {
        value = value.is_array() && oneIn(2, random) ? Json::array({oddValue(0, random)})
                                                     : oddValue(value, random);
        return;
    }
    // Erasing or growing the container may invalidate this iterator, so each branch makes one
    // change and is done with it.
    const auto member = std::next(value.begin(), random.between(0, static_cast<int>(value.size()) - 1));
    if (oneIn(8, random))
        value.erase(member);
    else if (value.is_array() && oneIn(6, random))
        value.push_back(Json(*member));
    else if (value.is_object() && oneIn(6, random))
        value["unheard_of"] = oddValue(0, random);
    else
        mutate(*member, random);
}

} // namespace

QByteArray mutateBytes(QByteArray bytes, Random& random)
{
    // The position may be the very end, which also makes empty input valid: there a cut or a
    // removal changes nothing, and an overwrite appends a byte.
    const int position = random.between(0, static_cast<int>(bytes.size()));
    const int length = random.between(1, 8);
    switch (random.between(0, 3)) {
    case 0: return bytes.left(position);
    case 1: return bytes.remove(position, length);
    case 2: return bytes.insert(position, bytes.mid(position, length).repeated(random.between(1, 200)));
    default: return bytes.replace(position, 1, QByteArray(1, static_cast<char>(random.between(0, 255))));
    }
}

QByteArray mutateJson(const QByteArray& json, int changes, Random& random)
{
    Json value = Json::parse(json.toStdString(), nullptr, false);
    // Parsing without exceptions marks a text that is not JSON as discarded.
    if (value.is_discarded() || oneIn(6, random))
        return mutateBytes(json, random);
    for (int left = random.between(1, changes); left > 0; --left)
        mutate(value, random);
    return QByteArray::fromStdString(value.dump());
}

} // namespace kinetra::soak
