/*
 * Runs three panels, the coin page, a message and the out-of-coins offer, as one sequence of steps
 * held in m_Seq. An opening sets the first step and shows the field sprite; OnUpdate then moves on
 * as each panel finishes growing or shrinking, or when a button is tapped. Paths that end without
 * a walk reach Close, which hides the sprite and returns to eClosed. The refusal and the
 * free-standing message share one panel, so its texts are written anew before each use.
 */
#include "shops/items/ChargeWindow.h"

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "frame/SceneManager.h"
#include "frame/TimeManager.h"
#include "frame/data/rewards/VideoAdsDataChunk.h"
#include "frame/player/Purse.h"
#include "frame/save/Save.h"
#include "frame/ui/WindowAttachment.h"
#include "online/ads/AdsManager.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kAdvertisedCoins = 10;
constexpr float kSundayCoinX = 35;
/// From the end of a caption to the middle of the coin that follows it.
constexpr float kCoinAfterCaption = 20;

}  // namespace

void ChargeWindow::ChargeDate::FirstGameInit() {
    m_LastAdsRecoveryTime = TimeManager::GetInstance().m_Time;
    m_AdsOKCount = VideoAdsDataChunk::Load().m_CoinEmptyGetMaxNum;
}

// The fields are written without names, so ReadBinary must take them in this same order: first the
// time, then the count.
void ChargeWindow::ChargeDate::WriteBinary(BinaryWriter& writer) {
    writer.WriteDateTime(m_LastAdsRecoveryTime);
    writer.WriteInt32(m_AdsOKCount);
}

void ChargeWindow::ChargeDate::ReadBinary(BinaryReader& reader, const FileHeader&) {
    m_LastAdsRecoveryTime = reader.ReadDateTime();
    m_AdsOKCount = reader.ReadInt32();
}

REGISTER_COMPONENT(ChargeWindow);

void ChargeWindow::Bind(Fields& fields) {
    BIND(m_FieldAlphaSprite, m_ChargeWindow, m_ChargeWindowTitleText, m_CloseButton, m_BuyChargeButton);
    BIND(m_InfomationWindow, m_InfomationWindowTitleText, m_InfomationWindowText, m_InfomationCheckButton);
    BIND(m_CoinEmptyWindow, m_CoinEmptyLeftButton, m_CoinEmptyCloseButton);
    BIND(m_CoinEmptyRightButton, m_CoinEmptyRightButtonText, m_CoinEmptyRightButtonValue);
}

void ChargeWindow::OnCreate() {
    Save::GetInstance().LoadCharageData(m_ChargeAdsDate);
    // The sale refusal exists only as the panel's initial text, so it is copied before
    // SetLeadEmptyMessage or SetInfomationAction can replace it.
    m_NotForSaleMessage = m_InfomationWindowText->Text();
    WriteAdCaption();
    for (const auto& panel : {m_ChargeWindow, m_InfomationWindow, m_CoinEmptyWindow}) panel->WindowMinimumSizeSet();
}

void ChargeWindow::WriteAdCaption() {
    const bool isSunday = TimeManager::GetInstance().m_Time.Weekday() == DayOfWeek::eSunday;
    m_isSundayOffer = isSunday;
    m_CoinEmptyRightButtonText->SetText(isSunday ? Text(TID_MAIN_MENU_061)
                                                 : Text(TID_MAIN_MENU_030, {{"[NUM]", kAdvertisedCoins}}));
    // Only the Japanese captions leave a gap for the coin.
    if (!isLanguageJP()) {
        // The coin follows the caption's right edge, so this must come after SetText, when that
        // edge belongs to the new text.
        m_CoinEmptyRightButtonValue->SetX(m_CoinEmptyRightButtonText->WorldRect().Right() + kCoinAfterCaption);
    } else if (isSunday) {
        // On other days the Japanese layout needs no move, and the coin stays where the panel put
        // it.
        m_CoinEmptyRightButtonValue->SetX(kSundayCoinX);
    }
}

void ChargeWindow::OnUpdate() {
    switch (m_Seq) {
    case Step::eClosed:
    case Step::eLeavingForWalk:
        break;

    case Step::ePageOpening:
        if (m_ChargeWindow->WindowAugMent()) m_Seq = Step::ePage;
        break;
    case Step::ePage:
        if (TintButtons(m_BuyChargeButton, kSilent) != kNoButton) RefuseSale();
        if (CloseButton(m_CloseButton)) m_Seq = Step::ePageClosing;
        break;
    case Step::ePageToRefusal:
        // The page must finish shrinking before the message starts to grow, so the two never
        // overlap.
        if (m_ChargeWindow->WindowContract()) m_Seq = Step::eRefusalOpening;
        break;
    case Step::ePageClosing:
        if (m_ChargeWindow->WindowContract()) Close();
        break;

    case Step::eRefusalOpening:
        if (m_InfomationWindow->WindowAugMent()) m_Seq = Step::eRefusal;
        break;
    case Step::eRefusal:
        if (TintButton(m_InfomationCheckButton)) m_Seq = Step::eRefusalClosing;
        break;
    case Step::eRefusalClosing:
        // The way out leads through ePageClosing even when the page has already shrunk or was
        // never opened. Close therefore waits for the page's WindowContract to return true as
        // well.
        if (m_InfomationWindow->WindowContract()) m_Seq = Step::ePageClosing;
        break;

    case Step::eOfferOpening:
        // The ad button is settled once the panel has fully grown, just before the offer starts to
        // take answers.
        if (!m_CoinEmptyWindow->WindowAugMent()) break;
        PushButtonCalc();
        m_Seq = Step::eOffer;
        break;
    case Step::eOffer:
        if (TintButton(m_CoinEmptyLeftButton)) PayForWalk();
        if (CloseButton(m_CoinEmptyCloseButton)) m_Seq = Step::eOfferClosing;
        break;
    case Step::eOfferToRefusal:
        if (!m_CoinEmptyWindow->WindowContract()) break;
        // The message is written only after the offer has shrunk. The next step also asks the page
        // to contract, and the refusal opens once that returns true.
        SetLeadEmptyMessage();
        m_Seq = Step::ePageToRefusal;
        break;
    case Step::eOfferClosing:
        if (m_CoinEmptyWindow->WindowContract()) Close();
        break;

    case Step::eMessageOpening:
        if (m_InfomationWindow->WindowAugMent()) m_Seq = Step::eMessage;
        break;
    case Step::eMessage:
        if (TintButton(m_InfomationCheckButton)) m_Seq = Step::eMessageClosing;
        break;
    case Step::eMessageClosing:
        // Unlike the refusal, a message opened by SetInfomationAction has no page to return to, so
        // it closes the whole window directly.
        if (m_InfomationWindow->WindowContract()) Close();
        break;
    }
}

void ChargeWindow::SetCoinBuyMode() {
    m_ChargeWindowTitleText->SetText(Text(TID_MAIN_MENU_023));
}

void ChargeWindow::SetLeadEmptyModeAndOpenActionSet() {
    SetLeadEmptyMessage();
    Open(Step::eRefusalOpening);
}

/// The panel may still hold another screen's message.
void ChargeWindow::RefuseSale() {
    m_InfomationWindowTitleText->SetText(Text(TID_PETSHOPS_011));
    m_InfomationWindowText->SetText(m_NotForSaleMessage);
    m_Seq = Step::ePageToRefusal;
}

void ChargeWindow::SetLeadEmptyMessage() {
    m_InfomationWindowTitleText->SetText(Text(TID_PETSHOPS_011));
    m_InfomationWindowText->SetText(Text(TID_MAIN_MENU_019));
}

void ChargeWindow::SetInfomationAction(std::string_view message, std::string_view title) {
    PlaySe(kSoundNo);
    m_InfomationWindowTitleText->SetText(title.empty() ? Text(TID_PETSHOPS_011) : title);
    m_InfomationWindowText->SetText(message);
    Open(Step::eMessageOpening);
}

// Sets only the starting step; the panel itself begins to grow in the next OnUpdate.
void ChargeWindow::Open(Step step) {
    m_FieldAlphaSprite->SetVisible(true);
    m_Seq = step;
}

void ChargeWindow::Close() {
    m_FieldAlphaSprite->SetVisible(false);
    m_Seq = Step::eClosed;
}

// A walk costs one lead. With none, the offer gives way to the refusal; with one, the purse drops
// to 0 and the fade starts. The step then stays at eLeavingForWalk, which OnUpdate leaves alone,
// so IsEndCoinEmptyChargeWindow keeps returning true until another opening sets a new step.
void ChargeWindow::PayForWalk() {
    if (Purse::Leads() < 1) {
        PlaySe(kSoundNo);
        m_Seq = Step::eOfferToRefusal;
        return;
    }
    PlaySe(kSoundYes);
    Purse::Pay({.leads = -1});
    SceneManager::GetInstance().StartFadeIn();
    m_Seq = Step::eLeavingForWalk;
}

bool ChargeWindow::TouchEmptyRightButton() {
    // Visibility is tested first, so a button hidden by PushButtonCalc is not polled for taps.
    return m_CoinEmptyRightButton->isVisible() && TintButton(m_CoinEmptyRightButton, m_CoinEmptyRightButtonValue);
}

void ChargeWindow::PushButtonCalc() {
    m_CoinEmptyRightButton->SetVisible(AdsManager::GetInstance().isAdsPrint(ePrintType::ePrintType_Normal));
}

void ChargeWindow::EmptyWindowMinimumSizeSet() {
    m_CoinEmptyWindow->WindowMinimumSizeSet();
}

}  // namespace fluffin
