#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "platform/Host.h"
#include "platform/core/Math.h"
#include "talk/PetTalk.h"

namespace fluffin {

class PetModelManager;

/// The status bar: the purse and the pet along the top, and the row of care screens along the bottom.
/// States poll its buttons, move its bars and tell it when the coins change. It follows leads and gauges by itself.
class PlayerUI : public Component {
public:
    /// The buttons of the lower bar; the last leads home.
    enum class eButtonState { eMeal, eMiniGame, eShower, eCure, eGotoBed, eMAX };
    enum ChargeButton { kLeadButton, kCoinButton };

    void SetPetModelManager(Ref<PetModelManager> pet) { m_PetModelManager = pet; }
    void SetPetName(std::string_view name) { m_NameText->SetText(name); }
    /// Spins the label and changes the name on the way.
    void SetPetNameAndAction(std::string_view name);

    /// Counts to a new total in half a second.
    void SetCalcCoinUpdater(int total);
    void SetDirectCoinTextUpdater(int total);
    bool CheckEndCalcCoinUpdate() const { return !m_fCoinCalcUpdate; }
    /// Shows a lead being spent.
    void SetLeadVanishEffext() { StartTask(VanishLead()); }

    // These move a bar at once,
    void SetHidePosition();
    void SetBottomUIHidePosition();
    void SetNormalPosition();
    void SetPopPositionUpperWindow() { m_MainWindow->SetPosition(MAINWINDOW_BASE_POS); }
    /// Raises the upper bar until only its lower row is in view.
    void ThreeParamOnlyMode();
    // and these slide it, unless it is there already.
    void SetPopAction();
    void SetBottomUIPopAction();
    void SetBottomUIHideAction();

    void DefaultMode() { m_PlayerBottomUIBar->SetVisible(true); }
    void SetAllVisible(bool isVisible);

    /// An `eButtonState`, or `kNoButton`.
    int TouchCategoryButton();
    /// Locks or unlocks the lower bar's buttons.
    void MenuModeLimit(bool isLocked) { m_fMenuModeLimit = isLocked; }
    /// A `ChargeButton`, or `kNoButton`.
    int TouchChargeButtons();
    /// Greys the shop buttons; with `isInert`, their next poll also ignores them.
    void SetNoChargeMode(bool isInert);
    void SetDontTouchModeChargeButton();
    bool TouchSubMenuButton();
    /// The button that exchanges leads for coins.
    bool TouchAdsButton();
    bool TouchPetShopButton();

    Ref<Sprite> GetHomeButton() const { return m_CategoryButtons.back(); }
    Vec2 GetPetShopButtonPosition() const { return m_PetShopButton->Position(); }
    bool isCheatMode() const { return isCheat; }

    /// A debug switch that nothing in the game sets; the pet's talk reads it too, so it is kept there.
    static inline bool& isCheat = PetTalk::m_isCheatTalk;
    /// Greys the pet-shop button for one frame.
    bool m_isDontTouchMode = false;
    /// Where won leads and coins fly to.
    Ref<Sprite> m_DummySprite;
    Ref<Sprite> m_CoinThrowTarget;
    Ref<Sprite> m_AdsButton;

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void CreateActions();
    void UpdateGreying();
    void UpdateName();
    void UpdateCoins();
    void UpdateLeads();
    void UpdatePet();
    Task VanishLead();

    Ref<Sprite> m_MainWindow;
    Ref<TextSprite> m_NameText;
    Ref<TextSprite> m_WindowGrowNumText;
    Ref<TextSprite> m_CoinWindowText;
    Ref<TextSprite> m_LeadWindowText;
    Ref<Sprite> EffectLead;
    std::array<Ref<ClipSprite>, 4> m_CategoryColor;
    std::array<Ref<Sprite>, 2> m_ChargeButtons;
    Ref<Sprite> m_SubMenuButton;
    Ref<Sprite> m_PetShopButton;
    Ref<Sprite> m_PlayerBottomUIBar;
    std::array<Ref<Sprite>, ToInt(eButtonState::eMAX)> m_CategoryButtons;

    Ref<PetModelManager> m_PetModelManager;
    Consts::eUI_STATUS m_UIStatus = Consts::eUI_STATUS::eHIDE;
    Consts::eUI_STATUS m_BottomUIStatus = Consts::eUI_STATUS::eHIDE;
    Vec2 MAINWINDOW_BASE_POS{0};
    Vec2 BOTTOM_BAR_BASE_POS{0};

    double BufferCoin = 0;  ///< The value shown.
    double CoinStep = 0;
    int m_TargetCoinNum = 0;
    bool m_fCoinCalcUpdate = false;
    int BufferLead = 0;

    std::string m_ChangePetName;
    float m_ProductNameCount = 0;  ///< In degrees.
    bool m_isNameActionFlag = false;

    bool m_fMenuModeLimit = false;
    bool isNoChargeMode = false;
    bool m_isFlashBlink = false;  ///< The pet-shop button is grey.
};

}  // namespace fluffin
