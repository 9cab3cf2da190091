#pragma once

#include "minigames/cardorder/GapBoard.h"
#include "platform/Host.h"

namespace fluffin {

/// The face of a card in the ordering game, with its hint mark and its flights.
class TrumpNumbersCard : public Component {
public:
    void Initialize(GapBoard::Card card);

    /// Gives it a new home and puts it there.
    void Place(Vec2 home);
    void SetAlpha(float alpha);
    void SetAssistVisible(bool isVisible) { m_Assist->SetVisible(isVisible); }
    void SetAssistAlpha(float alpha) { m_Assist->SetAlpha(alpha); }
    /// Holds it in front of the others.
    void CatchHand(Vec2 position);

    /// Shows it a row above its home, where the ordered deck starts at the top.
    void Raise();
    void StartGather() { StartFlight(Flight::eGather); }
    void StartJump() { StartFlight(Flight::eJump); }
    void StartDeal(Vec2 home, float delayTicks);
    /// One frame of its flight; true once it has none.
    bool ExecUpdate();

private:
    enum class Flight { eNone = 0, eGather = 5, eJump = 10, eDeal = 20 };

    void Bind(Fields& fields) override;

    void StartFlight(Flight flight);
    void Deal();
    /// Gives the share of the way that is done.
    float Fly(Vec2 from, Vec2 to, float ticks, float degrees);

    Ref<Sprite> m_Card;
    Ref<TextSprite> m_NumText;
    Ref<TextSprite> m_TypeText;
    Ref<Sprite> m_Assist;
    std::array<Color, GapBoard::kLines> m_SuitColors;
    std::array<TemplateText, GapBoard::kLines> m_SuitNames;

    Vec2 BasePosition{0};
    Flight m_ExecSequence = Flight::eNone;
    float m_ExecCount = 0;
    float DelayCount = 0;
};

}  // namespace fluffin
