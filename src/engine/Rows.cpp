/*
 * Feeds a view from a function that makes rows on demand: `replace` swaps the function and
 * announces the change in length, and `data` keeps the last row made.
 */
#include "engine/Rows.h"

namespace kinetra {

void Rows::show(QList<Row> rows)
{
    show(std::move(rows), std::identity());
}

int Rows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant Rows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return {};
    if (index.row() != m_cachedIndex) {
        m_cachedRow = m_rowAt(index.row());
        m_cachedIndex = index.row();
    }
    return m_cachedRow.value(m_roles.value(role - Qt::UserRole));
}

QHash<int, QByteArray> Rows::roleNames() const
{
    QHash<int, QByteArray> names;
    // The growing size numbers the roles 0, 1, 2, matching the index that `data` looks up in
    // `m_roles`.
    for (const QString& role : m_roles)
        names.insert(Qt::UserRole + static_cast<int>(names.size()), role.toUtf8());
    return names;
}

void Rows::replace(int count, std::function<Row(int)> rowAt)
{
    // Views ask for the role names only when they make their first delegate.
    if (m_roles.isEmpty() && count > 0)
        m_roles = rowAt(0).keys();

    const int before = m_count;
    // Shrinking precedes the new function and growth follows it, so neither function is asked for
    // a row it lacks: going from 5 rows to 3, rows 3 and 4 leave first.
    if (count < before) {
        beginRemoveRows({}, count, before - 1);
        m_count = count;
        endRemoveRows();
    }
    m_rowAt = std::move(rowAt);
    // No valid row is -1, so the next request calls the new function.
    m_cachedIndex = -1;
    if (m_count > 0)
        Q_EMIT dataChanged(index(0), index(m_count - 1));
    if (count > before) {
        beginInsertRows({}, before, count - 1);
        m_count = count;
        endInsertRows();
    }
    if (count != before)
        Q_EMIT countChanged();
}

} // namespace kinetra
