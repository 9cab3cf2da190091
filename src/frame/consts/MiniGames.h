#pragma once

namespace fluffin {

/// The mini games, and how they show a time.
namespace Consts {

/// The mini games. The numbers are saved.
enum class eMiniGameIDs {
    ePuzzleBabble,
    eNervousBreak,
    ePetChase,
    eSlidePuzzle,
    eShisen,
    eCatcher,
    eMatchPuzzle,
    eCupAgain,
    eSpotTheDiff,
    eGemPuzzle,
    ePipeConnect,
    eBilliards,
    eNext,
    eExChange,
    eFestival,
    eDoubleUp,
    eHongKong,
    ePuzzLoop,
    eTentoTen,
    ePokeTwo,
    eSnakeGame,
    eCommingSoon1,
    eCommingSoon2,
    eCommingSoon3,
    eMax
};

inline constexpr float MINIGAME_RESULT_WINDOW_RESIZE_FRAME = 5;

/// How the mini games show a time in seconds: with one decimal, as in "12.5".
inline constexpr const char* MINIGAME_TIME_PRINT = "{:.1f}";

}  // namespace Consts

inline constexpr int kMiniGameCount = static_cast<int>(Consts::eMiniGameIDs::eMax);

}  // namespace fluffin
