#pragma once

#include <memory>

namespace fluffin {

/// The screens and phases of the game.
enum class eGameState {
    eStart,  ///< A new walk; the next six belong to the walk too.
    eTutorialMaze,
    eMove,
    eScrool,
    eMazeRoundMove,
    eGoal,
    eReborn,
    eTitle,
    eMainManu,  ///< The home screen.
    eStroke,    ///< The mini-game selection.
    eMeal,
    eCure,
    eMiniGame,  ///< The toy screen.
    eShower,
    eGotoBed,
    eMiniGameCtrl,  ///< A running mini game.
    eTutorial,
    eHomeRunAway,
    eReserch,
    ePetShopZwei,
    eLayoutChange,
    eHelpTips,
    eMax,
};

/// What lies over the current state, which stands still meanwhile.
enum class eMODE_STATE { eMAINGAME_MODE = 0, eOPTION_MODE = 1, eCHARGE_MODE = 2, eREVIEW_MODE = 4, eCUTIN_ADS = 5 };

/// One screen or phase. It lives for the whole run and keeps its fields between visits.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    /// Runs once a frame while the state is current and nothing lies over it.
    virtual void Exec() = 0;
    virtual void Exit() = 0;
};

/// Makes a state. Each state's own file registers its maker with `REGISTER_STATE`, so the main manager names none.
using StateMaker = std::unique_ptr<IState> (*)();
/// Throws when `state` has a maker already.
bool RegisterState(eGameState state, StateMaker make);
/// The maker registered for `state`, or none.
StateMaker RegisteredState(eGameState state);

#define REGISTER_STATE(state, Class)                              \
    [[maybe_unused]] static const bool isRegisteredState##Class = \
        RegisterState(eGameState::state, []() -> std::unique_ptr<IState> { return std::make_unique<Class>(); })

}  // namespace fluffin
