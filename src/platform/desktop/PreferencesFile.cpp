#include "platform/desktop/PreferencesFile.h"

#include "core/Log.h"
#include "platform/Files.h"

#include <QSettings>

namespace kinetra {
namespace {

/// As QSettings reads it.
QString iniLine(QString key, QString value)
{
    if (value.startsWith('@'))
        value.prepend('@');
    value.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r");
    return key.replace('/', '\\') + "=\"" + value + "\"\n";
}

} // namespace

PreferencesFile::PreferencesFile(const QString& dataDir) : m_path(dataDir + "/preferences.ini")
{
    removeLeftoversOf(m_path);
    // QSettings gives up at the first failed read, so the shared reader, which tries again, reads it first.
    const auto readable = readFile(m_path);
    if (!readable && readable.error().kind != FileError::Kind::Missing) {
        log::error("The preferences could not be read from " + m_path + ": " + readable.error().message);
        m_mayWrite = false;
        return;
    }
    const QSettings file(m_path, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        m_values[key] = file.value(key).toString();
    m_mayWrite = file.status() != QSettings::AccessError;
}

// QSettings is not trusted with the writing: on a full disk it cuts the file short, and reports success.
bool PreferencesFile::set(const QString& key, const QString& value)
{
    m_values[key] = value;
    QString text = "[General]\n";
    for (const auto& [name, stored] : m_values.asKeyValueRange())
        text += iniLine(name, stored);

    const bool written = m_mayWrite && writeFile(m_path, text.toUtf8());
    if (!written)
        log::error("The preferences could not be written to " + m_path);
    return written;
}

} // namespace kinetra
