/*
 * Opens the currency window in charge mode, then fills it with either a notice or the
 * lack-of-coins panel.
 */
#include "minigames/frame/Refusals.h"

#include "frame/MainManager.h"
#include "shops/items/ChargeWindow.h"
#include "texts/Text.h"

namespace fluffin {
namespace {

ChargeWindow& RaiseChargeWindow() {
    MainManager& main = MainManager::GetInstance();
    // The window is made active before the caller chooses its panel.
    main.m_ChargeWindow->SetActive(true);
    main.m_eGameModeState = eMODE_STATE::eCHARGE_MODE;
    return *main.m_ChargeWindow;
}

}  // namespace

void RefuseWithNotice(TextKey message, TextKey title) {
    RaiseChargeWindow().SetInfomationAction(Text(message), Text(title));
}

void RefuseForLackOfCoins() {
    RaiseChargeWindow().SetCoinEmptyModeAndOpenActionSet();
}

}  // namespace fluffin
