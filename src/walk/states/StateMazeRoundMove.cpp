/*
 * Plays the round banner in two stages, each waited out through isEndAction: after the first the
 * next maze is built, after the second the banner is destroyed and eMove follows.
 */
#include "walk/states/StateMazeRoundMove.h"

#include "frame/MainResourceManager.h"
#include "pet/PetModelManager.h"
#include "walk/windows/MazeRoundMove.h"

namespace fluffin {

REGISTER_STATE(eMazeRoundMove, StateMazeRoundMove);

void StateMazeRoundMove::Enter() {
    m_MoveAction = MainResourceManager::CreateComponent<MazeRoundMove>("Main/Component/MazeRoundMove");
    m_MoveAction->Initialize(Main().RoundNum, Main().Pet().GetID());
    // Raised after the banner took the old number, but before i_MazeReboot draws for the new one.
    ++Main().RoundNum;
    m_Seq = Step::eBanner;
}

void StateMazeRoundMove::Exec() {
    Items().StartNumberFlash();
    if (!m_MoveAction->isEndAction()) return;
    switch (m_Seq) {
    case Step::eBanner:
        i_MazeReboot();
        m_MoveAction->DestroyAction();
        m_Seq = Step::eFadingOut;
        break;
    case Step::eFadingOut:
        m_MoveAction.Destroy();
        Main().i_ChangeState(eGameState::eMove);
        break;
    }
}

}  // namespace fluffin
