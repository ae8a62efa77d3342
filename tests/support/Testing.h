#pragma once

#include "core/Random.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <deque>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kinetra {

/// Dice that fall as the test says. Once the listed draws are used up, they give their lowest value.
struct LoadedDice final : Random {
    std::deque<int> integers;
    std::deque<float> units;

    LoadedDice(std::deque<int> integers = {}, std::deque<float> units = {})
        : integers(std::move(integers)), units(std::move(units))
    {
    }

    int between(int lowest, int highest) override
    {
        const int draw = next(integers, lowest);
        EXPECT_TRUE(draw >= lowest && draw <= highest) << draw << " from " << lowest << " to " << highest;
        return draw;
    }

    float unit() override { return next(units, 0.0F); }

private:
    template <class Draw>
    static Draw next(std::deque<Draw>& draws, Draw otherwise)
    {
        if (draws.empty())
            return otherwise;
        const Draw draw = draws.front();
        draws.pop_front();
        return draw;
    }
};

/// A local time, written as 2026-03-02T08:00:00.
inline QDateTime localTime(const char* text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace kinetra
