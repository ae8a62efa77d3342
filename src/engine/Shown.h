#pragma once

#include <functional>
#include <utility>

namespace kinetra {

/// A value that a scene shows. Assigning it tells the scene, but only if it has changed.
template <class Value>
class Shown {
public:
    explicit Shown(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}
    Shown(const Shown&) = delete;

    Shown& operator=(const Shown& other) { return *this = other.m_value; }

    Shown& operator=(const Value& value)
    {
        if (!(m_value == value)) {
            m_value = value;
            m_onChange();
        }
        return *this;
    }

    operator const Value&() const { return m_value; }
    const Value& operator*() const { return m_value; }
    const Value* operator->() const { return &m_value; }

private:
    Value m_value{};
    std::function<void()> m_onChange;
};

/// Something that happens on screen and is over by itself: a notice, a strike. The scene sees a rising
/// number.
class Cue : public Shown<int> {
public:
    using Shown::Shown;

    void fire() { Shown::operator=(**this + 1); }
};

} // namespace kinetra

// These are the four ways in which a component shows things to its scene. Each declares a public member and
// the read-only QML property of the same name.

/// A text, a number or a flag. A popup is a flag that says whether it is open.
#define KINETRA_SHOWN(Type, name) KINETRA_NOTIFYING(Type, kinetra::Shown<Type>, name)

#define KINETRA_CUE(name) KINETRA_NOTIFYING(int, kinetra::Cue, name)

/// A list for a view; see `Rows`.
#define KINETRA_ROWS(name) KINETRA_CHILD(kinetra::Rows, name)

/// A smaller component that this one owns and constructs.
#define KINETRA_CHILD(Type, name)                                                                            \
    Q_PROPERTY(Type* name READ name##Pointer CONSTANT)                                                       \
public:                                                                                                      \
    Type* name##Pointer()                                                                                    \
    {                                                                                                        \
        return &name;                                                                                        \
    }                                                                                                        \
    Type name;

#define KINETRA_NOTIFYING(Type, Holder, name)                                                                \
    Q_PROPERTY(Type name READ name##Shown NOTIFY name##Changed)                                              \
public:                                                                                                      \
    Q_SIGNAL void name##Changed();                                                                           \
    Type name##Shown() const                                                                                 \
    {                                                                                                        \
        return name;                                                                                         \
    }                                                                                                        \
    Holder name{[this] { Q_EMIT name##Changed(); }};
