#pragma once

#include <cstdint>

// A local wall-clock moment as a count of 100-nanosecond ticks since midnight at the start of
// 1 January of year 1 (proleptic Gregorian), the form the progress store keeps dates in.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;

    constexpr DateTime() = default;
    explicit constexpr DateTime(int64_t ticks) : _ticks(ticks) {}
    static DateTime FromDate(int year, int month, int day);
    static DateTime Now();    // local time
    static DateTime Today();  // local midnight

    constexpr int64_t Ticks() const { return _ticks; }
    // Midnight at the start of the same day.
    DateTime Date() const;
    DateTime AddDays(int days) const { return DateTime(_ticks + days * TicksPerDay); }

    constexpr bool operator==(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};
