#pragma once

#include <QString>

namespace kinetra {

/// Small texts that outlive the process. A key that was never set holds the empty text.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual QString get(const QString& key) = 0;
    virtual void set(const QString& key, const QString& value) = 0;
};

} // namespace kinetra
