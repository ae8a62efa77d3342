#pragma once

#include <QMap>
#include <QStringList>

namespace kinetra::soak {

/// Counts what a trial has reached, so that one which goes round in circles cannot pass for a success.
class Tally {
public:
    void count(const QString& reached) { ++m_counts[reached]; }

    /// Prints the counts. A full trial fails unless it has reached every aim; a slice is too short for that.
    void close(bool isFull, const QStringList& aims) const;

private:
    QMap<QString, int> m_counts;
};

inline QString sceneAim(int scene)
{
    return QString("scene %1").arg(scene);
}

} // namespace kinetra::soak
