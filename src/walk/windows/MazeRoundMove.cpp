/*
 * Plays the banner between two rounds as a chain of timed steps: fade in, hop, turn the text,
 * hold, then idle. Initialize starts the chain and OnUpdate advances it, with GoTo restarting the
 * shared tick count at each change. The fade-out is a separate step, started by DestroyAction, and
 * it ends in idle as well.
 */
#include "walk/windows/MazeRoundMove.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float kFadeTicks = 30;
constexpr float kHopTicks = 120;
constexpr float kTurnTicks = 20;
constexpr float kHoldTicks = 20;
constexpr Vec2 kAbovePoint{0, 36};
constexpr Vec2 kToNextPoint{64, 0};
constexpr float kHopHeight = 36;
constexpr float kHopDegreesPerTick = 12;
constexpr Vec3 kTextTurnPerFrame{0, 15, 0};

}  // namespace

REGISTER_COMPONENT(MazeRoundMove);

void MazeRoundMove::Bind(Fields& fields) {
    BIND(m_Back, m_MovePointCharacter, m_Point, m_RoundText);
}

void MazeRoundMove::Initialize(int finishedRound, int breed) {
    m_nowRound = finishedRound;
    // Throws if the finished round has no point on the banner.
    BasePos = m_Point.at(finishedRound)->Position() + kAbovePoint;
    m_MovePointCharacter->SetPosition(BasePos);
    m_MovePointCharacter->SetFrame(breed);
    m_Back->SetAlphaWithChildren(0);
    ShowRound(finishedRound);
    GoTo(Step::eFadingIn);
}

void MazeRoundMove::OnUpdate() {
    m_ProductCount += Ticks();
    switch (m_Seq) {
    case Step::eIdle:
        break;
    case Step::eFadingIn:
        m_Back->SetAlphaWithChildren(Clamp01(m_ProductCount / kFadeTicks));
        if (m_ProductCount >= kFadeTicks) GoTo(Step::eHopping);
        break;
    case Step::eHopping:
        Hop();
        break;
    case Step::eTurningText:
        TurnText();
        break;
    case Step::eHolding:
        if (m_ProductCount >= kHoldTicks) GoTo(Step::eIdle);
        break;
    case Step::eFadingOut:
        m_Back->SetAlphaWithChildren(Clamp01(1 - m_ProductCount / kFadeTicks));
        if (m_ProductCount >= kFadeTicks) GoTo(Step::eIdle);
        break;
    }
}

void MazeRoundMove::Hop() {
    const bool hasLanded = m_ProductCount >= kHopTicks;
    // The absolute cosine peaks every 180 degrees, which is 15 ticks, so 120 ticks make eight
    // bounces. At tick 120 the cosine is back at its peak, hence the explicit zero for the
    // landing.
    const float height = hasLanded ? 0 : std::abs(CosDegrees(kHopDegreesPerTick * m_ProductCount)) * kHopHeight;
    m_MovePointCharacter->SetPosition(Lerp(BasePos, BasePos + kToNextPoint, m_ProductCount / kHopTicks) +
                                      Vec2(0, height));
    if (hasLanded) GoTo(Step::eTurningText);
}

void MazeRoundMove::TurnText() {
    Object& text = m_RoundText->Owner();
    if (m_ProductCount < kTurnTicks) {
        // The turn is added per frame while its length is counted in ticks, so the final angle
        // depends on the frame rate. Setting it to zero afterwards brings the text back to the
        // front.
        text.SetLocalAngles(text.LocalAngles() + kTextTurnPerFrame);
        return;
    }
    text.SetLocalAngles(Vec3(0));
    ShowRound(m_nowRound + 1);
    GoTo(Step::eHolding);
}

void MazeRoundMove::ShowRound(int round) {
    // Rounds are counted from zero: after finished round 0 the text goes from "Round 1" to "Round
    // 2".
    m_RoundText->SetText(fmt::format("Round {}", round + 1));
}

void MazeRoundMove::GoTo(Step step) {
    m_Seq = step;
    m_ProductCount = 0;
}

}  // namespace fluffin
