/*
 * Maps a mini game's id to its two descriptions: the fixed entry here, with class name and texts,
 * and the row of the loaded MiniGame table. Both are found by using the id as an index, so the
 * entries must keep the order of the ids. More entries than kMiniGameCount do not compile, while
 * fewer would leave blank ones at the end.
 */
#include "minigames/frame/MiniGameCatalog.h"

#include <array>

#include "frame/consts/MiniGames.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

/// In the order of the ids.
constexpr std::array<MiniGameEntry, kMiniGameCount> kCatalog = {{
    {"PuzzleBabble", TID_MINIGAME_COMMON_000, TID_MINIGAME_BOBBLE_000},
    {"NervousBreakDown", TID_MINIGAME_COMMON_001, TID_MINIGAME_NERVOUS_000},
    {"Chase", TID_MINIGAME_COMMON_002, TID_MINIGAME_CHASE_000},
    {"SlidePuzzle", TID_MINIGAME_COMMON_003, TID_MINIGAME_SLIDE_000},
    {"Shisen", TID_MINIGAME_COMMON_004, TID_MINIGAME_SHISEN_000},
    {"Catcher", TID_MINIGAME_COMMON_005, TID_MINIGAME_CHATCH_000},
    {"MatchingPuzzle", TID_MINIGAME_COMMON_006, TID_MINIGAME_MATCH_000},
    {"CupAgain", TID_MINIGAME_COMMON_007, TID_MINIGAME_CUP_000},
    {"SpotTheDiff", TID_MINIGAME_COMMON_008, TID_MINIGAME_SPOT_000},
    {"GemPuzzle", TID_MINIGAME_COMMON_032, TID_MINIGAME_GEMPUZZLE_000},
    {"PipeConnect", TID_MINIGAME_COMMON_033, TID_MINIGAME_PIPECONNECT_000},
    {"Billiards", TID_MINIGAME_COMMON_034, TID_MINIGAME_BILLIARDS_000},
    {"TrumpNumbers", TID_MINIGAME_COMMON_038, TID_MINIGAME_TRUMP_NUMBERS_000},
    {"ExChanger", TID_MINIGAME_COMMON_039, TID_MINIGAME_EXCHANGE_000},
    {"Festival", TID_MINIGAME_COMMON_040, TID_MINIGAME_FESTIVAL_000},
    {"Slide2048", TID_MINIGAME_COMMON_043, TID_MINIGAME_DOUBLE_UP_000},
    {"HongKong", TID_MINIGAME_COMMON_045, TID_MINIGAME_TONTON_000},
    {"PuzzLoop", TID_MINIGAME_COMMON_044, TID_MINIGAME_ROLLING_000},
    {"TenToTen", TID_MINIGAME_COMMON_046, TID_MINIGAME_SLIDE_IN_000},
    {"PokeTwo", TID_MINIGAME_COMMON_049, TID_MINIGAME_TWINCARD_000},
    {"SnakeGame", TID_MINIGAME_COMMON_050, TID_MINIGAME_SNAKEGAME_000},
    {"", TID_MINIGAME_COMMON_053},
    {"", TID_MINIGAME_COMMON_054},
    {"", TID_MINIGAME_COMMON_055},
}};

}  // namespace

// The entry lives as long as the program, so callers may keep the reference. An id beyond the
// table throws; a slot without a game returns an entry whose className is empty.
const MiniGameEntry& MiniGameEntryOf(eMiniGameIDs id) {
    return kCatalog.at(ToInt(id));
}

// Reads the shared pet data on each call, so the table must be loaded first.
const MiniGameInfo& MiniGameInfoOf(eMiniGameIDs id) {
    return CommonPetData::getInstance().m_ItemMiniGameData.ItemList.at(ToInt(id));
}

}  // namespace fluffin
