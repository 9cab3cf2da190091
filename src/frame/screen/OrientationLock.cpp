/*
 * Narrows the shared screen settings to the way the device is held, then puts the remembered
 * permissions back. Calls must come in pairs: a second lock without an unlock would remember the
 * narrowed settings.
 */
#include "frame/screen/OrientationLock.h"

namespace fluffin {

void OrientationLock::LockScreenOrientation() {
    Screen::Settings& settings = Screen::CurrentSettings();
    m_Unlocked = settings;
    // A square screen counts as upright.
    if (Screen::Size().x > Screen::Size().y) {
        settings.allowsPortrait = false;
        settings.allowsPortraitUpsideDown = false;
    } else {
        settings.allowsLandscapeLeft = false;
        settings.allowsLandscapeRight = false;
    }
}

void OrientationLock::UnLockScreenOrientation() {
    Screen::Settings& settings = Screen::CurrentSettings();
    // Just the four turning permissions return; other settings keep changes made meanwhile.
    settings.allowsPortrait = m_Unlocked.allowsPortrait;
    settings.allowsPortraitUpsideDown = m_Unlocked.allowsPortraitUpsideDown;
    settings.allowsLandscapeLeft = m_Unlocked.allowsLandscapeLeft;
    settings.allowsLandscapeRight = m_Unlocked.allowsLandscapeRight;
}

}  // namespace fluffin
