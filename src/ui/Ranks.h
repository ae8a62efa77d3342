#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace kinetra {

/// How scenes show a rank text such as "D-Rank".
class Ranks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The palette's colour, or `otherwise` for a text that is not in it.
    Q_INVOKABLE static QColor colour(const QString& rank, const QColor& otherwise);

    /// "D" for "D-Rank", "Ω" for "Ω-Rank", and "?" for "None".
    Q_INVOKABLE static QString letters(const QString& rank);
};

} // namespace kinetra
