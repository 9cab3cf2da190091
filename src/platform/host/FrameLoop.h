#pragma once

#include <string_view>

/// The life of a game from its first frame to its last, for whoever keeps the time: the window or the driver.
namespace fluffin::FrameLoop {

/// Builds the scene from a template. One that has no camera gets the standard ones.
void Start(std::string_view scene);
/// One frame, without its drawing. While paused it only lets finished requests complete.
void Step();
void SetPaused(bool isPaused);
bool isPaused();
/// Runs the quit callbacks, and gives their requests a moment to go out.
void Quit();

}  // namespace fluffin::FrameLoop
