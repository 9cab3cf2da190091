#include "frame/MainManager.h"
#include "frame/states/StateDEBUGReserch.h"
#include "frame/states/StateHelpTips.h"
#include "frame/states/StateTitle.h"
#include "home/StateGotoBed.h"
#include "home/StateMainMenu.h"
#include "home/care/StateCure.h"
#include "home/care/StateMeal.h"
#include "home/care/StateMiniGame.h"
#include "home/care/StateShower.h"
#include "home/runaway/StateHomeRunAway.h"
#include "home/tutorial/StateTutorial.h"
#include "minigames/frame/StateMiniGameAllCtrl.h"
#include "minigames/selection/StateStroke.h"
#include "shops/pets/StatePetShopZwei.h"
#include "shops/room/StateLayoutChange.h"
#include "walk/states/StateGoal.h"
#include "walk/states/StateMapScrool.h"
#include "walk/states/StateMazeRoundMove.h"
#include "walk/states/StateMove.h"
#include "walk/states/StateReborn.h"
#include "walk/states/StateStart.h"
#include "walk/states/StateTutorialMaze.h"

namespace fluffin {

void MainManager::CreateStates() {
    using enum eGameState;
    State[ToInt(eStart)] = std::make_unique<StateStart>();
    State[ToInt(eTutorialMaze)] = std::make_unique<StateTutorialMaze>();
    State[ToInt(eMove)] = std::make_unique<StateMove>();
    State[ToInt(eScrool)] = std::make_unique<StateMapScrool>();
    State[ToInt(eMazeRoundMove)] = std::make_unique<StateMazeRoundMove>();
    State[ToInt(eGoal)] = std::make_unique<StateGoal>();
    State[ToInt(eReborn)] = std::make_unique<StateReborn>();
    State[ToInt(eTitle)] = std::make_unique<StateTitle>();
    State[ToInt(eMainManu)] = std::make_unique<StateMainMenu>();
    State[ToInt(eStroke)] = std::make_unique<StateStroke>();
    State[ToInt(eMeal)] = std::make_unique<StateMeal>();
    State[ToInt(eCure)] = std::make_unique<StateCure>();
    State[ToInt(eMiniGame)] = std::make_unique<StateMiniGame>();
    State[ToInt(eShower)] = std::make_unique<StateShower>();
    State[ToInt(eGotoBed)] = std::make_unique<StateGotoBed>();
    State[ToInt(eMiniGameCtrl)] = std::make_unique<StateMiniGameAllCtrl>();
    State[ToInt(eTutorial)] = std::make_unique<StateTutorial>();
    State[ToInt(eHomeRunAway)] = std::make_unique<StateHomeRunAway>();
    State[ToInt(eReserch)] = std::make_unique<StateDEBUGReserch>();
    State[ToInt(ePetShopZwei)] = std::make_unique<StatePetShopZwei>();
    State[ToInt(eLayoutChange)] = std::make_unique<StateLayoutChange>();
    State[ToInt(eHelpTips)] = std::make_unique<StateHelpTips>();
}

}  // namespace fluffin
