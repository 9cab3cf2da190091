/*
 * Runs the capsule machine: a drum full of balls, a lever to drag and the sequence that delivers a
 * capsule. LeverGimicExecUpdate handles the lever and returns true on the frame in which a
 * sufficient pull is let go. ProductActionInitialize then starts the sequence, and
 * ExecProductAction plays it frame by frame until it returns true. The arrow swings by itself in
 * OnUpdate.
 */
#include "shops/room/GachaponMachine.h"

#include "frame/Controls.h"
#include "platform/physics/Body.h"
#include "shops/room/GahcaCushionBall.h"

namespace fluffin {
namespace {

constexpr float CUSHION_POINT = -230;
constexpr float ROLLING_END_POINT = -300;

constexpr int kBallsPerRing = 10;
constexpr int kRings = 2;
constexpr float kRingSpacing = 48;
constexpr float kFirstBallDegrees = 45;
constexpr float kDegreesBetweenBalls = 60;

constexpr float kArrowPeriodTicks = 80;
constexpr Vec2 kArrowSwing{5, 15};
constexpr float kArrowSwingDegrees = 15;
constexpr float kArrowLowestDegrees = -40;

constexpr float kLeverDegreesPerUnit = 0.5f;
constexpr float kLeverTravelDegrees = 40;
constexpr float kLeverReturnDegreesPerFrame = 4;
constexpr float kPulledFromDegrees = 330;
constexpr float kPulledBelowDegrees = 350;

constexpr float kDrumDegreesPerTick = 3.5f;
constexpr float kTurnTicks = 150;
constexpr float kPauseTicks = 40;

}  // namespace

REGISTER_COMPONENT(GachaponMachine);

void GachaponMachine::Bind(Fields& fields) {
    BIND(m_BallBase, m_BaseRoot, m_Lever, m_Arrow, m_ProductBall);
}

void GachaponMachine::OnCreate() {
    FillDrum();
    // The resting places are stored because the swing and the pull are measured from them, which
    // keeps errors from adding up.
    ARROW_BASE_POSITION = m_Arrow->Position();
    m_RestAngle = m_Lever->Rotation();
    m_BallIndex = Random::Range(0, GachaponBall::kColours);
}

/// The balls start out overlapping, and the physics pushes them apart.
void GachaponMachine::FillDrum() {
    const int firstColour = Random::Range(0, GachaponBall::kColours);
    const Vec2 centre = m_BallBase->Owner().Position();
    for (int index = 0; index < kRings * kBallsPerRing; ++index) {
        const int ring = index / kBallsPerRing;
        const Vec2 spoke{kRingSpacing * (ring + 1), 0};
        const Ref<GachaponBall> ball = Spawn(m_BallBase, Owner());
        // Steps of 60 degrees give six spots per ring, so ball 6 starts exactly on ball 0. Ball 10
        // opens the second ring, at radius 96.
        ball->Owner().SetPosition(centre + Rotated(spoke, kFirstBallDegrees + kDegreesBetweenBalls * index));
        ball->SetColour(firstColour + index);
    }
}

void GachaponMachine::OnUpdate() {
    m_ArrowProductCount = Repeat(m_ArrowProductCount + Ticks(), kArrowPeriodTicks);
    // Runs from 0 to 2, so the arrow moves only to one side of its base, by up to (10, 30), and
    // tilts between -40 and -10 degrees.
    const float swing = SinDegrees(360 * m_ArrowProductCount / kArrowPeriodTicks) + 1;
    m_Arrow->SetPosition(ARROW_BASE_POSITION + kArrowSwing * swing);
    m_Arrow->SetRotation(kArrowLowestDegrees + kArrowSwingDegrees * swing);
}

bool GachaponMachine::LeverGimicExecUpdate() {
    m_Arrow->SetVisible(!isCatchLever);
    if (!isCatchLever) {
        isCatchLever = isPressedOver(m_Lever);
        // Follows the pointer until the lever is caught, so the pull is measured from the point of
        // the grab.
        LeverTouchPos = Input::Position();
        if (!isCatchLever) ReturnLever();
        return false;
    }
    if (!Input::isHeld()) {
        isCatchLever = false;
        const float angle = m_Lever->Rotation();
        // A draw needs a real release with the lever from 330 up to, but not including, 350
        // degrees. A pull that is too slight, or a touch that ends without a release, just lets go
        // of the lever.
        return Input::isReleased() && angle >= kPulledFromDegrees && angle < kPulledBelowDegrees;
    }
    const float pull = LeverTouchPos.y - Input::Position().y;
    // A drag of 60 units turns the lever 30 degrees, and from 80 units on it stays at the limit of
    // 40. Dragging the other way leaves it where it is.
    if (pull > 0) m_Lever->SetRotation(m_RestAngle - std::min(pull * kLeverDegreesPerUnit, kLeverTravelDegrees));
    return false;
}

void GachaponMachine::ReturnLever() {
    // The difference is signed and takes the short way round, so a lever at 340 does not swing
    // through a full turn to a rest near 0. With 10 degrees left the frames move it 4, 4 and 2.
    const float left = DeltaAngle(m_Lever->Rotation(), m_RestAngle);
    m_Lever->SetRotation(m_Lever->Rotation() + MoveTowards(0, left, kLeverReturnDegreesPerFrame));
}

void GachaponMachine::ProductActionInitialize() {
    GoTo(Step::eTurning);
    PlaySe("SE_GACHA_FULL");
}

bool GachaponMachine::ExecProductAction() {
    switch (m_ProductSequence) {
    case Step::eIdle:
        // Also the answer when no sequence was started, so ProductActionInitialize has to be
        // called first.
        return true;
    case Step::eTurning:
        // The lever is still down at this point, because the frame that accepted the pull returned
        // without moving it.
        ReturnLever();
        TurnDrum();
        if (CountTicks(m_ProductCount, kTurnTicks)) GoTo(Step::eWaiting);
        break;
    case Step::eWaiting:
        if (!CountTicks(m_ProductCount, kPauseTicks)) break;
        m_ProductBall->SetProductInitialize(CUSHION_POINT, ROLLING_END_POINT, m_BallIndex);
        GoTo(Step::eDropping);
        break;
    case Step::eDropping:
        // Has no time limit: the ball itself reports when it has come to rest.
        if (m_ProductBall->ExecProductUpdate()) GoTo(Step::eResting);
        break;
    case Step::eResting:
        if (CountTicks(m_ProductCount, kPauseTicks)) GoTo(Step::eDone);
        break;
    case Step::eDone:
        // This call still returns false, and the next one reports the end.
        GoTo(Step::eIdle);
        break;
    }
    return false;
}

void GachaponMachine::TurnDrum() {
    // Adds up to about 3.5 * 150 = 525 degrees per draw, and the next draw goes on from the angle
    // reached.
    m_DrumAngle += kDrumDegreesPerTick * Ticks();
    m_BaseRoot->MoveRotation(m_DrumAngle);
}

void GachaponMachine::GoTo(Step step) {
    m_ProductSequence = step;
    // The timed steps share this counter, so a leftover count would cut the next one short.
    m_ProductCount = 0;
}

}  // namespace fluffin
