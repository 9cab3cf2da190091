#pragma once

#include "platform/core/Math.h"

namespace fluffin {

/// The tints, the tick and the placements that the screens share.
namespace Consts {

/// The tints of a button at rest, held and out of use, and of the count on an article that the shop points out.
inline constexpr Color DEFAULT_COLOR = Color::Bytes(255, 255, 255);

inline constexpr Color TOUCH_COLOR = Color::Bytes(155, 155, 155);

inline constexpr Color DONT_TOUCH_COLOR = Color::Bytes(100, 100, 100);

inline constexpr Color BUY_COLOR = Color::Bytes(249, 134, 121);

/// Ticks per second. Every timer and motion of the game counts ticks.
inline constexpr float SPD_DELTA = 62.5f;

/// The circle on which the pets stand on a turning table, and how far back its centre lies.
inline constexpr float ROT_RADIUS = 1.4f;

inline constexpr float PETSELECT_BASE_Z = ROT_RADIUS / 3;

inline constexpr float YPOSITION_DEFAULT_3D_TO_2D = -115;

inline constexpr float YRANGE_3D_TO_2D = 115;

inline constexpr double DownLimitTime = 1;

/// The screen fade. Fading in covers the screen; fading out uncovers it.
enum class eFadeState { eNone, eFadeIn, eFadeOut, eFinish, eFadeInOut, eMax };

/// Whether the status bar is on the screen.
enum class eUI_STATUS { eNORMAL, eHIDE };

}  // namespace Consts

}  // namespace fluffin
