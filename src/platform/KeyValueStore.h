#pragma once

#include <QString>

namespace kinetra {

/// Small texts that outlive the process. A key that was never set holds the empty text.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual QString get(const QString& key) = 0;
    /// False if the value could not be stored for good. `get` may give it all the same, until the process
    /// ends.
    virtual bool set(const QString& key, const QString& value) = 0;
};

} // namespace kinetra
