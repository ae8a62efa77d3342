#pragma once

#include "platform/desktop/SecretsFile.h"

#include <QHash>

namespace kinetra {

/// Secrets in the system keyring, or in a `SecretsFile` when the keyring does not take them.
class Keyring final : public KeyValueStore {
public:
    /// The preferences remember which secrets the keyring holds, so that it is never asked to unlock for
    /// nothing.
    Keyring(const QString& dataDir, KeyValueStore& preferences);

    QString get(const QString& key) override;
    bool set(const QString& key, const QString& value) override;

private:
    QString entryName(const QString& key) const;

    QString m_dataDir;
    KeyValueStore& m_preferences;
    SecretsFile m_fallback;
    QHash<QString, QString> m_known;
};

} // namespace kinetra
