#pragma once

#include "platform/time/DateTime.h"

/// The device's calendar clock. It may be read from any thread.
namespace fluffin::Clock {

/// The wall-clock time in the device's zone, flagged as local.
DateTime Now();
DateTime UtcNow();

/// Stops following the system's clock and shows `localNow` until it is advanced.
void Freeze(DateTime localNow);
/// Moves a frozen clock; a running one is left alone.
void Advance(TimeSpan span);

}  // namespace fluffin::Clock
