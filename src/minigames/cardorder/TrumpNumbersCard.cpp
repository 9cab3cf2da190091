/*
 * Draws one card and moves it by timed flights. A start call picks the flight and zeroes its
 * count; ExecUpdate then advances it frame by frame until Fly goes back to eNone, which is when
 * ExecUpdate turns true. Flights begin or end at the shared pile or at BasePosition, so the home
 * must be set before the card gathers.
 */
#include "minigames/cardorder/TrumpNumbersCard.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float DEFAULT_DEPTH = 0;
constexpr float CATCHING_DEPTH = -2;
constexpr Vec2 kRaise{0, 60};
constexpr Vec2 kPile{0, 0};
constexpr float kGatherTicks = 60;
constexpr float kDealTicks = 40;

}  // namespace

REGISTER_COMPONENT(TrumpNumbersCard);

void TrumpNumbersCard::Initialize(GapBoard::Card card) {
    m_Card->SetVisible(!card.isGap());
    m_Card->SetFrame(card.Index());
    m_NumText->SetText(std::to_string(card.number));
    // A gap is hidden, but its suit is still looked up with at(), so it too must be a valid index.
    m_NumText->SetTint(m_SuitColors.at(card.suit));
    m_TypeText->SetText(m_SuitNames.at(card.suit).text);
    m_TypeText->SetTint(m_SuitColors.at(card.suit));
}

void TrumpNumbersCard::Place(Vec2 home) {
    BasePosition = home;
    m_Card->SetPosition(home);
    m_Card->SetDepthWithChildren(DEFAULT_DEPTH);
}

void TrumpNumbersCard::SetAlpha(float alpha) {
    m_Card->SetAlphaWithChildren(alpha);
}

void TrumpNumbersCard::CatchHand(Vec2 position) {
    m_Card->SetPosition(position);
    m_Card->SetDepthWithChildren(CATCHING_DEPTH);
}

void TrumpNumbersCard::Raise() {
    m_Card->SetPosition(BasePosition + kRaise);
    SetAlpha(1);
}

void TrumpNumbersCard::StartDeal(Vec2 home, float delayTicks) {
    BasePosition = home;
    DelayCount = delayTicks;
    StartFlight(Flight::eDeal);
}

bool TrumpNumbersCard::ExecUpdate() {
    switch (m_ExecSequence) {
    case Flight::eNone:
        break;
    case Flight::eGather:
        Fly(BasePosition + kRaise, kPile, kGatherTicks, 360);
        break;
    case Flight::eJump:
        // Both ends are the pile, so the card is simply put there, unturned.
        Fly(kPile, kPile, Ticks(), 0);
        break;
    case Flight::eDeal:
        Deal();
        break;
    }
    return m_ExecSequence == Flight::eNone;
}

void TrumpNumbersCard::Bind(Fields& fields) {
    BIND(m_Card, m_NumText, m_TypeText, m_Assist, m_SuitColors, m_SuitNames);
}

void TrumpNumbersCard::StartFlight(Flight flight) {
    m_ExecSequence = flight;
    m_ExecCount = 0;
}

void TrumpNumbersCard::Deal() {
    if (DelayCount > 0) {
        DelayCount -= Ticks();
        return;
    }
    // Fly advances the count below, so 0 marks the start of the flight, once the delay has run
    // out.
    if (m_ExecCount == 0) PlaySe("CARD_OPEN");
    SetAlpha(Fly(kPile, BasePosition, kDealTicks, -360));
}

float TrumpNumbersCard::Fly(Vec2 from, Vec2 to, float ticks, float degrees) {
    const bool hasLanded = CountTicks(m_ExecCount, ticks);
    const float progress = Clamp01(m_ExecCount / ticks);
    m_Card->SetPosition(Lerp(from, to, progress));
    // Halfway through a deal, 20 of 40 ticks give a share of 0.5 and a turn of -180 degrees.
    m_Card->SetRotation(hasLanded ? 0 : progress * degrees);
    if (hasLanded) StartFlight(Flight::eNone);
    return progress;
}

}  // namespace fluffin
