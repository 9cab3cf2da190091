#pragma once

#include "frame/Controls.h"
#include "frame/ui/WindowBase.h"

namespace fluffin {

/// Offers one draw of the capsule machine, for leads or for coins.
class GachaWindowManager : public WindowBase {
public:
    void ActionWindowOpen() { m_Sequence = Step::eAboutToOpen; }
    /// The window shrinks and then destroys itself.
    void ActionWindowCloseAndDestroy();

    bool TouchCloseButton() { return TintButton(m_CloseButton, kSoundNo); }
    bool TouchLeadButton() { return TintButton(m_LeadButton, m_LeadValueType); }
    bool TouchCoinButton() { return TintButton(m_CoinButton, m_CoinValueType); }

private:
    enum class Step { eIdle = 0, eAboutToOpen = 49, eOpening = 50, eClosing = 100 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<TextSprite> m_WindowText, m_LeadButtonText, m_CoinButtonText;
    Ref<Sprite> m_LeadButton, m_LeadValueType, m_CoinButton, m_CoinValueType, m_CloseButton;
    Step m_Sequence = Step::eIdle;
};

}  // namespace fluffin
