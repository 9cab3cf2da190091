#pragma once

namespace fluffin {

/// The walk's maze and what lies on it.
namespace Consts {

/// The walk's maze, in chips and in screen units.
inline constexpr int MAP_WIDTH = 7;

inline constexpr int MAP_HEIGHT = 9;

inline constexpr int MAP_CHIP_MAX = MAP_WIDTH * MAP_HEIGHT;

inline constexpr int ALLSIZE = MAP_CHIP_MAX;

inline constexpr int MAP_WALL_WIDTH = MAP_WIDTH + 1;

inline constexpr int MAP_WALL_HEIGHT = MAP_HEIGHT + 1;

inline constexpr int FLOAR_CHIP_SIZE = 64;

inline constexpr int TOUCH_AREA_SIZE_X = MAP_WIDTH * FLOAR_CHIP_SIZE;

inline constexpr int TOUCH_AREA_SIZE_Y = MAP_HEIGHT * FLOAR_CHIP_SIZE;

inline constexpr float FIRST_POSITION_X = -224;

inline constexpr float FIRST_POSITION_Y = 192;

inline constexpr float ADD_TOUCH_AREA_TOP = 48;

/// What can lie on a chip of the walk map.
enum class eItemCode {
    eITEM_NONE = -1,
    eITEM_START,
    eITEM_GOAL,
    eITEM_COIN,
    eITEM_BIGCOIN,
    eITEM_MEGACOIN,
    eITEM_DIAMOND,
    eITEM_STEP = 7,
    eITEM_STEP2 = 18,
    eITEM_FISH,
    eMAX
};

}  // namespace Consts

}  // namespace fluffin
