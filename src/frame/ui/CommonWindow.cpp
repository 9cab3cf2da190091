/*
 * Fills and switches the parts of one reusable dialog. Visibility, button mode and texts are set
 * independently, so the caller must choose a mode that matches the captions it sets. Touches are
 * reported by button, and what an answer means is left to the caller.
 */
#include "frame/ui/CommonWindow.h"

#include "frame/Controls.h"
#include "texts/TextKey.h"

namespace fluffin {

REGISTER_COMPONENT(CommonWindow);

void CommonWindow::Bind(Fields& fields) {
    BIND(m_Window, m_CommonWindowTitleText, m_CommonWindowText);
    BIND(m_CommonLeftButton, m_CommonRightButton, m_CommonCenterButton);
    BIND(m_CommonLeftButtonText, m_CommonRightButtonText, m_CommonCenterButtonText);
}

void CommonWindow::OnCreate() {
    BaseSizeSet();
    m_CommonWindowTitleText->SetText("");
    SetAllVisible(false);
}

// The centre button keeps its own state here, which is why a button mode has to follow.
void CommonWindow::SetAllVisible(bool isVisible) {
    m_Window->SetVisible(isVisible);
    m_CommonLeftButton->SetVisible(isVisible);
    m_CommonRightButton->SetVisible(isVisible);
}

// Call it after `SetAllVisible(true)`, which shows both side buttons and would undo the single
// mode.
void CommonWindow::SetButtonMode(bool isSingle) {
    m_CommonCenterButton->SetVisible(isSingle);
    m_CommonLeftButton->SetVisible(!isSingle);
    m_CommonRightButton->SetVisible(!isSingle);
}

void CommonWindow::SetWindowText(std::string_view message) {
    m_CommonWindowText->SetText(message);
}

// Changes the words alone; the centre button appears through `SetSingleButtonMode`.
void CommonWindow::SetWindowText(std::string_view message, std::string_view centerCaption) {
    SetWindowText(message);
    m_CommonCenterButtonText->SetText(centerCaption);
}

void CommonWindow::SetWindowText(std::string_view message, std::string_view leftCaption,
                                 std::string_view rightCaption) {
    SetWindowText(message);
    m_CommonLeftButtonText->SetText(leftCaption);
    m_CommonRightButtonText->SetText(rightCaption);
}

// Sets just the centre caption, so it belongs with the single mode.
void CommonWindow::TXT_HEART_EMPTY_SINGLE() {
    m_CommonWindowTitleText->SetText(Text(TID_MAIN_MENU_037));
    SetWindowText(Text(TID_MAZE_001), Text(TID_COMMON_000));
}

// Sets both side captions, so it belongs with the dual mode.
void CommonWindow::TXT_CONITNUE_QUES() {
    m_CommonWindowTitleText->SetText(Text(TID_MAIN_MENU_037));
    SetWindowText(Text(TID_MAZE_002), Text(TID_COMMON_000), Text(TID_COMMON_001));
}

void CommonWindow::TXT_RETIRE_TXT() {
    m_CommonWindowTitleText->SetText(Text(TID_MAIN_MENU_037));
    SetWindowText(Text(TID_MAZE_003), Text(TID_COMMON_000), Text(TID_COMMON_001));
}

// The title is whatever was set last, or blank if none has been since creation.
void CommonWindow::TXT_LEAD_WORTH() {
    SetWindowText(Text(TID_MAIN_MENU_019), Text(TID_COMMON_000));
}

bool CommonWindow::TouchLeftButton() {
    return TintButton(m_CommonLeftButton, kSoundYes);
}

bool CommonWindow::TouchRightButton() {
    return TintButton(m_CommonRightButton, kSoundNo);
}

bool CommonWindow::TouchCenterButton() {
    return TintButton(m_CommonCenterButton, kSoundYes);
}

}  // namespace fluffin
