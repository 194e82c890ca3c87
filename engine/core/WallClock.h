// WallClock.h — the local date and time, for rules that count days and whole seconds between moments.
//
// Now() is the system clock, unless a test has set the current runtime's wall clock: from then on it reads the
// time set plus the runtime's real time passed since (so a stepped clock moves it, and setting it again moves it
// back or forward). Local midnight and the calendar use the process's time zone.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class WallClock {
public:
    using Duration = std::chrono::microseconds;
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Duration>;

    static TimePoint Now();
    // The start of t's local day.
    static TimePoint LocalMidnight(TimePoint t);
    // Whole seconds from `from` to `to`, cut toward zero (negative when `to` is earlier).
    static std::int64_t WholeSecondsBetween(TimePoint from, TimePoint to);
    // The earliest representable moment ("no time yet").
    static TimePoint MinValue() { return TimePoint::min(); }
    // A local date and time (month 1-12).
    static TimePoint FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Sets the current runtime's wall clock to `now`; it then advances with that runtime's real time.
    static void SetForTesting(TimePoint now);
};

}  // namespace engine
