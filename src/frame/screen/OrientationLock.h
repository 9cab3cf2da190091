#pragma once

#include "platform/graphics/Screen.h"

namespace fluffin {

/// Keeps the device from turning between upright and sideways for a while, as for a game played by tilting.
class OrientationLock {
public:
    /// Remembers which ways the device may turn, and forbids the two across the way in which it is held.
    void LockScreenOrientation();
    void UnLockScreenOrientation();

private:
    Screen::Settings m_Unlocked = Screen::CurrentSettings();
};

}  // namespace fluffin
