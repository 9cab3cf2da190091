#pragma once

#include <vector>

#include "platform/Host.h"

namespace fluffin {

/// The banner between two mazes, on which the pet hops on to the next place.
class MazeRoundMove : public Component {
public:
    /// Fades in and plays the hop from the round just finished.
    void Initialize(int finishedRound, int breed);
    /// Fades out.
    void DestroyAction() { GoTo(Step::eFadingOut); }
    /// True once either of those is over.
    bool isEndAction() const { return m_Seq == Step::eIdle; }

private:
    enum class Step { eIdle = 0, eFadingIn = 5, eHopping = 10, eTurningText = 15, eHolding = 16, eFadingOut = 20 };

    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void GoTo(Step step);
    void Hop();
    void TurnText();
    void ShowRound(int round);

    Ref<Sprite> m_Back;
    Ref<Sprite> m_MovePointCharacter;
    std::vector<Ref<Sprite>> m_Point;
    Ref<TextSprite> m_RoundText;
    Step m_Seq = Step::eIdle;
    float m_ProductCount = 0;
    Vec2 BasePos{0};
    int m_nowRound = 0;
};

}  // namespace fluffin
