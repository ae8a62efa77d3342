#pragma once

#include "core/Json.h"

#include <QHash>

#include <functional>
#include <vector>

namespace kinetra {

/// The texts of content files by their names, such as "items.json".
using ContentFiles = QHash<QString, QByteArray>;

/// The JSON files of content/, as they were compiled in.
const ContentFiles& shippedContent();

/// A mistake in the content, and where a designer finds it.
struct ContentMistake {
    QString file;
    QString entry; ///< "entry 3" (counted from 1) or a table's name; empty when the whole file is at fault.
    QString problem;

    /// "items.json, entry 3: the id 7 is used twice"
    QString message() const;
};

/// Reads a field. A type of your own becomes readable by an overload beside it.
template <class Value>
bool readValue(const JsonValue& json, Value& value)
{
    return json.get(value);
}

/// Reads content files and keeps the first mistake, after which it reads nothing more. So a loader is a plain
/// list of reads and requirements with one test at its end.
class ContentReader {
public:
    explicit ContentReader(ContentFiles files) : m_files(std::move(files)) {}

    /// Reads a file that is an array of records, and hands each to `check`. Every field must be present.
    template <JsonRecord Record, class Check>
    std::vector<Record> records(const QString& file, Check check)
    {
        std::vector<Record> records;
        visitArray(file, [&](const JsonValue& json) {
            if (Record record; read(json, record, "the entry")) {
                check(std::as_const(record));
                records.push_back(std::move(record));
            }
        });
        return records;
    }

    /// Reads a file that is an object of like values, and calls `take(name, value)` for each.
    template <class Value, class Take>
    void members(const QString& file, Take take)
    {
        visitObject(file, [&](const QString& name, const JsonValue& json) {
            if (Value value; read(json, value, "the entry"))
                take(name, std::as_const(value));
        });
    }

    /// Unless the condition holds, blames the entry that is being read, or else the file that was read last.
    /// A %1 in the problem stands for the subject. Returns the condition.
    bool require(bool condition, const char* problem, const QString& subject = {});
    bool require(bool condition, const char* problem, int subject);

    const std::optional<ContentMistake>& mistake() const { return m_mistake; }

private:
    template <class Value>
    bool read(const JsonValue& json, Value& value, std::string_view name)
    {
        if constexpr (JsonRecord<Value>) {
            forEachField(value, [&](std::string_view key, auto& field) {
                if (const auto member = json.member(key))
                    read(*member, field, key);
                else
                    blameField(key, "%1 is missing");
            });
        } else if constexpr (std::ranges::range<Value> && !std::is_same_v<Value, QString>) {
            if (!json.isArray())
                blameField(name, "%1 must be a list");
            for (const JsonValue& element : json.elements())
                read(element, value.emplace_back(), name);
        } else if (!readValue(json, value)) {
            blameField(name, "%1 holds the wrong kind of value");
        }
        return !m_mistake;
    }

    std::optional<JsonValue> open(const QString& file);
    void visitArray(const QString& file, const std::function<void(const JsonValue&)>& visit);
    void visitObject(const QString& file, const std::function<void(const QString&, const JsonValue&)>& visit);
    void blameField(std::string_view name, const char* problem);

    ContentFiles m_files;
    QString m_file;
    QString m_entry;
    std::optional<ContentMistake> m_mistake;
};

/// Unwraps what was loaded from the shipped content. A mistake there is a broken build, and stops the
/// program.
template <class Content>
Content shipped(Result<Content, ContentMistake> loaded)
{
    if (!loaded)
        qFatal("%s", qUtf8Printable(loaded.error().message()));
    return std::move(*loaded);
}

} // namespace kinetra
