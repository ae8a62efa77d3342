#pragma once

#include "core/Random.h"

#include <QByteArray>

#include <iterator>

namespace kinetra::soak {

inline bool oneIn(int chances, Random& random)
{
    return random.between(1, chances) == 1;
}

template <class List>
auto anyOf(const List& list, Random& random)
{
    return *std::next(std::begin(list), random.between(0, static_cast<int>(std::size(list)) - 1));
}

/// Cuts, repeats or overwrites some bytes.
QByteArray mutateBytes(QByteArray bytes, Random& random);

/// Replaces, drops, adds or repeats up to `changes` values of a JSON text. Now and then, and for any other
/// text, it mutates the bytes.
QByteArray mutateJson(const QByteArray& json, int changes, Random& random);

} // namespace kinetra::soak
