/*
 * Shows one cell's number and eases its picture back to rest on every update, whatever offset or
 * swelling the game has given it.
 */
#include "minigames/doubling/Slide2048Card.h"

#include <bit>

namespace fluffin {
namespace {

/// A cell in the three frames of a pass.
constexpr float kGlidePerFrame = 34;
constexpr float kPopScale = 1.2f;
constexpr float kShrinkPerFrame = 0.025f;
/// From 4096 on, the cards share one picture.
constexpr int kLastFrame = 12;

}  // namespace

REGISTER_COMPONENT(Slide2048Card);

void Slide2048Card::SetHome(Vec2 home) {
    m_Home = home;
    m_Card->SetPosition(home);
}

void Slide2048Card::SetMyNumber(int number) {
    m_Card->SetVisible(number != 0);
    if (number == 0) return;
    // Powers of two map to their exponent: 2 gives frame 1, 8 gives 3, and 8192 is held at 12.
    m_Card->SetFrame(std::min(std::countr_zero(static_cast<unsigned>(number)), kLastFrame));
    m_CardText->SetText(std::to_string(number));
}

void Slide2048Card::Pop() {
    m_Scale = kPopScale;
}

void Slide2048Card::Bind(Fields& fields) {
    BIND(m_Card, m_CardText);
}

void Slide2048Card::OnUpdate() {
    // From 1.2 the card is back at its normal size after 8 updates.
    m_Scale = MoveTowards(m_Scale, 1, kShrinkPerFrame);
    m_Card->SetScale(m_Scale);
    m_Card->SetPosition(MoveTowards(m_Card->Position(), m_Home, kGlidePerFrame));
}

}  // namespace fluffin
