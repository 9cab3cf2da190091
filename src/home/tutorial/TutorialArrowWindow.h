#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A balloon that fits its text, with blinking arrows at the things it speaks of.
class TutorialArrowWindow : public Component {
public:
    /// One frame of the blink that all balloons share.
    static void AlphaCount();
    /// From 0 to 2, so whatever blinks by it is fully shown half of the time.
    static float GetAlphaNum();

    /// Replaces the arrows with one for each target. Call it before `SetText`.
    void SetPosition(Vec2 position, const std::vector<Ref<Sprite>>& targets, bool isUsePush);
    void SetText(std::string_view text);
    void SetArrowsAlpha(float alpha);
    /// One frame of blinking the arrows. Gives their alpha, for what they point at.
    float Blink();
    /// The balloon stays a while, fades out and destroys itself.
    void AlphaOutMode() { m_AlphaOutSequence = Step::eWaiting; }
    bool TouchPushButton();

private:
    enum class Step { eStaying = 0, eWaiting = 10, eFading = 20 };

    void Bind(Fields& fields) override;
    void OnUpdate() override { i_AlphaOut(); }
    void PointAt(const Sprite& target);
    void i_AlphaOut();
    void Fade(float alpha);

    static inline float m_AlphaCounter = 0;  ///< In degrees.

    Ref<Sprite> m_Window;
    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_ArrowBase;
    Ref<Sprite> m_PushButton;
    int m_TextWidthSize = 0;   ///< Of a half-width character.
    int m_TextHeightSize = 0;  ///< Of a line.
    std::vector<Ref<Sprite>> m_ArrowsList;
    Step m_AlphaOutSequence = Step::eStaying;
    float m_AlphaOutCounter = 0;
};

}  // namespace fluffin
