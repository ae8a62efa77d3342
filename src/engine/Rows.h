#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration>

#include <functional>

namespace kinetra {

/// One row of a list, by role name. All rows of a list have the same names, each starting in lower case.
using Row = QVariantMap;

/// A list for a view. A row is only made when the view asks for it, so a long list costs what a short one
/// does.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to components.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// Shows one row for each value. The values are kept, so the rows stay as they are until the next call.
    /// Views keep their delegates and their scroll position.
    template <class Values, class MakeRow>
    void show(Values values, MakeRow makeRow)
    {
        const auto count = static_cast<int>(std::size(values));
        replace(count, [values = std::move(values), makeRow](int index) { return makeRow(values[index]); });
    }

    void show(QList<Row> rows);
    void clear() { show({}); }

    int count() const { return m_count; }

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void replace(int count, std::function<Row(int)> rowAt);

    int m_count = 0;
    std::function<Row(int)> m_rowAt;
    QStringList m_roles;

    // A view asks for each role of a row in turn.
    mutable int m_cachedIndex = -1;
    mutable Row m_cachedRow;
};

} // namespace kinetra
