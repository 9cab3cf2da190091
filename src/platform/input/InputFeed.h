#pragma once

#include <string>

#include "platform/core/Math.h"

/// How the window and the driver tell the host what the player does. Positions are on the virtual screen.
/// What is fed takes effect in the next frames, a press and a release never in the same one.
namespace fluffin::InputFeed {

inline constexpr int kFingerCount = 2;

void Down(int finger, Vec2 position);
void Move(int finger, Vec2 position);
void Up(int finger);
void Back();
/// In notches of a mouse wheel; a touchpad gives fractions. Positive turns towards the player, scrolling down;
/// positive `sideways` scrolls right.
void Wheel(float notches, float sideways = 0);
void DebugKey(std::string name);

/// Step 1 of a frame.
void BeginFrame();

}  // namespace fluffin::InputFeed
