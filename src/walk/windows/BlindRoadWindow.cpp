/*
 * Fills the dead-end window from a haul, swapping silhouettes for whatever has been found, and
 * reports touches on its buttons. The movement runs through m_Seq: a request moves it from idle to
 * opening or closing, and OnUpdate carries it on frame by frame, back to idle or on to Destroy.
 * The nested panel about leads is opened by the caller through its own methods, but it shrinks
 * along with the window when that closes.
 */
#include "walk/windows/BlindRoadWindow.h"

#include "frame/Controls.h"
#include "frame/player/Purse.h"
#include "online/notices/InfomationWindow.h"
#include "walk/rules/Haul.h"

namespace fluffin {
namespace {

constexpr int kFootprintSilhouette = 4;
constexpr int kBrushSilhouette = 5;
constexpr int kClose = 13;
constexpr int kCloseHeld = 14;

std::string CountText(int count) {
    return fmt::format("x{}", count);
}

}  // namespace

REGISTER_COMPONENT(BlindRoadWindow);

void BlindRoadWindow::Bind(Fields& fields) {
    BIND(m_Window, m_OneMoreButton, m_GiveupButton);
    BIND(m_GoldCoinText, m_SilverCoinText, m_CoinText, m_DiamondText, m_DiaMondSilhouette);
    BIND(m_PresentBoxs, m_PresentBoxSilhouettes, m_SpecialItem, m_SpecialItemSilhouette);
    BIND(m_LeadEmptyWindow, m_LeadEmptyNumText, m_LeadEmptyCloseButton, m_LeadEmptyBackHomeButton);
}

void BlindRoadWindow::OnCreate() {
    m_LeadEmptyWindow->WindowMinimumSizeSet();
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void BlindRoadWindow::OnUpdate() {
    m_LeadEmptyNumText->SetText(Purse::NextStrokeLeadIn());
    if (m_Seq == Step::eOpening && WindowAugMent()) m_Seq = Step::eIdle;
    if (m_Seq != Step::eClosing) return;
    // Called on its own line so that the panel shrinks in every closing frame. Behind the &&
    // below, it would not start until the window itself had finished.
    const bool isPanelShut = EmptyWindowContract();
    if (WindowContract() && isPanelShut) Destroy();
}

void BlindRoadWindow::StartMoving(Step step) {
    // A request made during a movement is dropped, not queued, so callers should check isNoAction
    // first.
    if (isNoAction()) m_Seq = step;
}

void BlindRoadWindow::SetGiftBoxs(const Haul& haul) {
    ShowCoins(haul);
    for (size_t slot = 0; slot < haul.Gifts().size(); ++slot) {
        // Gift and sprite share an index, and at() throws if the haul holds more gifts than the
        // window has boxes. Slots past the last gift are left as they were.
        m_PresentBoxs.at(slot)->SetFrame(haul.Gifts()[slot].GiftFrame());
        m_PresentBoxs.at(slot)->SetVisible(true);
        m_PresentBoxSilhouettes.at(slot)->SetVisible(false);
    }
    ShowStepItem(haul.SpecialItemCount() > 0);
}

void BlindRoadWindow::ShowCoins(const Haul& haul) {
    m_GoldCoinText->SetText(CountText(haul.BigCoinCount()));
    m_SilverCoinText->SetText(CountText(haul.NormalCoinCount()));
    m_CoinText->SetText(CountText(haul.MiniCoinCount()));
    m_DiamondText->SetText(CountText(haul.DiamondCount()));

    // Diamonds come only with campaigns, so they stay a secret while there is no news.
    const bool isDiamondKnown = haul.DiamondCount() > 0 || InfomationWindow::CheckInfomationPrintLimit(
                                                               InfomationWindow::eINFOMATION_TYPE::eNoPrintCheckMode);
    m_DiaMondSilhouette->SetVisible(!isDiamondKnown);
    m_DiamondText->SetVisible(isDiamondKnown);
}

void BlindRoadWindow::ShowStepItem(bool isFound) {
    const eItemCode code = NowStepItemCode();
    m_SpecialItem->SetFrame(ItemFrameOf(code));
    m_SpecialItem->SetVisible(isFound);
    // Item and silhouette are chosen from the same code, so the outline fits the item that this
    // walk can yield.
    m_SpecialItemSilhouette->SetFrame(code == eItemCode::eITEM_STEP ? kFootprintSilhouette : kBrushSilhouette);
    m_SpecialItemSilhouette->SetVisible(!isFound);
}

bool BlindRoadWindow::TouchOneMoreButton() {
    return TintButton(m_OneMoreButton, kSoundYes);
}

bool BlindRoadWindow::TouchGiveupButton() {
    return TintButton(m_GiveupButton, kSoundNo);
}

bool BlindRoadWindow::TouchCloseButton() {
    return FrameButton(m_LeadEmptyCloseButton, kClose, kCloseHeld, kSilent);
}

bool BlindRoadWindow::TouchBackHomeButton() {
    return TintButton(m_LeadEmptyBackHomeButton, kSilent);
}

}  // namespace fluffin
