/*
 * Runs the round as a loop of steps. Play lets the player aim, and letting go leads through
 * eThrowing, eNextBall and eTakingUp, which wait for the pet's clips and put a new ball in its
 * hand. Plates and balls move by themselves and only change their own state; i_HitTargetCheck
 * reads that state in these steps and in play, to add points, renew plates and clear away spent
 * balls.
 */
#include "actiongames/festival/Festival.h"

#include <algorithm>

#include "actiongames/festival/FestivalArrow.h"
#include "actiongames/festival/FestivalBullet.h"
#include "actiongames/festival/FestivalEffectText.h"
#include "actiongames/festival/FestivalPetManager.h"
#include "actiongames/festival/FestivalTarget.h"
#include "frame/Controls.h"
#include "minigames/frame/pieces/Lots.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr int kFirstPicture = 3;
constexpr int kPictures = 37;
/// From a plate's foot to where its points show.
constexpr Vec3 kPointsOffset{0, 2, 0};
/// Only the driver has it: the stall pet tries on the next breed, and the plates are laid out anew.
constexpr std::string_view kNextBreedKey = "B";

}  // namespace

REGISTER_COMPONENT(Festival);

void Festival::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_TargetRoot, m_TargetBase, m_BaseBullet, m_EffTextBase, m_Arrow, m_StallPet, m_Camera, m_TouchArea);
}

void Festival::StartPlay() {
    m_Score = 0;
    i_CreateTarget();
    m_StallPet->i_CreatePet(m_PetManager->GetID());
    m_StallPet->DefaultPet();
}

void Festival::ExecStep() {
    if (Sequence == ePlay) return Play();

    i_HitTargetCheck();
    switch (Sequence) {
    case eThrowing:
        if (m_StallPet->isEndAnimation()) GoTo(eNextBall);
        break;
    case eNextBall:
        m_StallPet->SetCharge();
        i_AddBullet();
        GoTo(eTakingUp);
        break;
    case eTakingUp:
        if (!m_StallPet->isEndAnimation()) break;
        m_Arrow->SetArrowVisible(true);
        GoTo(ePlay);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome Festival::FinishPlay() {
    return {.score = m_Score, .state = eFinishState::eTIME_OUT};
}

void Festival::Play() {
    // The throwing steps do not test the time, so a throw that has begun is carried through and
    // can still score.
    if (isTimeUp()) return GoTo(eResult);
    if (TouchStopButton()) return GoTo(ePause);

    if (Input::isKeyPressed(kNextBreedKey)) {
        m_StallPet->i_CheatChangePetModel();
        i_CreateTarget();
    }
    i_HitTargetCheck();
    if (isPointerOver(m_TouchArea)) Aim();
}

void Festival::Aim() {
    if (Input::isHeld()) {
        m_Arrow->i_AngleUpdate();
        m_Bullet->AngleUpdate(m_Arrow->GetTargetObject());
    } else if (Input::isReleased()) {
        // The arrow is not updated in this frame, so the ball goes to the last point aimed at
        // while the pointer was held.
        m_Bullet->i_ActMoveBall(m_Arrow->GetTargetObject());
        // Only thrown balls belong in this list: the one in hand reports isAct false and would be
        // destroyed at the next check.
        m_FesBulletList.push_back(m_Bullet);
        m_Arrow->SetArrowVisible(false);
        m_StallPet->SetFire();
        GoTo(eThrowing);
    }
}

void Festival::i_AddBullet() {
    m_Bullet = Spawn(m_BaseBullet, m_TargetRoot);
}

void Festival::i_CreateTarget() {
    DestroyAll(m_TargetList);
    for (int row = 0; row < FestivalTarget::kRows; ++row) {
        for (int plate = 0; plate < FestivalTarget::kPlatesPerRow; ++plate) {
            m_TargetList.emplace_back(Spawn(m_TargetBase, m_TargetRoot))->Place(row, plate, i_ItemIDGets());
        }
    }
}

int Festival::i_ItemIDGets() {
    // The stock carries over between layouts. At eight plates each, four layouts use 32 of the 37
    // pictures; the fifth takes the last five and refills, so a picture can then appear twice.
    if (m_ItemIDsStock.empty()) m_ItemIDsStock = NumbersBelow(kPictures);
    return kFirstPicture + DrawLot(m_ItemIDsStock);
}

void Festival::i_HitTargetCheck() {
    for (Ref<FestivalTarget>& plate : m_TargetList) {
        if (plate->GetNowTargetAngle() != FestivalTarget::eTargetAngle::eFallOverWait) continue;
        // Holds on to the plate itself, since its list entry is about to pass to the replacement.
        FestivalTarget& hit = *plate;
        m_Score += hit.GetCalcScore();
        const Vec2 onScreen = m_Camera->WorldToVirtual(hit.Owner().Position() + kPointsOffset);
        Spawn(m_EffTextBase, Owner())->Show(hit.GetCalcScore(), onScreen);
        plate = Spawn(m_TargetBase, m_TargetRoot);
        plate->Replace(hit);
        hit.SetFallOver();
    }

    // Takes away at most one ball a call; a second one waits for the next.
    const auto spent = std::ranges::find(m_FesBulletList, false, &FestivalBullet::isAct);
    if (spent == m_FesBulletList.end()) return;
    spent->Destroy();
    m_FesBulletList.erase(spent);
}

}  // namespace fluffin
