#pragma once

#include "home/HomeState.h"

namespace fluffin {

class RunAwayWindow;

/// The empty room after the pet has run away: the player searches for it, or starts over with another.
/// Running away is switched off (`HomeRunAwayCheck`), so play does not lead here.
class StateHomeRunAway : public HomeState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    enum class Step { eOpening, eAsking, eSearching, eFound, eClosing, eComingHome, eToPetShop };

    void Ask();
    void LetPetIn();
    static void GiveUpPet();

    Ref<RunAwayWindow> m_Window;
    Step m_Step = Step::eOpening;
    bool isFirst = true;  ///< The state has not been entered in this run.
};

}  // namespace fluffin
