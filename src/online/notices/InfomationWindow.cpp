/*
 * Shows one notice at a time in a window that grows open and shrinks shut. InfomationIndex selects
 * the notice, and i_SetNowIndexInfoamtion copies it into the labels and banners. To turn to
 * another notice, the owner first moves the index with isNextInfomation and then calls
 * SetUpNextInfomatin until it returns true. The same index selects the hidden-for-today flag and
 * the downloaded banner, so the lists must share one order.
 */
#include "online/notices/InfomationWindow.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "online/notices/InfomationDownloader.h"

namespace fluffin {

REGISTER_COMPONENT(InfomationWindow);

void InfomationWindow::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_WindowTitleText, m_WindowText, m_CloseButton, m_CheckBox, m_CheckBoxMark, m_FieldAlpha, m_InfomationBanner,
         m_InfomationBannerSecond);
}

void InfomationWindow::OnCreate() {
    i_SetNowIndexInfoamtion();
    BaseSizeSet();
    WindowMinimumSizeSet();
    SetFieldAlphaVisible(false);
}

void InfomationWindow::OnUpdate() {
    switch (m_Sequence) {
    case Step::eClosingToDestroy:
        if (!WindowContract()) break;
        Destroy();
        m_Sequence = Step::eDestroyed;
        break;
    case Step::eIdle:
    case Step::eDestroyed:
    case Step::eTakenOver:
        break;
    default:
        // Handles the remaining steps, opening and closing, which both end in eIdle.
        OpenOrClose(*this, m_Sequence, Step::eIdle, Step::eIdle);
        break;
    }
}

void InfomationWindow::SetWindowOpen(bool isCheck) {
    m_CheckBox->SetVisible(isCheck);
    if (!isCheck) CloseUpOverCheckBox();
    // Starting at -1 makes the search begin with notice 0. At least one notice must suit the mode,
    // or the index stays at -1 and the at() that loads the notice throws.
    InfomationIndex = -1;
    isNextInfomation(isCheck ? eINFOMATION_TYPE::eNoPrintCheckMode : eINFOMATION_TYPE::eAbslutePrintMode);
    i_SetNowIndexInfoamtion();
    if (m_Sequence == Step::eIdle) m_Sequence = Step::eOpening;
}

// Searches forward only. From index 0 with notice 1 filtered out it moves to 2; when nothing
// follows, the index stays and the current notice remains selected.
bool InfomationWindow::isNextInfomation(eINFOMATION_TYPE type) {
    for (int index = InfomationIndex + 1; index < std::ssize(m_InfomationsList); ++index) {
        if (!isShownIn(type, m_InfomationsList[index])) continue;
        InfomationIndex = index;
        return true;
    }
    return false;
}

bool InfomationWindow::SetUpNextInfomatin() {
    switch (SetUpSequence) {
    // The content is swapped only once the window has shrunk, so the change is not seen at full
    // size.
    case TurnStep::eShrink:
        if (WindowContract()) SetUpSequence = TurnStep::eLoad;
        return false;
    case TurnStep::eLoad:
        i_SetNowIndexInfoamtion();
        SetCheckMarkVisible(false);
        SetUpSequence = TurnStep::eGrow;
        return false;
    case TurnStep::eGrow:
        if (WindowAugMent()) SetUpSequence = TurnStep::eShrink;
        break;
    }
    // True only on the call that finishes growing, which also leaves the sequence ready for the
    // next turn.
    return SetUpSequence == TurnStep::eShrink;
}

void InfomationWindow::SetWindowClose() {
    // A request made while the window is still moving is dropped, not queued.
    if (m_Sequence == Step::eIdle) m_Sequence = Step::eClosing;
}

void InfomationWindow::SetWindowCloseAndAutoDelete() {
    if (m_Sequence == Step::eIdle) m_Sequence = Step::eClosingToDestroy;
}

bool InfomationWindow::TouchCloseButton() {
    return m_Sequence == Step::eIdle && TintButton(m_CloseButton, kSoundNo);
}

bool InfomationWindow::TouchCheckMark() {
    if (!isReleasedOver(m_CheckBox)) return false;
    auto& hiddenToday = Global::GetInstance().isTodayInfomationNoPrintArray_Two;
    // A notice past the flags cannot be hidden, but the touch still counts as handled.
    if (InfomationIndex < std::ssize(hiddenToday)) {
        bool& isHidden = hiddenToday.at(InfomationIndex);
        isHidden = !isHidden;
        SetCheckMarkVisible(isHidden);
    }
    return true;
}

/// Without its check box the frame is shorter by the box's height: what stood above the box moves down by half of
/// it and what stood below moves up by half, so that the close button sits under the message as the box did.
void InfomationWindow::CloseUpOverCheckBox() {
    // Runs once per window; a second pass would shift the parts and shorten the frame again.
    if (std::exchange(m_isClosedUp, true)) return;
    const float boxY = m_CheckBox->LocalPosition().y;
    const float height = m_CheckBox->BaseSize().y;
    for (Object* part : m_Window->Owner().Children()) {
        Vec3 at = part->LocalPosition();
        // With a box 40 high at y -100, a part at 50 moves to 30 and one at -150 to -130, which
        // closes a gap of 40.
        at.y += at.y > boxY ? -height / 2 : height / 2;
        part->SetLocalPosition(at);
    }
    m_Window->SetBaseSize(m_Window->BaseSize() - Vec2(0, height));
    BaseSize.y -= height;
}

void InfomationWindow::i_SetNowIndexInfoamtion() {
    const InfomationData& notice = m_InfomationsList.at(InfomationIndex);
    m_WindowTitleText->SetText(notice.m_InfomationTitle);
    m_WindowText->SetText(notice.m_InfomationText);
    m_InfomationBanner->SetFrame(notice.m_InfomationBannerIndex);
    const auto& downloads = InfomationDownloader::m_InfomationDataList;
    // Null when no download has this index or its banner has not arrived.
    m_InfomationBannerSecond->SetTexture(InfomationIndex < std::ssize(downloads) ? downloads[InfomationIndex].m_banner
                                                                                 : nullptr);
}

}  // namespace fluffin
