/*
 * Fills the guide window with its fixed texts when it is created. The text keys stand in constant
 * tables, and OnCreate pairs them by index with the sprites that Bind has linked, so the sprites
 * must be bound in the same order as the tables. The back button depends on a static flag shared
 * by all windows of this class.
 */
#include "frame/help/GreatGuideWindow.h"

#include "frame/Controls.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

struct Entry {
    TextKey date, present;
};

// By key number, the headings come before entries 0, 2 and 12, which makes sections of 2, 10 and 3
// entries, 15 in all.
constexpr std::array kSections = {TID_GUIDE_WINDOW_002, TID_GUIDE_WINDOW_007, TID_GUIDE_WINDOW_028};
// More rows than GUIDE_NUM would not compile, but with fewer the remaining entries would silently
// be filled with default keys. Change the two together.
constexpr Entry kEntries[GreatGuideWindow::GUIDE_NUM] = {
    {TID_GUIDE_WINDOW_003, TID_GUIDE_WINDOW_004}, {TID_GUIDE_WINDOW_005, TID_GUIDE_WINDOW_006},
    {TID_GUIDE_WINDOW_008, TID_GUIDE_WINDOW_009}, {TID_GUIDE_WINDOW_010, TID_GUIDE_WINDOW_011},
    {TID_GUIDE_WINDOW_012, TID_GUIDE_WINDOW_013}, {TID_GUIDE_WINDOW_014, TID_GUIDE_WINDOW_015},
    {TID_GUIDE_WINDOW_016, TID_GUIDE_WINDOW_017}, {TID_GUIDE_WINDOW_018, TID_GUIDE_WINDOW_019},
    {TID_GUIDE_WINDOW_020, TID_GUIDE_WINDOW_021}, {TID_GUIDE_WINDOW_022, TID_GUIDE_WINDOW_023},
    {TID_GUIDE_WINDOW_024, TID_GUIDE_WINDOW_025}, {TID_GUIDE_WINDOW_026, TID_GUIDE_WINDOW_027},
    {TID_GUIDE_WINDOW_029, TID_GUIDE_WINDOW_030}, {TID_GUIDE_WINDOW_031, TID_GUIDE_WINDOW_032},
    {TID_GUIDE_WINDOW_033, TID_GUIDE_WINDOW_034},
};

}  // namespace

REGISTER_COMPONENT(GreatGuideWindow);

void GreatGuideWindow::Bind(Fields& fields) {
    ButtonPage::Bind(fields);
    BIND(m_WindowTitleText, m_MiniSubTitle, m_MiniSubText, m_SubTitleText);
}

void GreatGuideWindow::OnCreate() {
    ButtonPage::OnCreate();
    m_WindowTitleText->SetText(Text(TID_GUIDE_WINDOW_001));
    m_ButtonText->SetText(Text(TID_COMMON_004));
    for (int i = 0; i < SUB_TITLE_NUM; ++i) m_SubTitleText[i]->SetText(Text(kSections[i]));
    for (int i = 0; i < GUIDE_NUM; ++i) {
        m_MiniSubTitle[i]->SetText(Text(kEntries[i].date));
        m_MiniSubText[i]->SetText(Text(kEntries[i].present));
    }
}

}  // namespace fluffin
