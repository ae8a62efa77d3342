#pragma once

#include <type_traits>
#include <utility>
#include <variant>

namespace kinetra {

/// The value of an action that has nothing to report but its success.
struct Done {};

/// What an action yields, or the reason why it was refused.
template <class Value, class Error>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<Value, Error>, "The type must tell a value from an error.");

public:
    Result(Value value) : m_outcome(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_outcome(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return m_outcome.index() == 0; }

    Value& operator*() { return std::get<0>(m_outcome); }
    const Value& operator*() const { return std::get<0>(m_outcome); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }

    const Error& error() const { return std::get<1>(m_outcome); }

    /// True when the action was refused for this very reason.
    bool refusedFor(const Error& reason) const { return !*this && error() == reason; }

private:
    std::variant<Value, Error> m_outcome;
};

} // namespace kinetra
