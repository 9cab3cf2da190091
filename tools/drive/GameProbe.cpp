/*
 * Takes a snapshot of the running game for scripts, turning its state and mode into names and
 * adding the coins and leads from Purse.
 */
#include "drive/GameProbe.h"

#include <array>

#include "frame/MainManager.h"
#include "frame/consts/ToInt.h"
#include "frame/player/Purse.h"

namespace fluffin {
namespace {

constexpr std::array kStateNames = {
    "eStart",    "eTutorialMaze", "eMove",    "eScrool",      "eMazeRoundMove", "eGoal",    "eReborn",  "eTitle",
    "eMainManu", "eStroke",       "eMeal",    "eCure",        "eMiniGame",      "eShower",  "eGotoBed", "eMiniGameCtrl",
    "eTutorial", "eHomeRunAway",  "eReserch", "ePetShopZwei", "eLayoutChange",  "eHelpTips"};
// Catches a state added without a name, but not a wrong order: each name must stand at its state's
// number.
static_assert(kStateNames.size() == ToInt(eGameState::eMax));

// The empty entry holds index 3, so that "eREVIEW_MODE" stays at 4. A mode beyond the list makes
// `at` throw.
constexpr std::array kModeNames = {"eMAINGAME_MODE", "eOPTION_MODE", "eCHARGE_MODE", "", "eREVIEW_MODE", "eCUTIN_ADS"};

}  // namespace

std::optional<GameProbe> GameProbe::Take() {
    if (!MainManager::m_Instance) return std::nullopt;
    const MainManager& game = MainManager::GetInstance();
    return GameProbe{.state = kStateNames.at(ToInt(game.m_eGameState)),
                     .mode = kModeNames.at(ToInt(game.m_eGameModeState)),
                     .coins = Purse::Coins(),
                     .leads = Purse::Leads()};
}

}  // namespace fluffin
