/*
 * Builds a QML root object, but only from a component that is ready; otherwise the result is null.
 */
#include "engine/Qml.h"

#include <QQmlComponent>

namespace kinetra {

std::unique_ptr<QObject> createFromQml(QQmlComponent& file, const QVariantMap& properties)
{
    std::unique_ptr<QObject> root(file.isReady() ? file.createWithInitialProperties(properties) : nullptr);
    if (!root)
        qCritical().noquote() << file.errorString();
    return root;
}

} // namespace kinetra
