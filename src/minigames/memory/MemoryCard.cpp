/*
 * Turns one card as a small step machine that ExecUpdate advances by ticks: opening swings it up
 * and rests, closing waits 5 ticks, swings it down and rests. Whether it lies face up is read from
 * the sprite's frame, where 0 is the back and face n is n + 1.
 */
#include "minigames/memory/MemoryCard.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr int kBackFrame = 0;
constexpr int kFirstFaceFrame = 1;
constexpr float kTurnTicks = 8;
constexpr float kWaitTicks = 5;

}  // namespace

MemoryCard::MemoryCard(Ref<Sprite> sprite, int face, Vec2 position) : m_Item(sprite), m_ItemNumber(face) {
    m_Item->SetFrame(kBackFrame);
    m_Item->Owner().SetAngles({0, 0, 0});
    m_Item->SetPosition(position);
    m_Item->SetVisible(true);
}

bool MemoryCard::StartOpenAnimation() {
    if (mySequence != Step::eIdle || isFaceUp()) return false;
    GoTo(Step::eTurningUp);
    return true;
}

void MemoryCard::StartCloseAnimation() {
    if (isOpenCard()) GoTo(Step::eWaiting);
}

void MemoryCard::ExecUpdate() {
    if (mySequence == Step::eIdle) return;

    m_ProductCnt += Ticks();
    if (mySequence != Step::eWaiting) {
        Turn(mySequence == Step::eTurningUp ? kFirstFaceFrame + m_ItemNumber : kBackFrame);
    } else if (m_ProductCnt >= kWaitTicks) {
        GoTo(Step::eTurningDown);
    }
}

bool MemoryCard::isFaceUp() const {
    return m_Item->Frame() != kBackFrame;
}

/// The card swings edge-on, changes its picture there and swings back.
void MemoryCard::Turn(int frame) {
    const float progress = m_ProductCnt / kTurnTicks;
    const bool isDone = progress >= 1;
    // With 8 ticks to a turn, tick 4 gives 90 * sin(90) = 90 degrees, where the picture changes. A
    // long frame can overshoot the end, so the angle is then set to 0.
    m_Item->Owner().SetAngles({0, isDone ? 0 : 90 * SinDegrees(180 * progress), 0});
    if (progress >= 0.5f) m_Item->SetFrame(frame);
    if (isDone) GoTo(Step::eIdle);
}

void MemoryCard::GoTo(Step step) {
    mySequence = step;
    m_ProductCnt = 0;
}

}  // namespace fluffin
