#pragma once

#include <QHash>

#include <vector>

namespace kinetra {

/// Records in the order of their file, found by id. It can't be copied, because tables point into it.
template <class Record>
class RecordList {
public:
    RecordList() = default;
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;

    /// False, and nothing is added, when the id is taken.
    bool add(int id, Record record)
    {
        if (m_positions.contains(id))
            return false;
        m_positions.insert(id, m_records.size());
        m_records.push_back(std::move(record));
        return true;
    }

    /// Null for an unknown id.
    const Record* find(int id) const
    {
        const auto position = m_positions.constFind(id);
        return position == m_positions.cend() ? nullptr : &m_records[*position];
    }

    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }
    std::size_t size() const { return m_records.size(); }

private:
    std::vector<Record> m_records;
    QHash<int, std::size_t> m_positions;
};

} // namespace kinetra
