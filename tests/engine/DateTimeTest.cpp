/*
 * Checks a date type that counts ticks of 100 ns from the first day of year 1. Known dates are
 * converted to ticks and back, custom patterns are formatted from three fixed moments, and the
 * current time is read through a replaceable source. That source gives UTC ticks along with the
 * local offset, so the clock tests do not depend on the machine's zone.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTime, TicksAndComponentsOfKnownDates) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        long long ticks;
        int dayOfWeek, dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0LL, 1, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000LL, 4, 1},
        {2000, 2, 29, 0, 0, 0, 0, 630873792000000000LL, 2, 60},
        {2024, 1, 2, 3, 4, 5, 6, 638397614450060000LL, 2, 2},
        {2024, 12, 31, 0, 0, 0, 0, 638712000000000000LL, 2, 366},
        {2026, 12, 26, 21, 7, 5, 0, 639339160250000000LL, 6, 360},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000LL, 5, 365},
    };
    // Each case goes both ways, from components to ticks and from ticks to components. Weekdays
    // count from Sunday as 0, so 2024-01-02, a Tuesday, gives 2; the day of the year starts at 1.
    for (const auto& c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        SCOPED_TRACE(t.ToString("yyyy-MM-dd HH:mm:ss.fff"));
        EXPECT_EQ(t.Ticks(), c.ticks);
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
    // 2023 is no leap year, and neither is 1900, since a century year must divide by 400 as 2000
    // in the table does.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks).AddTicks(1), std::out_of_range);
}

TEST(DateTime, CustomPatterns) {
    DateTime morning(2024, 1, 2, 3, 4, 5, 6);
    // The added ticks make the fraction .1234567 s, so every one of the seven fraction digits
    // differs.
    DateTime evening = DateTime(2026, 12, 26, 21, 7, 5).AddTicks(1234567);
    DateTime midnight(2024, 6, 30, 0, 9, 0, 0);
    struct Case {
        const DateTime* when;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {&morning, "yyyy-MM-dd HH:mm:ss:fff", "2024-01-02 03:04:05:006"},
        {&morning, "yyyyMMddHHmmss", "20240102030405"},
        // "mm" is the minute and "hh" the 12-hour clock, whatever the intent.
        {&evening, "yyyymmddhhmmss", "20260726090705"},
        {&evening, "fffffff FFFFFFF FF f", "1234567 1234567 12 1"},
        {&evening, "h:m:s tt t", "9:7:5 PM P"},
        {&midnight, "hh HH H tt", "12 00 0 AM"},
        {&morning, "yy y yyyyy", "24 24 02024"},
        {&morning, "ddd, dd MMM yyyy", "Tue, 02 Jan 2024"},
        {&morning, "dddd d MMMM M", "Tuesday 2 January 1"},
        {&morning, "'yyyy' \"MM\" \\d %d", "yyyy MM d 2"},
        {&midnight, "FFF|fff", "|000"},
    };
    // Capital F drops trailing zeros where small f keeps them: with no fraction, "FFF|fff" gives
    // "|000".
    for (const auto& c : cases) EXPECT_EQ(c.when->ToString(c.pattern), c.expected) << c.pattern;
    // A tick is the seventh decimal of a second, so an eighth digit has no meaning.
    EXPECT_THROW(morning.ToString("ffffffff"), std::invalid_argument);
}

TEST(DateTime, InjectedNowGivesLocalAndUtcAndUnixMilliseconds) {
    DateTime utc(2024, 1, 2, 20, 30, 0, 250, DateTimeKind::Utc);
    // The lambda refers to the local variable, so changing it moves the clock. The second argument
    // is the local offset: 20:30 UTC plus 8 hours is 04:30 on the next day.
    DateTime::SetNowSource([&] { return utc.Ticks(); }, 8 * DateTime::TicksPerHour);

    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_EQ(now.ToString("yyyy-MM-dd HH:mm:ss:fff"), "2024-01-03 04:30:00:250");
    EXPECT_EQ(DateTime::UtcNow().Ticks(), utc.Ticks());
    EXPECT_EQ(now.ToUniversalTime().Ticks(), utc.Ticks());
    // Unix time counts from the UTC instant, so the offset must come off the local value first.
    EXPECT_EQ(now.ToUnixTimeMilliseconds(), 1704227400250LL);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1704227400250LL).Ticks(), utc.Ticks());

    utc = utc.AddSeconds(1.5);  // the source is read on every call
    EXPECT_EQ(DateTime::Now().ToString("HH:mm:ss:fff"), "04:30:01:750");
    // The source refers to a local of this test and must be gone before that local is.
    DateTime::ResetNowSource();
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

}  // namespace
