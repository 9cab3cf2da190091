/*
 * Moves a prize through its steps: opening, resting, flying, arrived and fading. The owner starts
 * the opening, calls `ExecAction` until it ends and then gives the target; from there the update
 * runs alone, up to destroying the object.
 */
#include "hud/prizes/FlyingPrize.h"

#include "frame/Controls.h"
#include "hud/prizes/MagicPetFreeTicket.h"
#include "hud/prizes/MagicaFuniture.h"

namespace fluffin {
namespace {

constexpr Vec2 kFlashSize{1024, 1024};
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashHoldSeconds = 0.3f;
constexpr Vec2 TARGET_POSITION{0, 0};
constexpr float kShowOffScale = 1.2f;
constexpr float kSettleSeconds = 1.5f;
constexpr float kSparkleOnTicks = 15;

}  // namespace

REGISTER_COMPONENT(MagicaFuniture);
REGISTER_COMPONENT(MagicPetFreeTicket);

void FlyingPrize::Bind(Fields& fields) {
    SparklingReward::Bind(fields);
    BIND(m_Icon, m_FlushBan);
}

void FlyingPrize::OnCreate() {
    BASE_POS = m_Icon->Position();
    m_FlushBan->Actions().Run("SIZEADDER", Action::SizeTo(kFlashSize, kFlashSeconds));
    // The flash is at full size after 0.5 seconds and gone after 0.8, as its fade waits for 0.3.
    m_FlushBan->Actions().Run("FADEOUTWAIT",
                              Action::Sequence({Action::Wait(kFlashHoldSeconds), Action::FadeOut(kFlashSeconds)}));
}

void FlyingPrize::SetInitilize(int frame) {
    const Vec2 size = m_Icon->BaseSize();
    const Action showOff = Action::Together({PopIn(size * kShowOffScale), FlyTo(TARGET_POSITION)});
    const Action settle =
        Action::Together({Action::SizeTo(size, kSettleSeconds, Ease::BackOut), FlyTo(BASE_POS, kSettleSeconds)});
    m_Icon->SetFrame(frame);
    // The icon starts from nothing, grows to 1.2 times its size at the target position, then
    // settles back to its own size and place.
    m_Icon->SetSize(Vec2(0));
    m_Icon->Actions().Run("ITIREN", Action::Sequence({showOff, settle}));
    m_ProSeq = Step::eOpening;
}

void FlyingPrize::ExecAction() {
    // Only this call ends the opening; without it `isEndAction` stays false.
    if (m_ProSeq == Step::eOpening && !m_Icon->Actions().isRunning("ITIREN")) m_ProSeq = Step::eResting;
}

void FlyingPrize::SetFinalAction(Vec2 target) {
    const Action shrink = Action::SizeTo(Vec2(0), 1, Ease::BackOut).From(m_Icon->BaseSize());
    m_Icon->Actions().Run("LAST", Action::Together({FlyTo(target), shrink}));
    m_ProSeq = Step::eFlying;
}

void FlyingPrize::OnUpdate() {
    // The sparkles follow the icon without shrinking with it.
    m_ParticleStar->SetPosition(m_Icon->Position());
    m_ParticleDust->SetPosition(m_Icon->Position());
    switch (m_ProSeq) {
    case Step::eResting:
    case Step::eOpening:
        break;
    case Step::eFlying:
        if (!m_Icon->Actions().isRunning("LAST")) m_ProSeq = Step::eArrived;
        break;
    case Step::eArrived:
        // The sparkles go on for 15 ticks after the arrival.
        if (!CountTicks(m_Count, kSparkleOnTicks)) break;
        StopSparkling();
        m_ProSeq = Step::eFading;
        break;
    case Step::eFading:
        // Stopping lets the particles already out play to their end, so the object waits for both
        // emitters.
        if (!m_ParticleStar->isPlaying() && !m_ParticleDust->isPlaying()) Destroy();
        break;
    }
}

}  // namespace fluffin
