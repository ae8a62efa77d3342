/*
 * Collects the compiled-in content texts and walks them entry by entry, keeping track of the
 * current file and entry so that a failed requirement can say where it arose. Both visitors go
 * through open(), which names the file and refuses to continue once a mistake is stored.
 * Complaints end in the text overload of require(), which keeps the first one, and the header's
 * templates decode what the visitors hand out.
 */
#include "catalogue/ContentReader.h"

#include <QDirIterator>
#include <QResource>

namespace kinetra {

const ContentFiles& shippedContent()
{
    static const ContentFiles files = [] {
        ContentFiles found;
        for (QDirIterator folder(":/content", QDir::Files); folder.hasNext();) {
            const QResource file(folder.next());
            // A resource may be stored compressed, so its raw bytes need not be JSON text.
            found.insert(folder.fileName(), file.uncompressedData());
        }
        return found;
    }();
    return files;
}

QString ContentMistake::message() const
{
    return (entry.isEmpty() ? file : file + ", " + entry) + ": " + problem;
}

bool ContentReader::require(bool condition, const char* problem, const QString& subject)
{
    // Later failures still return false but leave the stored mistake alone, since they may only
    // follow from it.
    if (!condition && !m_mistake)
        m_mistake = {m_file, m_entry, QString(problem).replace("%1", subject)};
    return condition;
}

bool ContentReader::require(bool condition, const char* problem, int subject)
{
    return condition || require(false, problem, QString::number(subject));
}

std::optional<JsonValue> ContentReader::open(const QString& file)
{
    m_file = file;
    if (m_mistake || !require(m_files.contains(file), "the file is missing"))
        return std::nullopt;
    const auto json = JsonValue::parse(m_files.value(file));
    if (!json) {
        // The parser's message goes in as the subject, because the problem itself is a plain C
        // string.
        require(false, "%1", json.error());
        return std::nullopt;
    }
    return *json;
}

void ContentReader::visitArray(const QString& file, const std::function<void(const JsonValue&)>& visit)
{
    const auto json = open(file);
    if (!json || !require(json->isArray(), "the file must hold a list"))
        return;
    int position = 0;
    // The loop runs on after a mistake, but the header's read() then returns false, so no further
    // record is checked or kept.
    for (const JsonValue& element : json->elements()) {
        m_entry = "entry " + QString::number(++position);
        visit(element);
    }
    // A requirement made after the loop must blame the whole file, not its last entry.
    m_entry.clear();
}

void ContentReader::visitObject(const QString& file,
                                const std::function<void(const QString&, const JsonValue&)>& visit)
{
    const auto json = open(file);
    if (!json || !require(json->isObject(), "the file must hold an object"))
        return;
    for (const QString& name : json->keys()) {
        m_entry = name;
        if (const auto member = json->member(name.toStdString()))
            visit(name, *member);
    }
    m_entry.clear();
}

void ContentReader::blameField(std::string_view name, const char* problem)
{
    require(false, problem, QString::fromUtf8(name));
}

} // namespace kinetra
