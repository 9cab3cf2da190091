#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Four circles and crosses that show for a moment over a right or a wrong answer, whatever step the game is in.
/// Its template is MiniGames/AnswerMarks; a child added to a mark there shows with it.
class AnswerMarks : public Component {
public:
    /// Shows nothing while all marks are in use.
    void SetActionStart(bool isCorrect, Vec2 position);
    /// Ends every mark at once.
    void AllEffectDown();
    /// No mark is showing.
    bool NoAction() const;

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    struct EffectAnswer {
        Ref<Sprite> m_EffSprite;
        float m_ProductCnt = 0;
    };

    Ref<Sprite> m_Original;
    float m_ShowTicks = 0;
    std::array<EffectAnswer, 4> m_Effecters;
};

}  // namespace fluffin
