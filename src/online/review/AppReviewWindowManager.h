#pragma once

#include "frame/ui/WindowBase.h"

namespace fluffin {

/// Asks the player for a review. The main manager runs it as an overlay until `isActionEnd`.
class AppReviewWindowManager : public WindowBase {
public:
    void Initialize(bool isSecondReview);
    void ExecUpdate();
    bool isActionEnd() const { return m_Sequence == Step::eEnded; }
    /// Whether the player went to the store. Any pause while the window existed counts as that.
    bool isResult() const { return isPause; }
    /// After a second request, notes that no further one is due.
    void SecondCheck() const;

private:
    enum class Step { eEnded = 0, eOpening = 10, eWaitAnswer = 15, eWaitStore = 25, eClosing = 35 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnPause(bool isPaused) override { isPause |= isPaused; }
    void WaitAnswer();

    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_YesButton;
    Ref<Sprite> m_NoButton;
    Ref<Sprite> m_Alpha;
    Step m_Sequence = Step::eEnded;
    float m_TimeCounter = 0;
    bool isPause = false;
    bool isSecond = false;
};

}  // namespace fluffin
