#pragma once

#include "platform/KeyValueStore.h"

#include <QSettings>

namespace kinetra {

class PreferencesFile final : public KeyValueStore {
public:
    explicit PreferencesFile(const QString& dataDir)
        : m_file(dataDir + "/preferences.ini", QSettings::IniFormat)
    {
    }

    QString get(const QString& key) override { return m_file.value(key).toString(); }

    void set(const QString& key, const QString& value) override
    {
        m_file.setValue(key, value);
        m_file.sync();
    }

private:
    QSettings m_file;
};

} // namespace kinetra
