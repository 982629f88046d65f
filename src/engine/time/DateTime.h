#pragma once
// A date and time with 100-nanosecond ticks since 0001-01-01 00:00 (proleptic
// Gregorian calendar), a kind (local, UTC, unspecified), and custom formatting
// with the usual pattern letters ("yyyy-MM-dd HH:mm:ss:fff", "yyyyMMddHHmmss").
// "Now" comes from the system clock unless a test injects a source.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks throw std::out_of_range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Components outside their ranges throw std::out_of_range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();  // UTC

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    int DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }  // 0 Sunday
    int DayOfYear() const;

    // Results outside the range throw std::out_of_range.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // An unspecified time counts as local for ToUniversalTime and as UTC for
    // ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // Milliseconds since 1970-01-01 00:00 UTC of this instant, truncated.
    std::int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeMilliseconds(std::int64_t ms);  // UTC

    // Custom pattern: y M d h H m s f F t letters (repeated for width), ':' and
    // '/' separators, '...' or "..." literals, '\' escapes, '%' for a single
    // letter; anything else is copied. More than seven f/F throws
    // std::invalid_argument.
    std::string ToString(std::string_view format) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

    // The source of "now": a function giving UTC ticks, and the local time's
    // offset from UTC in ticks (nullopt: the system's time zone).
    static void SetNowSource(std::function<std::int64_t()> utcTicks,
                             std::optional<std::int64_t> localOffsetTicks = std::nullopt);
    static void ResetNowSource();
    // Offset of local time from UTC at that UTC instant.
    static std::int64_t LocalOffsetTicks(std::int64_t utcTicks);

private:
    void Civil(int& year, int& month, int& day) const;
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
