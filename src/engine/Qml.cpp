#include "engine/Qml.h"

#include <QQmlComponent>

namespace kinetra {

std::unique_ptr<QObject> createFromQml(QQmlEngine& engine, const QUrl& file, const QVariantMap& properties)
{
    QQmlComponent component(&engine, file);
    std::unique_ptr<QObject> root(component.isReady() ? component.createWithInitialProperties(properties)
                                                      : nullptr);
    if (!root)
        qCritical().noquote() << component.errorString();
    return root;
}

} // namespace kinetra
