#pragma once

#include "core/Json.h"
#include "record/PlayerName.h"

#include <optional>
#include <type_traits>

namespace kinetra {
namespace reply {

// Servers are loose with types: a text may come as a number, and a number or a flag as a text.
bool read(const JsonValue& value, QString& field, Qt::CaseSensitivity);
bool read(const JsonValue& value, int& field, Qt::CaseSensitivity);
bool read(const JsonValue& value, bool& field, Qt::CaseSensitivity);
template <class Element>
bool read(const JsonValue& value, QList<Element>& field, Qt::CaseSensitivity matching);

/// Whether the server's records name a player in a field of this name.
bool namesAPlayer(std::string_view field);

/// A field whose key is missing or null keeps its default. A name longer than a name may be does not read,
/// so that a reply can neither swell what the game keeps nor pass for the server's.
template <JsonRecord Record>
bool read(const JsonValue& value, Record& record, Qt::CaseSensitivity matching)
{
    bool sound = value.isObject();
    forEachField(record, [&](std::string_view name, auto& field) {
        if (const auto member = value.member(name, matching); member && !member->isNull())
            sound &= read(*member, field, matching);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, QString>)
            sound &= !namesAPlayer(name) || fitsAName(field);
    });
    return sound;
}

template <class Element>
bool read(const JsonValue& value, QList<Element>& field, Qt::CaseSensitivity matching)
{
    bool sound = value.isArray();
    for (const JsonValue& element : value.elements())
        sound &= read(element, field.emplace_back(), matching);
    return sound;
}

template <class Value>
std::optional<Value> parse(const QByteArray& body, Qt::CaseSensitivity matching)
{
    const auto json = JsonValue::parse(body);
    Value value{};
    return json && read(*json, value, matching) ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace reply

/// A reply that is one object, its keys in any letter case. None unless all of it reads.
template <JsonRecord Record>
std::optional<Record> readRecord(const QByteArray& body)
{
    return reply::parse<Record>(body, Qt::CaseInsensitive);
}

/// A reply that is a bare array. None unless all of it reads, which an empty body does not.
template <class Element>
std::optional<QList<Element>> readList(const QByteArray& body)
{
    return reply::parse<QList<Element>>(body, Qt::CaseSensitive);
}

} // namespace kinetra
