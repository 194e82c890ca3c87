/*
 * Reads the wall clock and does calendar arithmetic on it in microsecond time points. A time set
 * for a test is kept in a module of the current runtime, which SetForTesting writes and Now reads
 * back. LocalMidnight breaks a moment into local calendar fields and hands the date to FromLocal,
 * which turns such fields into a moment again.
 */
#include "engine/core/WallClock.h"

#include <ctime>
#include <limits>
#include <optional>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

// A runtime's wall clock as a test set it.
class WallClockModule final : public RuntimeModule {
public:
    explicit WallClockModule(Runtime&) {}
    // While this is empty, Now falls through to the system clock.
    std::optional<WallClock::TimePoint> setAt;
    double realtimeAtSet = 0;
};

}  // namespace

WallClock::TimePoint WallClock::Now() {
    if (Runtime* runtime = Runtime::CurrentOrNull())
        if (auto* clock = runtime->FindModule<WallClockModule>(); clock && clock->setAt) {
            // Set to 12:00:00 at real time 5.0 s, the clock reads 12:00:02.5 once real time
            // reaches 7.5 s.
            const double passed = runtime->GetTime().realtimeSinceStartup - clock->realtimeAtSet;
            return *clock->setAt + std::chrono::duration_cast<Duration>(std::chrono::duration<double>(passed));
        }
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::now());
}

void WallClock::SetForTesting(TimePoint now) {
    Runtime& runtime = Runtime::Current();
    auto& clock = runtime.GetModule<WallClockModule>();
    clock.setAt = now;
    clock.realtimeAtSet = runtime.GetTime().realtimeSinceStartup;
}

WallClock::TimePoint WallClock::LocalMidnight(TimePoint t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(t));
    std::tm local{};
    localtime_r(&seconds, &local);
    return FromLocal(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::int64_t WallClock::WholeSecondsBetween(TimePoint from, TimePoint to) {
    // In 128 bits: from the earliest moment the difference does not fit a 64-bit count of microseconds.
    const __int128 micros = static_cast<__int128>(to.time_since_epoch().count()) - from.time_since_epoch().count();
    // From second 10 to second 8.5 is -1,500,000 microseconds, which gives -1, not -2.
    const __int128 seconds = micros / 1'000'000;  // cuts toward zero
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    return seconds > kMax ? kMax : seconds < kMin ? kMin : static_cast<std::int64_t>(seconds);
}

WallClock::TimePoint WallClock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 makes mktime decide whether summer time applies on that date; the zero from the
    // initializer would mean standard time and shift summer dates by an hour.
    local.tm_isdst = -1;
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::from_time_t(std::mktime(&local)));
}

}  // namespace engine
