/*
 * Runs the help screen as three pages side by side: groups, topics and text. Choosing a bar slides
 * the pages left and the close button slides them back, or ends the screen when the groups are
 * showing. Each slide has its own step in m_Seq, during which no input is read; once the bars are
 * at rest, FinishSlide moves on to the page that was heading in. The topic bars are made afresh
 * for each chosen group, while the group bars last from OnCreate on.
 */
#include "frame/help/HelpTipsManager.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/help/HelpText.h"
#include "frame/ui/ScroolBar.h"
#include "platform/graphics/Gui.h"

namespace fluffin {
namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;
constexpr float kFirstBarY = 240;
constexpr float kBarSpacing = 120;
constexpr int kBarsInView = 5;

void SlideAll(const std::vector<Ref<HelpTextBar>>& bars, int direction) {
    for (const Ref<HelpTextBar>& bar : bars) bar->Slide(direction);
}

bool isAnySliding(const std::vector<Ref<HelpTextBar>>& bars) {
    return std::ranges::any_of(bars, [](const Ref<HelpTextBar>& bar) { return bar->isSliding(); });
}

}  // namespace

REGISTER_COMPONENT(HelpTipsManager);

void HelpTipsManager::Bind(Fields& fields) {
    BIND(m_TextWindow, m_Title, m_Text, m_Heading, m_CloseButton, m_OriginalBar, m_BarRoot, m_ScroolBar);
}

void HelpTipsManager::OnCreate() {
    for (const std::string& name : HelpText::m_GroupName()) AddBar(m_GroupBars, name);
    // The bars start off the screen on the right. m_Seq begins as eBackToGroups, so this first
    // slide ends in eGroups like any return to the groups.
    SlideAll(m_GroupBars, kLeft);
}

void HelpTipsManager::OnUpdate() {
    switch (m_Seq) {
    case Step::eGroups:
        ChooseGroup();
        break;
    case Step::eTopics:
        ChooseTopic();
        break;
    case Step::eText:
        ReadText();
        break;
    case Step::eToTopics:
    case Step::eBackToGroups:
    case Step::eToText:
    case Step::eBackToTopics:
        // Only the bars are asked. The text window runs the same action as the topic bars, started
        // in the same call.
        if (!isAnySliding(m_GroupBars) && !isAnySliding(m_TopicBars)) FinishSlide();
        break;
    case Step::eFinished:
        break;
    }
    // The bar shows only while the topics are at rest and there are more than fit, so it is hidden
    // during slides.
    m_ScroolBar->SetActive(m_Seq == Step::eTopics && std::ssize(m_TopicBars) > kBarsInView);
}

void HelpTipsManager::OnGui() {
    const Vec2 screen = Screen::Size();
    Gui::Label({0, 0, screen.x, screen.y / 2}, fmt::format("m_Seq = {}", static_cast<int>(m_Seq)),
               {.fontSize = 10, .color = kInk, .anchor = {1, 0}});
}

void HelpTipsManager::ChooseGroup() {
    if (TouchCloseButton()) {
        m_Seq = Step::eFinished;
    } else if (const std::optional<int> group = TouchedBar(m_GroupBars)) {
        // The new bars must exist before the slide, as they wait on the right and move in while
        // the groups move out.
        ShowTopics(*group);
        SlideAll(m_GroupBars, kLeft);
        SlideAll(m_TopicBars, kLeft);
        m_Seq = Step::eToTopics;
    }
}

void HelpTipsManager::ChooseTopic() {
    m_Scroller.Update();
    // Scrolling sets only the height and sliding moves only sideways, so neither disturbs the
    // other.
    for (const Ref<HelpTextBar>& bar : m_TopicBars) bar->SetScroll(m_Scroller.Distance());
    m_ScroolBar->SetGripPosition(m_Scroller.Fraction());

    if (TouchCloseButton()) {
        SlideAll(m_GroupBars, kRight);
        SlideAll(m_TopicBars, kRight);
        m_Seq = Step::eBackToGroups;
    } else if (const std::optional<int> topic = m_Scroller.isDragging() ? std::nullopt : TouchedBar(m_TopicBars)) {
        m_Title->SetText(HelpText::GetTitleText(m_Group, *topic));
        m_Text->SetText(HelpText::GetTexts(m_Group, *topic));
        SlideText(kLeft);
        m_Seq = Step::eToText;
    }
}

void HelpTipsManager::ReadText() {
    if (!TouchCloseButton()) return;
    SlideText(kRight);
    m_Seq = Step::eBackToTopics;
}

void HelpTipsManager::FinishSlide() {
    if (m_Seq == Step::eBackToGroups) {
        m_Seq = Step::eGroups;
    } else {
        // eToText leads to the text. The two steps left, eToTopics and eBackToTopics, both lead to
        // the topics.
        m_Seq = m_Seq == Step::eToText ? Step::eText : Step::eTopics;
    }
}

void HelpTipsManager::AddBar(Bars& bars, std::string_view text) {
    const Ref<HelpTextBar> bar = Spawn(m_OriginalBar, m_BarRoot);
    // The size is taken before the bar is added, so the first lies at 240 and the next at 120, 0,
    // -120 and -240: the five in view.
    bar->Initialize(text, kFirstBarY - kBarSpacing * bars.size());
    bars.push_back(bar);
}

void HelpTipsManager::ShowTopics(int group) {
    // Topic bars stay alive off the screen after a return to the groups, and go only when the next
    // group is chosen.
    for (const Ref<HelpTextBar>& bar : m_TopicBars) bar->Destroy();
    m_TopicBars.clear();
    m_Group = group;
    const int count = HelpText::GetTitleCount(group);
    for (int topic = 0; topic < count; ++topic) AddBar(m_TopicBars, HelpText::GetTitleText(group, topic));
    // Eight topics are three too many, which allows 3 * 120 = 360 of scrolling. Five or fewer
    // allow none.
    m_Scroller.SetLimit(std::max(0, count - kBarsInView) * kBarSpacing);
    m_Scroller.SetDistance(0);
}

void HelpTipsManager::SlideText(int direction) {
    // The group bars stay where they are, one screen to the left, so that a single slide to the
    // right brings them back from the topics.
    SlideAll(m_TopicBars, direction);
    m_TextWindow->Actions().Run("Slide", HelpTextBar::SlideAction(direction));
}

bool HelpTipsManager::TouchCloseButton() {
    return CloseButton(m_CloseButton);
}

std::optional<int> HelpTipsManager::TouchedBar(const Bars& bars) const {
    if (isPointerOver(m_Heading)) return std::nullopt;  // bars scroll away beneath it
    for (int index = 0; index < std::ssize(bars); ++index) {
        // Touch also starts the bounce of a pressed bar, so this must run in every frame in which
        // bars can be chosen, not just on release.
        if (bars[index]->Touch()) return index;
    }
    return std::nullopt;
}

}  // namespace fluffin
