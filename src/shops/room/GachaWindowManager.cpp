/*
 * Shows the prices of a capsule draw and moves its window through opening, idling and closing. The
 * public methods only set the step or test a button, while OnUpdate does the moving and destroys
 * the object once it has closed.
 */
#include "shops/room/GachaWindowManager.h"

#include "frame/data/CommonPetData.h"
#include "texts/TextKey.h"

namespace fluffin {

REGISTER_COMPONENT(GachaWindowManager);

void GachaWindowManager::Bind(Fields& fields) {
    BIND(m_Window, m_WindowText, m_CloseButton);
    BIND(m_LeadButton, m_LeadButtonText, m_LeadValueType, m_CoinButton, m_CoinButtonText, m_CoinValueType);
}

void GachaWindowManager::OnCreate() {
    const GachaDate& price = CommonPetData::getInstance().m_GachaData;
    m_WindowText->SetText(Text(TID_GACHA_001, {{"[NUM1]", price.m_PlayCoinRates}, {"[NUM2]", price.m_PlayLeadRates}}));
    m_LeadButtonText->SetText(Text(TID_GACHA_002, {{"[NUM]", price.m_PlayLeadRates}}));
    m_CoinButtonText->SetText(Text(TID_GACHA_003, {{"[NUM]", price.m_PlayCoinRates}}));
    WindowBaseSizeSet();
    WindowMinimumSizeSet();
}

void GachaWindowManager::ActionWindowCloseAndDestroy() {
    // Closing thus starts from the same rate even if the window was still opening.
    SizeRate = 1;
    m_Sequence = Step::eClosing;
}

void GachaWindowManager::OnUpdate() {
    switch (m_Sequence) {
    case Step::eIdle:
        break;
    case Step::eAboutToOpen:
        // Spends one update at the smallest size before the growth begins.
        WindowMinimumSizeSet();
        m_Sequence = Step::eOpening;
        break;
    default:
        // Serves both directions: an opened window goes to eIdle.
        if (OpenOrClose(*this, m_Sequence, Step::eIdle, Step::eClosing) == WindowStep::eClosed) Destroy();
        break;
    }
}

}  // namespace fluffin
