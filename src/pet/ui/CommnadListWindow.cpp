/*
 * Builds one button per learned trick and scrolls them together. Initialize places the rows and
 * sets the scroll limit; after that the owner calls ScroolCheck once a frame, which passes the
 * distance to the buttons and the fraction to the bar.
 */
#include "pet/ui/CommnadListWindow.h"

#include "frame/Controls.h"
#include "frame/ui/ScroolBar.h"
#include "pet/ui/SkillButton.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr std::array kTrickNames = {TID_PETWAZA_024, TID_PETWAZA_025, TID_PETWAZA_026, TID_PETWAZA_027,
                                    TID_PETWAZA_028, TID_PETWAZA_029, TID_PETWAZA_030, TID_PETWAZA_031,
                                    TID_PETWAZA_032, TID_PETWAZA_033, TID_PETWAZA_034, TID_PETWAZA_035};

constexpr float MOST_TOP_POS = 132;
constexpr float BUTTON_SPACE = 78;
constexpr int kRowsInView = 5;

}  // namespace

REGISTER_COMPONENT(CommnadListWindow);

void CommnadListWindow::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_ButtonRoot, m_SkillButton, m_BackButton, m_AreaClip, m_ScroolBar);
}

void CommnadListWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void CommnadListWindow::OnDisable() {
    Log::Line("破棄されました");
    m_AreaClip->SetClipLayer(ClipArea::kOff);
}

void CommnadListWindow::Initialize(int learned) {
    // A larger count would read past the name table: 15 gives 12 rows, and a negative count gives
    // none.
    const int count = Clamp(learned, 0, kTrickNames.size());
    for (int trick = 0; trick < count; ++trick) {
        const Ref<SkillButton> button = Spawn(m_SkillButton, m_ButtonRoot);
        // Rows go down from 132 in steps of 78: 132, 54, -24.
        button->Initialize(trick, Text(kTrickNames[trick]), MOST_TOP_POS - BUTTON_SPACE * trick);
        m_SkillButtonList.push_back(button);
    }
    // Five rows fit, so 12 tricks scroll by 78 * 7 = 546, while 5 or fewer give a limit of 0 or
    // less.
    m_Scroller.SetLimit(BUTTON_SPACE * (count - kRowsInView));
    m_ScroolBar->SetActive(m_Scroller.isScrollable());
}

void CommnadListWindow::ScroolCheck() {
    if (!m_Scroller.Update()) return;
    for (const auto& button : m_SkillButtonList) button->SetBasePositionOffset(m_Scroller.Distance());
    m_ScroolBar->SetGripPosition(m_Scroller.Fraction());
}

bool CommnadListWindow::TouchBackButton() {
    return TintButton(m_BackButton, kSilent);
}

}  // namespace fluffin
