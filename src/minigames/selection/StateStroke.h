#pragma once

#include "frame/IState.h"
#include "minigames/frame/MiniGameCatalog.h"
#include "platform/scene/Ref.h"

namespace fluffin {

class MiniGameFreeTimeWindow;
class MiniGameSelectUI;
class TutoialGameCenterWindow;

/// The game centre, where the player chooses a mini game or buys a day on which all are open.
class StateStroke : public IState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

private:
    enum class Step {
        eSelect = 0,
        eOfferOpening = 10,
        eOffer = 12,
        eOfferClosing = 15,
        eNoticeOpening = 20,
        eNotice = 22,
        eNoticeClosing = 25,
        eHelp = 100,
    };

    void CreateGrid();
    void ThrowBonusCoins();
    void ShowFirstTimeWindows();
    void OpenHelp();
    void OpenOffer();
    void OpenFreeTimeWindow(std::string_view path, Step step);

    void Select();
    void TryToStart(eMiniGameIDs id);
    void WaitInOffer();
    void WaitInHelp();

    Ref<MiniGameSelectUI> m_MiniGameSelectUI;
    Ref<TutoialGameCenterWindow> m_TutorialWindow;
    Ref<MiniGameFreeTimeWindow> m_MiniGameFreeTimeWindow;  ///< The offer, or Sunday's notice.
    Step m_Sequence = Step::eSelect;
    float m_PrevScroolDistance = 0;
};

}  // namespace fluffin
