#pragma once

#include <QVariantMap>

#include <memory>

class QQmlComponent;

namespace kinetra {

/// Makes the root object of a QML file. Null, with the reason logged, if that fails.
std::unique_ptr<QObject> createFromQml(QQmlComponent& file, const QVariantMap& properties);

} // namespace kinetra
