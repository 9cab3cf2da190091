/*
 * Runs the help window's own buttons on top of ScrollPage. The back button starts fully
 * transparent, and TouchBackButton ignores it until BackButtonEnable raises its alpha, so one
 * value decides both whether it shows and whether it works.
 */
#include "minigames/selection/TutoialGameCenterWindow.h"

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"

namespace fluffin {
namespace {

constexpr int kEnglishFrame = 6;
constexpr int kJapaneseFrame = 11;
constexpr float kDisabledAlpha = 0.1f;

}  // namespace

REGISTER_COMPONENT(TutoialGameCenterWindow);

bool TutoialGameCenterWindow::TouchButton() {
    return TintButton(m_Button);
}

bool TutoialGameCenterWindow::TouchBackButton() {
    return m_BackButton->Alpha() > kDisabledAlpha && TintButton(m_BackButton, kSoundNo);
}

void TutoialGameCenterWindow::Bind(Fields& fields) {
    ScrollPage::Bind(fields);
    BIND(m_Meta, m_Button, m_BackButton);
}

void TutoialGameCenterWindow::OnCreate() {
    ScrollPage::OnCreate();
    m_Meta->SetFrame(isLanguageJP() ? kJapaneseFrame : kEnglishFrame);
    m_BackButton->SetAlpha(0);
}

}  // namespace fluffin
