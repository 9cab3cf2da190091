/*
 * Handles the shop steps of the care screens: a list of owned items and a list of goods for sale,
 * each opened in one step and polled in a later one. ExecShopStep receives the steps that ExecStep
 * does not handle itself. ExecPossessions and ExecShop lead to each other's list or to eCloseShop,
 * which destroys the shop and returns to idle.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "home/care/StateCare.h"
#include "hud/PlayerUI.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"
#include "shops/items/ChargeWindow.h"
#include "shops/items/ShopBacks.h"

namespace fluffin {

ShopBacks& StateCare::Shop() {
    if (!m_ShopS) Create(m_ShopS, "Main/Component/ShopBacks");
    return *m_ShopS;
}

bool StateCare::ExecShopStep() {
    switch (Sequence) {
    case Step::eOpenPossessions:
        Shop().OpenPossessionTab(m_Kind.type, Pet().isCat());
        Sequence = m_Kind.type == Consts::eItemTypes::eTOYS ? Step::eSettlePossessions : Step::ePossessions;
        return false;
    case Step::eSettlePossessions:
        Sequence = Step::ePossessions;
        return false;
    case Step::ePossessions:
        return ExecPossessions();
    case Step::eOpenShop:
        Shop().OpenShopTab(m_Kind.type, Pet().isCat(), m_AddScrool);
        Sequence = Step::eShop;
        return false;
    case Step::eShop:
        return ExecShop();
    // eCloseShop lands here, a frame after the open list was finalized.
    default:
        m_ShopS.Destroy();
        Sequence = Step::eIdle;
        return false;
    }
}

bool StateCare::ExecPossessions() {
    Shop().OwnerItemScroolCheck();
    if (Shop().TouchADDButton()) {
        Sequence = Step::eOpenShop;
        return true;
    }
    const bool closesByItsTab = m_Kind.type != Consts::eItemTypes::eFOOD;
    // The closing buttons are asked before the items, and keep the selection as it was. Picking an
    // item selects it and then closes the list the same way.
    if (!Shop().TouchCloseButton() && !(closesByItsTab && Shop().TouchPossesionButton())) {
        const int code = Shop().TouchItem();
        if (code == OwnedItems::kNone) return false;
        Select(code);
    }
    Shop().OwnerItemFinalize();
    Sequence = Step::eCloseShop;
    return true;
}

bool StateCare::ExecShop() {
    Shop().ScroolCheck();
    // Kept in each frame because the shop object is destroyed on closing. The next opening gets
    // the distance back through OpenShopTab.
    m_AddScrool = Shop().GetScroolDistance();
    const bool isTabChanged = Shop().TouchPossesionButton();
    if (isTabChanged || Shop().TouchCloseButton()) {
        Shop().BuyFinalize();
        Sequence = isTabChanged ? Step::eOpenPossessions : Step::eCloseShop;
        return true;
    }
    // The amounts change before the prices are read, so the totals already include this frame's
    // touch.
    Shop().TouchAddButtonNum();
    Shop().TouchDegButtonNum();
    const int coins = Shop().UpdateAllBuyPrice();
    const int leads = Shop().GetAllBuyLeadPrice();
    // Polled with nothing chosen too, so that the button still gives under the finger.
    const bool isBuyReleased = Shop().TouchAllItemBuyButton();
    if (!isBuyReleased || (coins <= 0 && leads <= 0)) return false;
    Purchase(coins, leads);
    return true;
}

// Both funds are checked before anything is bought. A shortage returns with Sequence still at
// eShop, so the shop and the chosen amounts stay open behind the charge window. An exact sum is
// enough: 500 coins pay a price of 500.
void StateCare::Purchase(int coins, int leads) {
    Global& player = Player();
    if (player.TotalLife() < leads) {
        PlaySe(kSoundNo);
        Main().LeadBuyMode();
        return;
    }
    if (player.Coin < coins) {
        PlaySe(kSoundNo);
        Main().m_ChargeWindow->SetActive(true);
        Main().m_ChargeWindow->SetCoinEmptyModeAndOpenActionSet();
        Main().m_eGameModeState = eMODE_STATE::eCHARGE_MODE;
        return;
    }

    Shop().Buy(player, m_Kind.type, coins, leads);
    Shop().SetAllItemAndReset();
    PostAnalytics(ePostMessageType::eUSE_GOLD_COUNTER, m_Kind.purchaseText, coins);
    Hud().SetCalcCoinUpdater(player.Coin);
    PlaySe("ITEM_BUY");
    Shop().OwnerNumItemUpdate();
    // The owned list has to be renewed before First is asked, or a first purchase would leave the
    // tray without its new item.
    ItemHaveUpdate();
    Select(m_Owned.First());
    Shop().BuyFinalize();
    Sequence = Step::eCloseShop;
}

}  // namespace fluffin
