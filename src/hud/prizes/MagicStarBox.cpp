/*
 * Drives the flight of paid leads along a path as a small state machine that OnUpdate advances
 * once a frame: idle until SetTargetPositionAndActionStart is called, then flying, shrinking and
 * fading until the object destroys itself. One static total of leads in flight is shared by the
 * instances, and each gives its share back once, on arrival or on early destruction.
 */
#include "hud/prizes/MagicStarBox.h"

#include "frame/Controls.h"
#include "platform/sprites/Spline.h"

namespace fluffin {
namespace {

constexpr float kSpeedUpPerFrame = 1.025f;
// The trail's time for the whole path shrinks in every frame, so it arrives along with the icon.
constexpr float kTrailSeconds = 9;
constexpr float kTrailSecondsPerFrame = 0.065f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kFadeTicks = 180;

}  // namespace

REGISTER_COMPONENT(MagicStarBox);

void MagicStarBox::Bind(Fields& fields) {
    SparklingReward::Bind(fields);
    BIND(m_LeadIcon, m_LinePath, m_Trail);
}

void MagicStarBox::OnCreate() {
    m_ControlPath = m_Trail->Add<PathFollower>();
    m_ControlPath->Run(m_LinePath, kTrailSeconds);
    PlaySe("BIG_GET");
}

void MagicStarBox::SetTargetPositionAndActionStart(Ref<Sprite>, int leads) {
    // Adds just the difference, so a second call replaces the first amount: 3 leads and then 5
    // leave 5 in the total, not 8.
    m_LeadsInFlight += leads - addLife;
    addLife = leads;
    m_ProductSeq = Step::eFlying;
}

void MagicStarBox::OnDestroy() {
    m_LeadsInFlight -= std::exchange(addLife, 0);
}

void MagicStarBox::OnUpdate() {
    m_ControlPath->SetDuration(m_ControlPath->Duration() - kTrailSecondsPerFrame);
    switch (m_ProductSeq) {
    case Step::eIdle:
        break;
    case Step::eFlying:
        Fly();
        break;
    case Step::eShrinking:
        if (!m_LeadIcon->Actions().isAnyRunning()) Arrive();
        break;
    case Step::eFading:
        if (CountTicks(m_ProductCount, kFadeTicks)) Destroy();
        break;
    }
}

void MagicStarBox::Fly() {
    if (!m_contoller) {
        m_contoller = m_LeadIcon->Owner().Add<PathFollower>();
        m_contoller->Follow(m_LinePath);
        return;
    }
    // Growing by 2.5% a frame from 0.001, the icon needs about 131 frames for the path at one tick
    // a frame.
    m_Speed *= kSpeedUpPerFrame;
    m_contoller->SetFraction(Clamp01(m_contoller->Fraction() + m_Speed * Ticks()));
    if (m_contoller->Fraction() < 1) return;

    PlaySe("TRUE");
    m_LeadIcon->Actions().Run("SIZE_OUT", PopOut(m_LeadIcon->BaseSize(), kShrinkSeconds));
    m_ProductSeq = Step::eShrinking;
}

void MagicStarBox::Arrive() {
    m_LeadsInFlight -= std::exchange(addLife, 0);
    StopSparkling();
    m_ProductSeq = Step::eFading;
}

}  // namespace fluffin
