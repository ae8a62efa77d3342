#pragma once

#include "core/Json.h"

#include <optional>

namespace kinetra {
namespace reply {

// Servers are loose with types: a text may come as a number, and a number or a flag as a text.
bool read(const JsonValue& value, QString& field, Qt::CaseSensitivity);
bool read(const JsonValue& value, int& field, Qt::CaseSensitivity);
bool read(const JsonValue& value, bool& field, Qt::CaseSensitivity);
template <class Element>
bool read(const JsonValue& value, QList<Element>& field, Qt::CaseSensitivity matching);

/// A field whose key is missing or null keeps its default.
template <JsonRecord Record>
bool read(const JsonValue& value, Record& record, Qt::CaseSensitivity matching)
{
    bool sound = value.isObject();
    forEachField(record, [&](std::string_view name, auto& field) {
        if (const auto member = value.member(name, matching); member && !member->isNull())
            sound &= read(*member, field, matching);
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
