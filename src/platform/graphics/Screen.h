#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Math.h"

namespace fluffin {

/// The units of all 2D layout: the origin is at the centre and y points up.
inline constexpr Vec2 kVirtualSize{480, 800};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The screen that the game sees. Its size is fixed at start; the host fits it into the window.
namespace Screen {

/// In pixels.
Vec2 Size();
/// Where the virtual screen lies, in fractions of the screen.
Rect VirtualViewport();
/// From pixels, counted from the bottom left, to virtual units, and back.
Vec2 ToVirtual(Vec2 pixels);
Vec2 FromVirtual(Vec2 position);

/// What a device that can turn or sleep is asked to do. A desktop window heeds only `isNeverSleep` and `marginColor`.
struct Settings {
    bool isNeverSleep = false;
    /// Fills a window of another shape than the screen around it.
    Color marginColor{0, 0, 0, 1};
    int targetFrameRate = 60;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool allowsPortrait = true;
    bool allowsPortraitUpsideDown = false;
    bool allowsLandscapeLeft = false;
    bool allowsLandscapeRight = false;
};
Settings& CurrentSettings();

/// The scene as it stands, as a PNG file's bytes. Take it after `co_await EndOfFrame()`. Throws without a display.
std::string CapturePng();

/// For the host.
void SetSize(Vec2 pixels);

}  // namespace Screen
}  // namespace fluffin
