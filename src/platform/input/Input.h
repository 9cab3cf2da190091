#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace fluffin {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// On the virtual screen.
    Vec2 position{0};
    /// In pixels from the bottom left.
    Vec2 screenPosition{0};
};

/// What the player did, as of this frame. Reading consumes nothing.
namespace Input {

/// The pointer is the first finger. It is pressed in one frame and released in a later one; held is true from the
/// press frame up to the frame before the release.
bool isPressed();
bool isHeld();
bool isReleased();
/// On the virtual screen. It stays where it was released.
Vec2 Position();
/// In pixels from the bottom left.
Vec2 ScreenPosition();

/// The pointer's taps: the frame count since the start and the place of the latest press, and of the release before
/// it, and the frame of the press that this release ended. Counted from the first frame; a frame of none is -1.
struct Taps {
    int pressFrame = -1;
    Vec2 pressPosition{0};
    int releaseBeforeFrame = -1;
    Vec2 releaseBeforePosition{0};
    int pressBeforeFrame = -1;
    /// Text was typed between the release before and the latest press.
    bool isTypedBetween = false;
};
const Taps& LatestTaps();
/// Asked once for each new press of the pointer, before anything reads it, with the taps that it makes. A press that
/// it declines reads as none, and so do its hold and its release, as a press in the letterbox bars does; it still
/// counts among the taps.
void SetPressFilter(std::function<bool(const Taps&)> isDeclined);
/// Frames since the start.
int Frame();

/// The fingers that are down, and those lifted in this frame, by finger number.
std::span<const Touch> Touches();

/// How far the wheel or the touchpad scrolled in this frame, in notches: positive scrolls down, to what lies below.
float Wheel();
/// How far a touchpad (or a tilting wheel) scrolled sideways in this frame, in notches: positive scrolls right, to
/// what lies there.
float SidewaysWheel();

bool isBackPressed();
bool isBackReleased();

/// Debug keys, by names such as "E", "Space" or "Up". Only the driver has them; each is held for one frame.
bool isKeyPressed(std::string_view key);

}  // namespace Input
}  // namespace fluffin
