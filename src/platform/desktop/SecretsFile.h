#pragma once

#include "platform/KeyValueStore.h"

#include <QMap>

namespace kinetra {

/// Secrets in an encrypted file, whose random key is a second file that only its owner can read. It stands in
/// where the system has no keyring.
class SecretsFile final : public KeyValueStore {
public:
    explicit SecretsFile(const QString& dataDir);

    QString get(const QString& key) override;
    bool set(const QString& key, const QString& value) override;

private:
    using Entries = QMap<QString, QString>;

    Entries read() const;
    bool write(const Entries& entries) const;

    QString m_path;
    QString m_keyPath;
};

} // namespace kinetra
