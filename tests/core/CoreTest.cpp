/*
 * Checks the number, text, time and JSON helpers with literal inputs. The default locale is shared
 * by the whole process, so the test that changes it ends by setting the C locale.
 */
#include "core/Calendar.h"
#include "core/Json.h"
#include "core/Numbers.h"
#include "support/Testing.h"

#include <QLocale>

#include <cmath>
#include <set>

namespace kinetra {
namespace {

TEST(Numbers, PlacesAreEnglishOrdinals)
{
    QStringList places;
    // 11, 12, 13 and 113 take "th" although they end in 1, 2 or 3, while 102 still takes "nd".
    for (const int place : {1, 2, 3, 4, 11, 12, 13, 21, 102, 113})
        places << ordinal(place);
    EXPECT_EQ(places.join(' '), "1st 2nd 3rd 4th 11th 12th 13th 21st 102nd 113th");
}

TEST(Numbers, StopAtTheLimitsOf32Bits)
{
    int counter = intMax - 1;
    addTo(counter, 5);
    EXPECT_EQ(counter, intMax);
    // The true product is -10'000'000'000, far below the 32-bit range, and has to stop at intMin
    // instead of wrapping.
    EXPECT_EQ(product(-100'000, 100'000), intMin);
    EXPECT_EQ(truncated(3e20F), intMax);
    EXPECT_EQ(truncated(-2.9F), -2);
    EXPECT_EQ(truncated(std::nanf("")), 0);
}

TEST(Texts, AreTheSameInEveryLocale)
{
    // German would write "12,6" and "Montag", so a helper that followed the default locale would
    // fail here.
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(formatted(0.126F * 100), "12.6");
    EXPECT_EQ(formatted(0.3F * 100), "30");
    EXPECT_EQ(formatted(4'500'000), "4500000");
    EXPECT_EQ(weekdayName(QDate(2026, 3, 2)), "Monday");
    EXPECT_EQ(clockText(26 * 3600 + 65), "26:01:05");
    QLocale::setDefault(QLocale::c());
}

TEST(TimeStamp, KeepsTheInstantAcrossAChangeOfOffset)
{
    // Both clocks read 02:30, but that is 00:30 UTC at two hours' offset and 01:30 UTC at one.
    const QDateTime summer(QDate(2026, 10, 25), QTime(2, 30), Qt::OffsetFromUTC, 7200);
    const QDateTime winter(QDate(2026, 10, 25), QTime(2, 30), Qt::OffsetFromUTC, 3600);
    EXPECT_EQ(fromTimeStamp(toTimeStamp(summer)).value().secsTo(winter), 3600);
    EXPECT_FALSE(fromTimeStamp("yesterday"));
    EXPECT_FALSE(fromTimeStamp(""));
}

TEST(SeededRandom, ReachesBothEndsOfARange)
{
    SeededRandom random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.between(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

struct Sample {
    QString zebra;
    QList<float> apple;
    bool mango;
    KINETRA_FIELDS(zebra, apple, mango)
};

TEST(Json, WritesFieldsInOrderAndFloatsWithoutAnExponent)
{
    // JSON has no NaN, so it is written as 0.
    EXPECT_EQ(toJson(Sample{"a\"Ω\n", {0.1F, 1e10F, 1e-7F, std::nanf("")}, true}),
              R"({"zebra":"a\"Ω\n","apple":[0.1,10000000000,0.0000001,0],"mango":true})");
}

} // namespace
} // namespace kinetra
