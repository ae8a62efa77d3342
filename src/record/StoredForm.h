#pragma once

#include "core/Result.h"
#include "record/LevelData.h"

#include <QByteArray>

namespace kinetra {

/// The record as one compact JSON object, its keys in the order of the fields.
QByteArray toStoredForm(const LevelData& record);

struct StoredRecord {
    LevelData record;
    /// The fields that held an impossible value and were given a sound one.
    QStringList mended;
};

/// Lays the keys of a stored object over `base`, ignoring unknown ones. Fails only for a text that is no JSON
/// object: a bad value costs no more than its own field.
Result<StoredRecord, QString> fromStoredForm(const QByteArray& json, LevelData base = {});

} // namespace kinetra
