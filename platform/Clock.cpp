/*
 * Supplies the current wall-clock time, from clock_gettime or from a function installed with
 * SetClockSource, and turns it into local calendar fields, 100-nanosecond counts since 1601 and
 * display strings. Only Now consults the installed source, so LocalNow follows a replaced clock.
 * ToFileTime and FromFileTime are plain date arithmetic that take the LocalTime fields as they
 * are, with no time zone applied.
 */
#include "platform/Clock.h"

#include "platform/Format.h"

#include <ctime>

namespace tav
{

namespace
{

// Null means the system clock; it is set only through SetClockSource.
ClockSource g_source = nullptr;

WallTime SystemNow()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return WallTime { static_cast<std::int64_t>(now.tv_sec), static_cast<std::int32_t>(now.tv_nsec) };
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Counting years from March puts the leap day at the end of the year. Worked: 1970-01-01
    // becomes year 1969, era 4, year of era 369, day of year 306 and day of era 135080, and the
    // result is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kEpochDifference = 11644473600LL;

} // namespace

void SetClockSource(ClockSource source)
{
    g_source = source;
}

WallTime Now()
{
    return g_source ? g_source() : SystemNow();
}

LocalTime ToLocalTime(WallTime time)
{
    const time_t seconds = static_cast<time_t>(time.seconds);
    tm parts {};
    LocalTime local;
    // When localtime_r fails, the defaults are answered: 1970-01-01 00:00:00, a Thursday.
    if (!localtime_r(&seconds, &parts))
        return local;
    local.year = parts.tm_year + 1900;
    local.month = parts.tm_mon + 1;
    local.weekday = parts.tm_wday;
    local.day = parts.tm_mday;
    local.hour = parts.tm_hour;
    local.minute = parts.tm_min;
    local.second = parts.tm_sec;
    local.milliseconds = time.nanoseconds / 1000000;
    return local;
}

LocalTime LocalNow()
{
    return ToLocalTime(Now());
}

std::uint64_t ToFileTime(const LocalTime& time)
{
    const std::int64_t days
        = DaysFromCivil(time.year, static_cast<unsigned>(time.month), static_cast<unsigned>(time.day));
    const std::int64_t seconds = days * 86400 + time.hour * 3600 + time.minute * 60 + time.second + kEpochDifference;
    // Dates before 1601-01-01 clamp to 0 rather than wrapping the unsigned count.
    if (seconds < 0)
        return 0;
    return static_cast<std::uint64_t>(seconds) * 10000000ULL + static_cast<std::uint64_t>(time.milliseconds) * 10000ULL;
}

LocalTime FromFileTime(std::uint64_t fileTime)
{
    const std::int64_t total = static_cast<std::int64_t>(fileTime / 10000000ULL) - kEpochDifference;
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    // Division truncates toward zero, so a negative total needs one day borrowed: a total of -1
    // gives day -1 and 86399 seconds, that is 1969-12-31 23:59:59.
    if (rest < 0)
    {
        rest += 86400;
        --days;
    }
    LocalTime local;
    CivilFromDays(days, local.year, local.month, local.day);
    // Day -1 gives (-1 + 11) % 7 = 3, a Wednesday; the +11 keeps negative remainders in range.
    local.weekday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    local.hour = static_cast<int>(rest / 3600);
    local.minute = static_cast<int>(rest / 60 % 60);
    local.second = static_cast<int>(rest % 60);
    local.milliseconds = static_cast<int>(fileTime / 10000ULL % 1000ULL);
    return local;
}

std::u16string FormatShortDate(const LocalTime& time)
{
    return Format(u"%04d/%02d/%02d", time.year, time.month, time.day);
}

std::u16string FormatTimeOfDay(const LocalTime& time)
{
    return Format(u"%d:%02d:%02d", time.hour, time.minute, time.second);
}

} // namespace tav
