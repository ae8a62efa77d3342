#pragma once

#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlEngine;

namespace kinetra {

/// Makes the root object of a QML file. Null, with the reason logged, if that fails.
std::unique_ptr<QObject> createFromQml(QQmlEngine& engine, const QUrl& file, const QVariantMap& properties);

} // namespace kinetra
