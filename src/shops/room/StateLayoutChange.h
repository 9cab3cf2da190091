/*
 * Declares the game state that owns the layout screen and its windows, and that walks through its
 * steps one frame at a time between Enter and Exit.
 */
#pragma once

#include "frame/IState.h"
#include "platform/scene/Ref.h"

namespace fluffin {

class GachaponMachine;
class GachaWindowManager;
class MagicaFuniture;
class MainMenuWindow;
class RoomLayoutWindow;
class TutorialLayoutWindow;

/// Laying out the room, and drawing new furniture from the capsule machine.
class StateLayoutChange : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    // Only the names matter to the code, as no step is computed from another. A value without a
    // case in ExecStep falls through to ExecDraw, and one without a case there either would keep
    // the state waiting for good.
    enum class Step {
        eArriving = 0,
        eLayout = 10,
        eLockedMessage = 100,
        eOpenPrices = 105,
        ePrices = 110,
        eClosePrices = 120,
        ePaid = 200,
        eCoverLayout = 400,
        eUncoverMachine = 405,
        eLever = 425,
        eDrop = 430,
        eCoverMachine = 432,
        eUncoverRoom = 433,
        eOpenCapsule = 435,
        eShowPrize = 440,
        ePrizeMessage = 450,
        ePrizeFlight = 455,
        eCoverRoom = 460,
        eUncoverLayout = 465,
        eOpenHelp = 900,
        eHelp = 901,
        eLeaving = 1000,
    };

    void ExecStep();
    void ExecDraw();
    void CreateLayoutWindow();
    void WaitOnLayout();
    void WaitOnPrices();
    void DrawForCoins();
    void DrawForLeads();
    void ShowMachine();
    void ShowRoom();
    void BringCapsule();
    void PresentPrize();
    void ReturnToLayout();
    void WaitOnHelp();

    Ref<RoomLayoutWindow> m_LayoutWindow;
    // Lives from eOpenPrices to eClosePrices, and stays hidden, not destroyed, during a draw.
    Ref<GachaWindowManager> m_GachaWindow;
    // Exists only during a draw, from ShowMachine to BringCapsule.
    Ref<GachaponMachine> m_GachaponMachine;
    Ref<MainMenuWindow> m_MainWindow;
    Ref<MagicaFuniture> m_MagicFuniture;
    Ref<TutorialLayoutWindow> m_TutorialLayoutWindow;
    Step m_Sequence = Step::eArriving;
};

}  // namespace fluffin
