#pragma once

#include <vector>

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// Exchanges leads for coins. It runs by itself; the owner polls `isEnd` and then destroys it.
class CoinChargeWindow : public WindowAttachment {
public:
    bool isEnd() const { return m_Sequens == Step::eFinished; }
    /// Whether the coins have changed since the flag was cleared. True clears it, and gives false.
    bool isPlayerUIUpdateCall(bool FlagClash);

private:
    enum class Step { eOpening = 0, eWaitInput = 10, eClosing = 20, eFinished = 100 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    int TouchChargeButton();
    void Exchange(int rate);

    Ref<Sprite> m_BackButton;
    std::vector<Ref<Sprite>> m_Buttons;
    std::vector<Ref<TextSprite>> m_ButtonTexts;
    std::vector<Ref<Sprite>> m_ButtonIcons;
    std::vector<Ref<TextSprite>> m_WindowTexts;
    Step m_Sequens = Step::eOpening;
    bool m_PlayerUIUpdateCall = false;
};

}  // namespace fluffin
