/*
 * Turns calendar dates and the system clock into ticks counted from year 1, by working in Unix
 * time and then shifting by a fixed number of days.
 */
#include "game/flow/DateTime.h"

#include <chrono>
#include <ctime>

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;

// Rounds down where plain division rounds toward zero, so tick -1 falls in day -1 and not in day
// 0.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day) {
    using namespace std::chrono;
    // A day past the end of a valid month rolls over: 31 April becomes 1 May.
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return DateTime((date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TicksPerDay);
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, TicksPerSecond>>>(now.time_since_epoch());
    const int64_t utcTicks = sinceEpoch.count() + kDaysBeforeUnixEpoch * TicksPerDay;
    // The offset is in seconds east of UTC with daylight saving included; at UTC+2 it adds 7,200
    // seconds, or 72,000,000,000 ticks.
    return DateTime(utcTicks + static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond);
}

DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::Date() const { return DateTime(FloorDiv(_ticks, TicksPerDay) * TicksPerDay); }
