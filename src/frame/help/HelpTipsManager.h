/*
 * Declares the help screen's state: which page or slide it is in, the bars of the two lists and
 * how far the topics are scrolled. An owner needs only to wait for isEnd, since the screen starts
 * itself on creation and the step never leaves eFinished.
 */
#pragma once

#include <optional>
#include <vector>

#include "frame/help/HelpTextBar.h"
#include "frame/ui/Scroller.h"

namespace fluffin {

class ScroolBar;

/// The help screen: groups, a group's topics and a topic's text lie side by side and slide across the screen.
class HelpTipsManager : public Component {
public:
    bool isEnd() const { return m_Seq == Step::eFinished; }

private:
    // OnGui prints these numbers. The steps between the pages are the slides, and each page has
    // one leading in from either side, except the text, which is entered only from the topics.
    enum class Step {
        eGroups = 0,
        eToTopics = 5,
        eBackToGroups = 6,
        eTopics = 10,
        eToText = 15,
        eBackToTopics = 16,
        eText = 20,
        eFinished = 2000,
    };
    using Bars = std::vector<Ref<HelpTextBar>>;

    static constexpr float kFriction = 1.04f;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnGui() override;

    void ChooseGroup();
    void ChooseTopic();
    void ReadText();
    void FinishSlide();

    void AddBar(Bars& bars, std::string_view text);
    void ShowTopics(int group);
    void SlideText(int direction);
    bool TouchCloseButton();
    std::optional<int> TouchedBar(const Bars& bars) const;

    Ref<Sprite> m_TextWindow;
    Ref<TextSprite> m_Title;
    Ref<TextSprite> m_Text;
    Ref<Sprite> m_Heading;
    Ref<Sprite> m_CloseButton;
    Ref<HelpTextBar> m_OriginalBar;
    Ref<Object> m_BarRoot;
    Ref<ScroolBar> m_ScroolBar;

    // A bar's index in its list is also its index in HelpText, so the order must be kept.
    Bars m_GroupBars;
    Bars m_TopicBars;
    Scroller m_Scroller{kFriction};
    Step m_Seq = Step::eBackToGroups;
    // The group that m_TopicBars was built from, needed to look up a chosen topic.
    int m_Group = 0;
};

}  // namespace fluffin
