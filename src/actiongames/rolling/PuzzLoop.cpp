/*
 * Steps the rolling game: during play the track moves the chain and the shots and reports what
 * happened, and the count of vanished balls drives both the score and the chain's level. Once the
 * head nears the end of the path, the chain runs off it and bursts ball by ball, and a short wait
 * after the last burst leads to the result. StartPlay has to come first, as it makes the pet and
 * hands the chain to the track.
 */
#include "actiongames/rolling/PuzzLoop.h"

#include "actiongames/rolling/ChainTrack.h"
#include "actiongames/rolling/PuzzLoopEffect.h"
#include "actiongames/rolling/PuzzLoopObject.h"
#include "actiongames/rolling/PuzzLoopShooter.h"
#include "frame/Controls.h"
#include "frame/consts/Pets.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr int kPointsPerBall = 5;
constexpr float kPathEnd = 0.998f;
constexpr float kRunOffSpeed = 0.005f;
constexpr float kLastBurstTicks = 30;

/// The one that the template's camera draws.
constexpr int kPetLayer = 23;
/// The pet sits behind the barrel, on a circle round this point.
constexpr Vec3 kCannonFoot{0, -1, 0};
constexpr float kSeatRadius = 0.4f;

}  // namespace

REGISTER_COMPONENT(PuzzLoop);

int PuzzLoop::ShownScore() const {
    // 12 vanished balls show as 60 points. Balls that burst in RunOff add nothing, because it
    // leaves m_DeleteCount alone.
    return m_DeleteCount * kPointsPerBall;
}

void PuzzLoop::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_Track, m_BaseExploEffect);
}

void PuzzLoop::StartPlay() {
    // Made on the first start and kept for later ones.
    if (!m_PetModel) SetPetIds(m_PetManager->GetID(), m_PetManager->GetGlow());
    m_DeleteCount = 0;
    m_Chain.i_LevelCalc(m_DeleteCount);
    m_Track->Start(m_Chain);
}

void PuzzLoop::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eRunningOff:
        RunOff();
        break;
    case eLastBurst:
        if (Wait(kLastBurstTicks)) GoTo(eResult);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome PuzzLoop::FinishPlay() {
    return {.score = ShownScore(),
            .state = isTimeUp() ? eFinishState::eFinish : eFinishState::eGAMEOVER,
            .isSuccess = isTimeUp()};
}

void PuzzLoop::SetPetIds(int id, int glow) {
    m_PetModel = ModelBase::Create("PuzzLoopPetModel", Consts::PETS_PATH_ARRAY.at(id).at(glow), true);
    m_PetModel->Owner().SetParent(Owner());
    m_PetModel->SetParent(Owner());
    m_PetModel->GetTransform()->SetLayerRecursively(kPetLayer);
    m_PetModel->SetAction(Clip::kSit);
    TurnPetWithCannon();
}

void PuzzLoop::Play() {
    m_Track->BuildStock();
    // Time is tested before the chain, so if both end in the same frame the game goes straight to
    // the result.
    if (isTimeUp()) {
        GoTo(eResult);
    } else if (!m_Chain.Balls().empty() && m_Chain.Balls().front().position >= kPathEnd) {
        GoTo(eRunningOff);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    } else {
        return RunTrack();
    }
    // Each way out of play comes here. Otherwise a press taken before a pause would stay armed,
    // and a later release could fire.
    m_Track->Shooter().CancelAim();
}

void PuzzLoop::RunTrack() {
    const ChainTrack::Events events = m_Track->Exec();
    if (events.hasFired) PlaySe("BABBLE_SHOOT");
    if (events.vanished > 0) PlaySe("SE_JUEL_BREAK");
    m_DeleteCount += events.vanished;
    m_Chain.i_LevelCalc(m_DeleteCount);
    TurnPetWithCannon();
}

void PuzzLoop::TurnPetWithCannon() {
    const float degrees = m_Track->Shooter().GetShooter_rotation();
    // At 0 degrees the pet is at (0, -1, -0.4), at 90 degrees at (0.4, -1, 0).
    m_PetModel->SetPosition(kCannonFoot + kSeatRadius * Vec3(SinDegrees(degrees), 0, -CosDegrees(degrees)));
    m_PetModel->SetRotateY(-static_cast<int>(degrees));
}

void PuzzLoop::RunOff() {
    m_Chain.MoveAll(kRunOffSpeed);
    m_Track->ShowChain();
    // front() needs a ball: Play starts the run-off only with a chain that has one, and the last
    // burst ends this step.
    if (m_Chain.Balls().front().position < 1) return;

    Ref<PuzzLoopObject> ball = m_Chain.TakeHead().view;
    Spawn(m_BaseExploEffect, Owner())->SetVanishEffect(ball->GetSpritePosition());
    ball.Destroy();

    const bool wasLast = m_Chain.Balls().empty();
    PlaySe(wasLast ? "SE_JUEL_BREAK" : "SE_JUEL_BREAK_SHORT");
    if (wasLast) GoTo(eLastBurst);
}

}  // namespace fluffin
