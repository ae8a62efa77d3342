#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <ranges>
#include <string_view>
#include <tuple>

/// Lists a record's fields in the order in which they are written. Their names are the JSON keys.
#define KINETRA_FIELDS(...)                                                                                  \
    static constexpr std::string_view fieldNames = #__VA_ARGS__;                                             \
    auto fields()                                                                                            \
    {                                                                                                        \
        return std::tie(__VA_ARGS__);                                                                        \
    }                                                                                                        \
    auto fields() const                                                                                      \
    {                                                                                                        \
        return std::tie(__VA_ARGS__);                                                                        \
    }

namespace kinetra {

template <class T>
concept JsonRecord = requires
{
    T::fieldNames;
};

/// Calls `visit(name, field)` for each field of a record, in order.
template <class Record, class Visit>
void forEachField(Record& record, Visit visit)
{
    std::string_view names = Record::fieldNames;
    const auto nextName = [&names] {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        return name;
    };
    std::apply([&](auto&... field) { (visit(nextName(), field), ...); }, record.fields());
}

/// A parsed JSON value. It shares its document, and keeps the parser's large header out of its users.
class JsonValue {
public:
    /// The error is the parser's message.
    static Result<JsonValue, QString> parse(const QByteArray& text);

    bool isNull() const;
    bool isText() const;
    bool isNumber() const;
    bool isArray() const;
    bool isObject() const;

    /// The entries of an array; nothing for any other value.
    QList<JsonValue> elements() const;
    /// The keys of an object; nothing for any other value.
    QStringList keys() const;
    std::optional<JsonValue> member(std::string_view key,
                                    Qt::CaseSensitivity matching = Qt::CaseSensitive) const;

    /// Each of these fills the target if the value is of its type and in its range, and says whether it was.
    bool get(bool& target) const;
    bool get(int& target) const;
    bool get(float& target) const;
    bool get(QString& target) const;

    /// The value as compact JSON.
    QByteArray dump() const;

private:
    explicit JsonValue(std::shared_ptr<const nlohmann::json> value) : m_value(std::move(value)) {}
    JsonValue child(const nlohmann::json& value) const { return JsonValue({m_value, &value}); }

    std::shared_ptr<const nlohmann::json> m_value;
};

/// Compact JSON, with floats in plain decimal notation and a record's keys in their listed order.
QByteArray toJson(bool value);
QByteArray toJson(int value);
QByteArray toJson(float value);
QByteArray toJson(const QString& value);
QByteArray toJson(const char*) = delete;
template <JsonRecord Record>
QByteArray toJson(const Record& record);

template <std::ranges::range List>
QByteArray toJson(const List& list)
{
    QByteArrayList entries;
    for (const auto& entry : list)
        entries << toJson(entry);
    return '[' + entries.join(',') + ']';
}

/// Builds one JSON object, member by member.
class JsonObjectWriter {
public:
    void add(std::string_view key, const QByteArray& json);
    QByteArray finish() const { return '{' + m_members.join(',') + '}'; }

private:
    QByteArrayList m_members;
};

template <JsonRecord Record>
QByteArray toJson(const Record& record)
{
    JsonObjectWriter object;
    forEachField(record, [&](std::string_view name, const auto& field) { object.add(name, toJson(field)); });
    return object.finish();
}

} // namespace kinetra
