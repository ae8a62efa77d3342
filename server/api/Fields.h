#pragma once

#include "core/Json.h"
#include "core/Numbers.h"

#include <QHash>

namespace kinetra::server {

/// The named values of a request. Asking for one that is missing, of the wrong type or out of range refuses
/// the request with 400.
class Fields {
public:
    static Fields ofQuery(const QByteArray& query);
    static Fields ofBody(const QByteArray& json);

    bool has(const char* name) const { return m_values.contains(name); }
    /// The game sends the empty text for a guest's id, and for a field that it does not mean.
    bool isBlank(const char* name) const;

    QString text(const char* name) const;
    bool flag(const char* name) const;
    /// A whole number, which may travel as decimal text.
    int number(const char* name, int lowest = 0, int highest = intMax) const;
    /// True for "Accepted", false for "Declined".
    bool isAcceptance(const char* name) const;

private:
    using Value = std::variant<std::monostate, QString, int, bool>;

    template <class Type>
    Type typed(const char* name) const;

    QHash<QString, Value> m_values;
};

} // namespace kinetra::server
