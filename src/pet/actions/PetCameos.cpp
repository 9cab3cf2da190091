/*
 * Places, scales and moves the pet for mini games and other special scenes. The pipe game needs
 * its calls in order: the setting stores the target and lays out the dish, the start turns the pet
 * toward it, and the move is repeated until it returns true. A changed scale or a hidden room
 * stays that way until another call puts it back.
 */
#include "frame/Controls.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr float kCircleRadius = 1.5f;
constexpr int kCircleDegreesPerFrame = 3;
constexpr Vec3 kCatcherStart{0, 0, 3};
constexpr float kCatcherEdge = 8;
constexpr float kDebugStep = 0.1f;

}  // namespace

void PetModelManager::SetMiniGameModeScale() {
    SetPetScale(Breed().m_MiniGameScale.at(Glow));
    SetDefaultPose();
}

void PetModelManager::MiniGame_PipeConnectSetting(Vec3 targetPos) {
    TargetPosition = targetPos;
    SetBlueDishVisible(true);
    m_DishBlue->SetPosition(targetPos + Vec3(0, 0, Breed().m_DishOffSetPos.z));
    Play({Clip::kStand});
    if (GetPosition().x == targetPos.x) {
        // Aside, so that there is a way to walk.
        m_PetModel->SetPosition(targetPos + Vec3(targetPos.x >= 0 ? -1 : 1, 0, 0));
    }
}

void PetModelManager::MiniGame_PipeConnectMoveStart() {
    SetWalkAction();
    Face(TargetPosition);
}

bool PetModelManager::MiniGame_PipeConnectMove() {
    // The length of the vector is the step: the default of 0.02 on three axes gives about 0.035 a
    // tick. `MoveTowards` stops on the target itself, which the exact comparison below relies on.
    const Vec3 position = MoveTowards(GetPosition(), TargetPosition, glm::length(SPEED_RATE) * Ticks());
    m_PetModel->SetPosition(position);
    if (position != TargetPosition) return false;
    SetPetRotationY(kFacingPlayer);
    return true;
}

void PetModelManager::MiniGame_PipeConnectWaterPeroPero() {
    Play({"Eat_In", "Eat_Loop", "Eat_Out", Clip::kStand});
}

void PetModelManager::MiniGame_CatcherSetting() {
    m_PetModel->SetPosition(kCatcherStart);
    m_PetModel->SetAction(Clip::kRun);
    SetRoomModelVisible(false);
}

void PetModelManager::MiniGame_CatcherMoved() {
    const Vec3 position = GetPosition();
    SetPetPosition(kCatcherEdge, position.y, position.z);
    SetPetRotationY(position.x > kCatcherEdge ? kFacingLeft : kFacingRight);
}

void PetModelManager::MiniGame_CatcherResultSetting() {
    SetDefaultPose();
    SetPetRotationY(kFacingPlayer);
}

void PetModelManager::ACT_RollActionPosition() {
    m_PetModel->SetAction(Clip::kRun);
    // Whole degrees wrap from 357 to 0, so a lap takes 120 calls and gathers no rounding error.
    Natiral = (Natiral + kCircleDegreesPerFrame) % 360;
    const float angle = glm::radians(static_cast<float>(Natiral));
    m_PetModel->SetPosition(BASE_POSITION + kCircleRadius * Vec3(std::cos(angle), 0, std::sin(angle)));
    // Yaw runs against the circle's angle, hence the minus. At 0 the pet stands at x 1.5 and looks
    // along +z, the way it is about to move.
    SetPetRotationY(-Natiral);
}

void PetModelManager::ACT_DEBUG_PETMOVED() {
    const auto axis = [](const char* plus, const char* minus) {
        // Opposite keys cancel out to 0.
        return Input::isKeyPressed(plus) - Input::isKeyPressed(minus);
    };
    const Vec3 move = Vec3(axis("D", "A"), 0, axis("W", "S")) * kDebugStep;
    if (move == Vec3(0)) {
        if (CheckNowAction(Clip::kRun)) Play({Clip::kRunOut, Clip::kStand});
        return;
    }
    m_PetModel->SetRotateQuaternion(move);
    m_PetModel->SetPosition(GetPosition() + move);
    // Starts the run only from the stand, so a held key does not restart the clip in every frame.
    if (isStanding()) StartRunning();
}

}  // namespace fluffin
