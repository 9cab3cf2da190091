#pragma once

#include <array>

#include "platform/Host.h"

namespace fluffin {

/// A menu that is pulled up from the bottom edge by its tab. Its first button needs a lead. No screen holds one yet.
class DogTouchInterface : public Component {
public:
    void SetPullupAnim();
    void SetPulldownAnim() { Sequence = Step::eSlidingDown; }
    void SetSelectMenuEnterAction() { SetPullupAnim(); }
    void SetSelectMenuBackAction() { SetPulldownAnim(); }
    bool isEndAnimation() const { return Sequence == Step::eAtRest; }

    void InitilaizeEnterMenuVisible();
    void EndMenuVisible() { SetMenuButtonVisible(false); }
    void SetMenuButtonVisible(bool isVisible) { PullupFrame->SetVisible(isVisible); }
    /// An index outside the menu means the nearest button.
    void SetSelectMenuVisible(int index, bool isVisible);
    void SetAllSelectMenuVisible(bool isVisible);

    /// The tab.
    bool TouchMenuButton() const;
    /// The index of the button released over, or `kNoButton`.
    int TouchSelectMenuButton();

private:
    enum class Step { eAtRest = 0, eSlidingUp = 100, eSlidingDown = 200 };
    static constexpr int kButtonCount = 5;

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<Sprite> PullupFrame;
    Ref<Sprite> Pulltab;
    std::array<Ref<Sprite>, kButtonCount> PullupButton;
    Step Sequence = Step::eAtRest;
};

}  // namespace fluffin
