/*
 * Runs the two status bars: callers poll the buttons and start the slides, while the update in
 * each frame carries the numbers, the name and the gauges forward. The requests to grey the
 * pet-shop button and to ignore the shop buttons are flags that the next update or poll uses up,
 * so they must be repeated to last. Each bar has a status, hidden or normal, and a slide starts
 * only from the opposite one. The rest positions are read once at creation; hidden places and
 * slides derive from them.
 */
#include "hud/PlayerUI.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "hud/GaugeLook.h"
#include "hud/prizes/MagicStarBox.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

using enum Consts::eUI_STATUS;

constexpr int CALC_TOTALFRAME = 30;
constexpr float NAMEACTION_SPEED = 8;  // degrees per tick
/// Here the spinning label stands edge-on.
constexpr float kNameSwapDegrees = 270;
constexpr float kNameSpinDegrees = 360;

// Added to the upper bar's rest position but subtracted from the lower bar's, so the two leave in
// opposite directions.
constexpr Vec2 kHideOffset{0, 100};
constexpr Vec2 kThreeParamPosition{0, 468};

enum { kShopFrame = 21, kShopHeldFrame, kExchangeFrame, kExchangeHeldFrame };
/// Each care button has its resting and its held frame, in the buttons' order.
constexpr int kFramesPerCategory = 2;

void SetGreyed(Ref<Sprite> button, bool isGreyed) {
    SetButtonTint(button, isGreyed ? Consts::DONT_TOUCH_COLOR : Consts::DEFAULT_COLOR);
}

}  // namespace

REGISTER_COMPONENT(PlayerUI);

void PlayerUI::Bind(Fields& fields) {
    BIND(m_MainWindow, m_NameText, m_WindowGrowNumText, m_CoinWindowText, m_LeadWindowText, m_CategoryColor);
    BIND(m_DummySprite, m_CoinThrowTarget, EffectLead);
    BIND(m_ChargeButtons, m_SubMenuButton, m_AdsButton, m_PetShopButton, m_PlayerBottomUIBar, m_CategoryButtons);
}

void PlayerUI::OnCreate() {
    const Global& player = Global::GetInstance();
    SetDirectCoinTextUpdater(player.Coin);
    BufferLead = player.TotalLife();
    m_LeadWindowText->SetText(std::to_string(BufferLead));

    // The rest positions must be read before the bars are hidden, since hiding moves the bars by
    // an offset from them. The slides created last also take these positions as their targets.
    MAINWINDOW_BASE_POS = m_MainWindow->Position();
    BOTTOM_BAR_BASE_POS = m_PlayerBottomUIBar->Position();
    SetHidePosition();
    SetBottomUIHidePosition();
    CreateActions();
}

void PlayerUI::CreateActions() {
    m_MainWindow->Actions().Add("MAIN_POP", Action::MoveTo(MAINWINDOW_BASE_POS, 1, Ease::QuadOut));

    ActionSet& bottom = m_PlayerBottomUIBar->Actions();
    bottom.Add("BOTTOM_BAR_POP", Action::MoveTo(BOTTOM_BAR_BASE_POS, 1, Ease::QuadOut));
    bottom.Add("BOTTOM_BAR_HIDE", Action::MoveTo(BOTTOM_BAR_BASE_POS - kHideOffset, 0.5f));

    const Vec2 size = m_LeadWindowText->Size();
    ActionSet& leads = m_LeadWindowText->Actions();
    leads.Add("FONT_SIZEPOP", Action::SizeTo({size.x, size.y * 1.8f}, 0.3f, Ease::QuadIn));
    leads.Add("FONT_SIZEDEFAULT", Action::SizeTo(size, 0.5f));
    // The sequence is built from the two actions above, so they must be added first. The size was
    // read at rest, which is why the swelling to 1.8 times the height ends where it began.
    leads.Add("FONT_ACTION", Action::Sequence({leads["FONT_SIZEPOP"], leads["FONT_SIZEDEFAULT"]}));
}

void PlayerUI::OnUpdate() {
    UpdateGreying();
    if (m_isNameActionFlag) UpdateName();
    if (m_fCoinCalcUpdate) UpdateCoins();
    UpdateLeads();
    if (m_PetModelManager) UpdatePet();
}

void PlayerUI::UpdateGreying() {
    // An overlay or a care screen asks for this in every frame it stands; the first frame without it restores.
    if (std::exchange(m_isDontTouchMode, false)) {
        SetGreyed(m_PetShopButton, true);
        m_isFlashBlink = true;
    } else if (std::exchange(m_isFlashBlink, false)) {
        SetButtonTint(m_SubMenuButton, Consts::DEFAULT_COLOR);
        SetGreyed(m_PetShopButton, false);
    }
}

void PlayerUI::SetPetNameAndAction(std::string_view name) {
    m_ChangePetName = name;
    m_ProductNameCount = 0;
    m_isNameActionFlag = true;
}

void PlayerUI::UpdateName() {
    const float before = m_ProductNameCount;
    m_ProductNameCount += NAMEACTION_SPEED * Ticks();
    // Comparing the angle before and after the step changes the name just once, even when a step
    // jumps over 270. At one tick per update the angle goes from 264 to 272 in the 34th update,
    // and the spin ends at 360 in the 45th.
    if (before < kNameSwapDegrees && m_ProductNameCount >= kNameSwapDegrees) SetPetName(m_ChangePetName);

    m_isNameActionFlag = m_ProductNameCount < kNameSpinDegrees;
    // The last angle is set to 0 rather than to the count, which may have overshot 360.
    m_NameText->Owner().SetAngles({0, m_isNameActionFlag ? m_ProductNameCount : 0, 0});
}

void PlayerUI::SetCalcCoinUpdater(int total) {
    m_TargetCoinNum = total;
    // The step is a fraction, as the shown value is a double: from 100 to 145 it is 1.5 per
    // update. A call during a count starts from the value reached so far. With no difference the
    // step is 0 and no count starts.
    CoinStep = (total - BufferCoin) / CALC_TOTALFRAME;
    m_fCoinCalcUpdate = CoinStep != 0;
}

void PlayerUI::SetDirectCoinTextUpdater(int total) {
    m_fCoinCalcUpdate = false;
    BufferCoin = m_TargetCoinNum = total;
    m_CoinWindowText->SetText(std::to_string(total));
}

void PlayerUI::UpdateCoins() {
    BufferCoin += CoinStep;
    // The test depends on the direction and is strict, so landing exactly on the target does not
    // end the count. From 100 to 145, the 30th update shows 145 and the 31st reaches 146.5, which
    // is set back to 145 and ends it.
    const bool hasPassed = CoinStep > 0 ? BufferCoin > m_TargetCoinNum : BufferCoin < m_TargetCoinNum;
    if (hasPassed) {
        SetDirectCoinTextUpdater(m_TargetCoinNum);
    } else {
        m_CoinWindowText->SetText(std::to_string(static_cast<int>(BufferCoin)));
    }
}

void PlayerUI::UpdateLeads() {
    // A lead is paid as it is shown; the count takes it in when its star arrives.
    const int leads = Global::GetInstance().TotalLife() - MagicStarBox::LeadsInFlight();
    if (leads == BufferLead) return;
    BufferLead = leads;
    m_LeadWindowText->SetText(std::to_string(leads));

    ActionSet& actions = m_LeadWindowText->Actions();
    // A change during the swelling updates the number but does not restart the action, so leads
    // arriving in quick succession share one swelling.
    if (!actions.isRunning("FONT_ACTION")) actions.Run("FONT_ACTION");
}

// Needs a pet, which the caller has checked. The bars must stand in the order of the gauges, since
// both are read by the same index.
void PlayerUI::UpdatePet() {
    const PetModelManager& pet = *m_PetModelManager;
    m_WindowGrowNumText->SetText(std::to_string(pet.GetBreedingDates()));

    const std::array gauges = CareGaugesOf(pet);
    for (size_t index = 0; index < gauges.size(); ++index) {
        m_CategoryColor.at(index)->SetFrame(GaugeFrame(gauges.at(index)));
        m_CategoryColor.at(index)->SetClipRect({0, 0, 1, GaugeFill(gauges.at(index))});
    }
}

// Runs as a task, one step per frame. The divisor is a float, so the fraction runs from 0 to
// 24/25: the last step has the size 52.8 rather than 54, and then the sprite is hidden.
Task PlayerUI::VanishLead() {
    constexpr float kFirstSize = 24;
    constexpr float kLastSize = 54;
    constexpr float kLastAlpha = 0.2f;
    constexpr float kFrames = 25;
    EffectLead->SetVisible(true);
    for (int frame = 0; frame < kFrames; ++frame) {
        EffectLead->SetAlpha(Lerp(1, kLastAlpha, frame / kFrames));
        EffectLead->SetSize(Vec2(Lerp(kFirstSize, kLastSize, frame / kFrames)));
        co_await NextFrame();
    }
    EffectLead->SetVisible(false);
}

// Placing a bar stops its slide, which would otherwise carry it onto a screen that has just put it away.

void PlayerUI::SetHidePosition() {
    m_MainWindow->Actions().StopAll();
    m_MainWindow->SetPosition(MAINWINDOW_BASE_POS + kHideOffset);
    m_UIStatus = eHIDE;
}

void PlayerUI::SetBottomUIHidePosition() {
    m_PlayerBottomUIBar->Actions().StopAll();
    m_PlayerBottomUIBar->SetPosition(BOTTOM_BAR_BASE_POS - kHideOffset);
    m_BottomUIStatus = eHIDE;
}

void PlayerUI::SetNormalPosition() {
    m_MainWindow->Actions().StopAll();
    m_PlayerBottomUIBar->Actions().StopAll();
    m_MainWindow->SetPosition(MAINWINDOW_BASE_POS);
    m_PlayerBottomUIBar->SetPosition(BOTTOM_BAR_BASE_POS);
    m_UIStatus = m_BottomUIStatus = eNORMAL;
}

void PlayerUI::ThreeParamOnlyMode() {
    // The status stays as it was, so a later `SetPopAction` slides the bar back only if it counted
    // as hidden before.
    m_MainWindow->Actions().StopAll();
    m_MainWindow->SetPosition(kThreeParamPosition);
}

void PlayerUI::SetPopAction() {
    // The status changes as the slide starts, not when it ends, so a second call on the way does
    // not start it again.
    if (std::exchange(m_UIStatus, eNORMAL) == eHIDE) m_MainWindow->Actions().Run("MAIN_POP");
}

void PlayerUI::SetBottomUIPopAction() {
    if (std::exchange(m_BottomUIStatus, eNORMAL) == eHIDE) m_PlayerBottomUIBar->Actions().Run("BOTTOM_BAR_POP");
}

void PlayerUI::SetBottomUIHideAction() {
    if (std::exchange(m_BottomUIStatus, eHIDE) == eNORMAL) m_PlayerBottomUIBar->Actions().Run("BOTTOM_BAR_HIDE");
}

void PlayerUI::SetAllVisible(bool isVisible) {
    m_MainWindow->SetVisible(isVisible);
    m_PlayerBottomUIBar->SetVisible(isVisible);
    m_SubMenuButton->SetVisible(isVisible);
}

int PlayerUI::TouchCategoryButton() {
    // While locked, the buttons are not polled at all, the home button included.
    if (m_fMenuModeLimit) return kNoButton;

    constexpr int kHome = ToInt(eButtonState::eGotoBed);
    // The home button is asked first, and a care button chosen in the same frame replaces it. The
    // care buttons take their frames in pairs: index 2 rests on frame 4 and is held on frame 5.
    int chosen = TintButton(GetHomeButton()) ? kHome : kNoButton;
    for (int index = 0; index < kHome; ++index) {
        const int restFrame = kFramesPerCategory * index;
        if (FrameButton(m_CategoryButtons.at(index), restFrame, restFrame + 1)) chosen = index;
    }
    return chosen;
}

int PlayerUI::TouchChargeButtons() {
    // The flag holds for one poll only. The next poll without it restores the colour of both
    // buttons before asking them, and if both answer, the coin button wins.
    if (std::exchange(isNoChargeMode, false)) {
        SetDontTouchModeChargeButton();
        return kNoButton;
    }

    int chosen = kNoButton;
    for (const int index : {kLeadButton, kCoinButton}) {
        SetGreyed(m_ChargeButtons.at(index), false);
        if (FrameButton(m_ChargeButtons.at(index), kShopFrame, kShopHeldFrame)) chosen = index;
    }
    return chosen;
}

void PlayerUI::SetNoChargeMode(bool isInert) {
    isNoChargeMode = isInert;
    SetDontTouchModeChargeButton();
}

void PlayerUI::SetDontTouchModeChargeButton() {
    for (const Ref<Sprite>& button : m_ChargeButtons) SetGreyed(button, true);
}

bool PlayerUI::TouchSubMenuButton() {
    return TintButton(m_SubMenuButton);
}

bool PlayerUI::TouchAdsButton() {
    return FrameButton(m_AdsButton, kExchangeFrame, kExchangeHeldFrame);
}

bool PlayerUI::TouchPetShopButton() {
    return TintButton(m_PetShopButton);
}

}  // namespace fluffin
