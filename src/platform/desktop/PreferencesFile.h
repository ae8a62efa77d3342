#pragma once

#include "platform/KeyValueStore.h"

#include <QMap>

namespace kinetra {

class PreferencesFile final : public KeyValueStore {
public:
    explicit PreferencesFile(const QString& dataDir);

    QString get(const QString& key) override { return m_values.value(key); }
    bool set(const QString& key, const QString& value) override;

private:
    QString m_path;
    QMap<QString, QString> m_values;
    /// A file that could not be read is not replaced.
    bool m_mayWrite = true;
};

} // namespace kinetra
