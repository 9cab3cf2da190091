/*
 * Sets up a walk at round 0, waits for the scene's fade, then runs the start banner until
 * ShowStartBanner switches to eMove.
 */
#include "walk/states/StateStart.h"

#include "frame/SceneManager.h"
#include "pet/PetModelManager.h"

namespace fluffin {

REGISTER_STATE(eStart, StateStart);

void StateStart::Enter() {
    BeginWalk(0);
    // Has to come before i_MazeReboot, which hands m_Stages to the drawing of the items.
    Floor().m_Stages.SetSpecialItem();
    i_MazeReboot();
    m_Step = Step::eWaitFade;
}

void StateStart::Exec() {
    Items().StartNumberFlash();
    switch (m_Step) {
    case Step::eWaitFade:
        if (!SceneManager::GetInstance().IsFinishFade()) break;
        Main().Pet().SetPetModelVisible(false);
        m_StartTelop.Start();
        m_Step = Step::eBanner;
        break;
    case Step::eBanner:
        ShowStartBanner(m_StartTelop);
        break;
    }
}

}  // namespace fluffin
