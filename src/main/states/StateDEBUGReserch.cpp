/*
 * Lets the pet be moved by debug input while the model camera turns to follow it and the status
 * bar still answers.
 */
#include "main/states/StateDEBUGReserch.h"

#include "frame/MainManager.h"
#include "frame/utility/Bearings.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"
#include "platform/graphics/Camera.h"

namespace fluffin {

REGISTER_STATE(eReserch, StateDEBUGReserch);

void StateDEBUGReserch::Enter() {
    MainManager& main = MainManager::GetInstance();
    main.Pet().ACT_RANDOM_MOVE_INIT();
    main.Hud().SetPopAction();
    main.Hud().SetBottomUIPopAction();
}

void StateDEBUGReserch::Exec() {
    MainManager& main = MainManager::GetInstance();
    PetModelManager& pet = main.Pet();
    pet.UpdateDemandPet();
    pet.ACT_DEBUG_PETMOVED();

    Object& camera = main.m_ModelCamera->Owner();
    // Worked out after the pet has moved, so the camera faces this frame's position; the camera
    // itself stays where it is.
    camera.SetAngles(ThreeDimentionUtility::FollowTargetAngleYOnly(camera.Position(), pet.GetPosition()));
    main.i_MenuTouchUpdate();
}

}  // namespace fluffin
