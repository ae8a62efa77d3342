#pragma once

#include <QString>

#include <map>

namespace kinetra {

/// Tables or lists, each under the name that code and other content know it by.
template <class Value>
class Named {
public:
    void add(const QString& name, Value value) { m_values.emplace(name, std::move(value)); }

    /// Null for an unknown name. This is how a loader checks a name that it has read.
    const Value* find(const QString& name) const
    {
        const auto found = m_values.find(name);
        return found == m_values.end() ? nullptr : &found->second;
    }

    /// For a name that is written in code or was checked on loading; any other stops the program.
    const Value& operator[](const QString& name) const
    {
        const Value* value = find(name);
        if (!value)
            qFatal("The content has nothing named \"%s\".", qUtf8Printable(name));
        return *value;
    }

    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

private:
    std::map<QString, Value> m_values;
};

} // namespace kinetra
