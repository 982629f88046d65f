/*
 * Converts between a count of 100-nanosecond ticks and calendar fields, time zones, Unix
 * milliseconds and formatted text. The tick count is the only stored form of the time: the
 * constructors check and build it, Civil turns it back into year, month and day, and ToString
 * formats those fields. UtcNow and LocalOffsetTicks read an optional injected source from g_now
 * under g_nowMutex and otherwise ask the system. Arithmetic outside the supported range throws,
 * while zone conversion clamps to the range instead.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

// An empty utcTicks means the system clock, and an empty localOffset means the system time zone,
// so a default NowSource injects nothing.
struct NowSource {
    std::function<std::int64_t()> utcTicks;
    std::optional<std::int64_t> localOffset;
};

std::mutex g_nowMutex;
NowSource g_now;

// Days since 0001-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t yy = y - 1;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // yy counts the full years before y, so the divisions add only the leap days of earlier years.
    // For 1970-01-01: 718685 + 492 - 19 + 4 = 719162 days, which times TicksPerDay is
    // UnixEpochTicks.
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + kCumulative[m - 1] + (d - 1);
    // kCumulative describes a common year, so the leap day of y itself counts only from March on.
    if (leap && m > 2) ++days;
    return days;
}

// The month indexes the table directly, so it must already be within 1..12.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

std::int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks +
           std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("date and time out of range");
    return ticks;
}

// The sum is tested as a double first, so that a huge delta is never cast to an integer, and the
// negated test rejects NaN too. The addition itself uses integers because a double of this size
// can't hold every tick. As a double, MaxTicks rounds up by one, so CheckedTicks repeats the test
// exactly.
std::int64_t AddChecked(std::int64_t ticks, double delta) {
    double result = static_cast<double>(ticks) + delta;
    if (!(result >= 0.0 && result <= static_cast<double>(DateTime::MaxTicks)))
        throw std::out_of_range("date and time out of range");
    return CheckedTicks(ticks + static_cast<std::int64_t>(delta));
}

// Pads with zeros on the left up to width and never cuts: 7 at width 2 gives 07, and 2024 at width
// 3 stays 2024.
void AppendNumber(std::string& out, long long value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before the day because DaysInMonth indexes its table with it; the
    // short-circuit keeps a bad month from getting there.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("date and time component out of range");
    ticks_ = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
             second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

void DateTime::SetNowSource(std::function<std::int64_t()> utcTicks,
                            std::optional<std::int64_t> localOffsetTicks) {
    std::lock_guard lock(g_nowMutex);
    g_now = NowSource{std::move(utcTicks), localOffsetTicks};
}

void DateTime::ResetNowSource() {
    std::lock_guard lock(g_nowMutex);
    g_now = NowSource{};
}

std::int64_t DateTime::LocalOffsetTicks(std::int64_t utcTicks) {
    {
        std::lock_guard lock(g_nowMutex);
        // An injected offset holds for every instant, so a test sees no daylight saving changes.
        if (g_now.localOffset) return *g_now.localOffset;
    }
    std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    // If the system can't convert the time, local time is taken to equal UTC.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

DateTime DateTime::UtcNow() {
    std::function<std::int64_t()> source;
    {
        std::lock_guard lock(g_nowMutex);
        // The source is copied under the lock and called after its release, since a source that
        // used g_nowMutex itself, say through SetNowSource, would otherwise deadlock.
        source = g_now.utcTicks;
    }
    return DateTime(source ? source() : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

// Peels off whole cycles of 400, 100, 4 and 1 years, which have 146097, 36524, 1461 and 365 days.
// The last day of a leap cycle would give a quotient of 4, hence the two clamps to 3. For
// 2000-12-31, n is 730484: y400 is 4, y100 is clamped to 3, y4 is 24 and y1 is clamped to 3,
// giving 1600 + 300 + 96 + 3 + 1 = 2000 with n = 365.
void DateTime::Civil(int& year, int& month, int& day) const {
    std::int64_t n = ticks_ / TicksPerDay;  // days since 0001-01-01
    std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // n is now the zero-based day of the year, and whole months are taken off until the rest fits
    // in month m.
    int m = 1;
    while (n >= DaysInMonth(year, m)) n -= DaysInMonth(year, m++);
    month = m;
    day = static_cast<int>(n) + 1;
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y = Year();
    return static_cast<int>(ticks_ / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // The upper limit is compared with MaxTicks - ticks because ticks_ + ticks could overflow
    // before it was tested.
    if ((ticks > 0 && ticks_ > MaxTicks - ticks) || (ticks < 0 && ticks_ < -ticks))
        throw std::out_of_range("date and time out of range");
    return DateTime(ticks_ + ticks, kind_);
}

// Rounds to whole milliseconds, halves away from zero. AddSeconds and AddDays come through here,
// so AddSeconds(0.0004) adds nothing and AddSeconds(0.0006) adds 1 ms.
DateTime DateTime::AddMilliseconds(double ms) const {
    return DateTime(AddChecked(ticks_, std::round(ms) * static_cast<double>(TicksPerMillisecond)), kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(seconds * 1000.0);
}
DateTime DateTime::AddDays(double days) const {
    return AddMilliseconds(days * 86'400'000.0);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset in force at this local time: take it at the instant the local
    // time would be with the offset of its own wall-clock reading.
    std::int64_t guess = ticks_ - LocalOffsetTicks(ticks_);
    // The second lookup corrects the guess near an offset change. If a zone goes from +1 to +2
    // hours at 01:00 UTC, local 01:30 first finds +2 and guesses 23:30 of the day before; the
    // offset there is +1, so the result is 00:30 UTC.
    std::int64_t utc = ticks_ - LocalOffsetTicks(guess);
    return DateTime(utc < 0 ? 0 : (utc > MaxTicks ? MaxTicks : utc), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // ticks_ is read as UTC here, so a single lookup gives the right offset.
    std::int64_t local = ticks_ + LocalOffsetTicks(ticks_);
    return DateTime(local < 0 ? 0 : (local > MaxTicks ? MaxTicks : local), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
    return (ToUniversalTime().ticks_ - UnixEpochTicks) / TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t ms) {
    // The limits are compared in milliseconds, before the multiplication below could overflow.
    if (ms < -UnixEpochTicks / TicksPerMillisecond || ms > (MaxTicks - UnixEpochTicks) / TicksPerMillisecond)
        throw std::out_of_range("date and time out of range");
    return DateTime(UnixEpochTicks + ms * TicksPerMillisecond, DateTimeKind::Utc);
}

std::string DateTime::ToString(std::string_view format) const {
    int year, month, day;
    Civil(year, month, day);
    std::string out;
    out.reserve(format.size() + 8);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // n is first the length of the run of equal characters, which sets the width or style.
        // Quotes, backslash and % replace it with the number of pattern characters they consume.
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        int count = static_cast<int>(n);
        switch (c) {
            case 'y':
                // One or two letters give the year within its century: 2007 is 7 for y and 07 for
                // yy, while yyyy gives 2007.
                if (count <= 2)
                    AppendNumber(out, year % 100, count);
                else
                    AppendNumber(out, year, count);
                break;
            case 'M':
                if (count <= 2)
                    AppendNumber(out, month, count);
                else
                    out += count == 3 ? std::string(kMonthNames[month - 1], 3) : kMonthNames[month - 1];
                break;
            case 'd':
                if (count <= 2)
                    AppendNumber(out, day, count);
                else
                    out += count == 3 ? std::string(kDayNames[DayOfWeek()], 3) : kDayNames[DayOfWeek()];
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                int h = Hour() % 12;
                AppendNumber(out, h == 0 ? 12 : h, count >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                AppendNumber(out, Hour(), count >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendNumber(out, Minute(), count >= 2 ? 2 : 1);
                break;
            case 's':
                AppendNumber(out, Second(), count >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                if (count > 7) throw std::invalid_argument("too many fraction digits in date pattern");
                std::int64_t fraction = ticks_ % TicksPerSecond;
                // A second has seven fraction digits in ticks; the surplus ones are dropped, not
                // rounded. With fff, 1234567 becomes 123.
                for (int k = count; k < 7; ++k) fraction /= 10;
                std::string digits;
                AppendNumber(digits, fraction, count);
                // F also strips trailing zeros, so a fraction of zero prints no digits.
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += Hour() < 12 ? (count == 1 ? "A" : "AM") : (count == 1 ? "P" : "PM");
                break;
            case '\'':
            case '"': {
                // A quoted literal, one quote at a time.
                n = 1;
                std::size_t j = i + 1;
                // A backslash inside the quotes copies the next character as it is, even the quote
                // itself. A literal without a closing quote runs to the end of the pattern.
                while (j < format.size() && format[j] != c) {
                    if (format[j] == '\\' && j + 1 < format.size()) ++j;
                    out += format[j++];
                }
                n = (j < format.size() ? j + 1 : j) - i;
                break;
            }
            case '\\':
                n = 1;
                // A backslash at the very end of the pattern prints nothing.
                if (i + 1 < format.size()) {
                    out += format[i + 1];
                    n = 2;
                }
                break;
            case '%':
                n = 1;
                break;  // marks the next letter as a pattern letter
            default:
                out.append(n, c);  // separators ':' '/' and any other character
                break;
        }
        i += n;
    }
    return out;
}

}  // namespace engine
