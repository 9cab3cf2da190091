#pragma once

#include <optional>

#include "frame/ui/Scroller.h"
#include "minigames/selection/GameAvailability.h"
#include "platform/Host.h"

namespace fluffin {

class ScroolBar;

/// The scrolling grid of games. Which of them are open is settled when it is made.
class MiniGameSelectUI : public Component {
public:
    struct Choice {
        eMiniGameIDs id;
        GameAvailability::Access access;
    };

    void ScroolCheck();
    /// The button released in this frame, unless the touch was a drag.
    std::optional<Choice> TouchMiniGameButton();
    bool TouchCloseButton();
    bool TouchHelpButton();

    float GetScroolDistance() const { return m_Scroller.Distance(); }
    void SetScroolDistance(float distance);
    Vec2 ButtonPosition(eMiniGameIDs id) const;
    /// Frees the clip layer for the next screen at once.
    void DestroyAction() { m_ButtonArea->SetClipLayer(ClipArea::kOff); }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    void AddButton(Choice game);
    void i_ItemPositionScrool();

    struct GameButton {
        Ref<Sprite> sprite;
        Choice game;
    };

    Ref<Sprite> m_CloseButton;
    Ref<Sprite> m_HelpButton;
    Ref<ClipArea> m_ButtonArea;
    Ref<TextSprite> m_MiniGameSelectTitle;

    std::vector<GameButton> m_GameButton;
    Ref<ScroolBar> m_ScroolBar;
    Scroller m_Scroller;
};

}  // namespace fluffin
