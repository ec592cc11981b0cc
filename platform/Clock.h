// Wall-clock time and its local calendar form. The clock can be replaced,
// so tests see fixed times.
#pragma once

#include <cstdint>
#include <string>

namespace tav
{

// Seconds and nanoseconds since 1970-01-01 UTC.
struct WallTime
{
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;
};

// A local calendar time (month 1-12, day 1-31, weekday 0 = Sunday).
struct LocalTime
{
    int year = 1970;
    int month = 1;
    int weekday = 4;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

using ClockSource = WallTime (*)();

// Null restores the system clock (clock_gettime, CLOCK_REALTIME).
void SetClockSource(ClockSource source);
WallTime Now();

// The time in the local time zone (localtime_r).
LocalTime ToLocalTime(WallTime time);
LocalTime LocalNow();

// A local calendar time as 100-nanosecond intervals since 1601-01-01, the
// count that save indexes store and compare.
std::uint64_t ToFileTime(const LocalTime& time);
LocalTime FromFileTime(std::uint64_t fileTime);

// "2024/05/01": the short date of the Japanese locale.
std::u16string FormatShortDate(const LocalTime& time);
// "9:05:07": the 24-hour time of day with seconds, hour not padded.
std::u16string FormatTimeOfDay(const LocalTime& time);

} // namespace tav
