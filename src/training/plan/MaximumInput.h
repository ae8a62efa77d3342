#pragma once

#include "engine/Component.h"

namespace kinetra {

/// Reads one field of the rank assessment.
class MaximumInput : public Component {
    KINETRA_COMPONENT

public:
    using Component::Component;

    /// A text that is no 32-bit integer counts as 0.
    Q_INVOKABLE void ReadStringInput(const QString& typed) { Q_EMIT parsed(typed.toInt()); }

Q_SIGNALS:
    void parsed(int maximum);
};

} // namespace kinetra
