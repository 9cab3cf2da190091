/*
 * Gives the time as UTC, either from the system clock or, once frozen, from a stored tick count,
 * and derives local time from that. Freezing stores the ticks before it raises the flag, so a
 * reader that sees the flag finds them set.
 */
#include "platform/time/Clock.h"

#include <atomic>
#include <chrono>

namespace fluffin::Clock {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

std::atomic<bool> g_isFrozen = false;
std::atomic<int64_t> g_FrozenUtcTicks = 0;

}  // namespace

DateTime Now() {
    return UtcNow().ToLocalTime();
}

DateTime UtcNow() {
    if (g_isFrozen) return DateTime::FromTicks(g_FrozenUtcTicks);
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixTime(TimeSpan::FromTicks(sinceEpoch.count()));
}

void Freeze(DateTime localNow) {
    g_FrozenUtcTicks = localNow.ToUniversalTime().Ticks();
    g_isFrozen = true;
}

void Advance(TimeSpan span) {
    g_FrozenUtcTicks += span.Ticks();
}

}  // namespace fluffin::Clock
