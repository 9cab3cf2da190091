/*
 * Runs the catching game: ThrowSchedule says when a toy is due, and the toy moves from the free
 * list to the active list until its button is pressed. A toy that gets past END_POSITION destroys
 * both lists and starts the scene in which the pet jumps in with it. Lasting until the time is up
 * is the one way to succeed.
 */
#include "actiongames/catcher/Catcher.h"

#include <algorithm>

#include "frame/Controls.h"
#include "minigames/frame/pieces/AnswerMarks.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr int kPointsPerCatchNum = 1;
constexpr int kNewToysPerPlay = 6;
constexpr float END_POSITION = 320;

constexpr Vec2 kPetJumpsFrom{300, -300};
constexpr float kJumpTicks = 10;
// Counted from the start of the jump, so about 50 ticks are left for the pose itself.
constexpr float kPoseTicks = 60;

}  // namespace

REGISTER_COMPONENT(Catcher);

void Catcher::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_Buttons, m_Effecters, EndSprite, EndThrowSprite);
}

void Catcher::StartPlay() {
    m_Schedule = {};
    m_CatchCount = 0;
    m_hasLasted = false;
    for (int i = 0; i < kNewToysPerPlay; ++i) {
        // A toy takes two sprites, one for itself and one for its shadow.
        m_FlightItemList.emplace_back(CreateSprite("catcherItem"), CreateSprite("catcherItem"));
    }
    while (!m_FlightItemActiveList.empty()) ReturnToPool(m_FlightItemActiveList.begin());
    EndSprite->SetFrame(eFirstPet + m_PetManager->GetID());
}

void Catcher::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eMissed:
        StartEndScene();
        break;
    case ePetJumping:
        JumpIn();
        break;
    case ePetPosing:
        if (!Wait(kPoseTicks)) break;
        EndSprite->SetVisible(false);
        EndThrowSprite->SetVisible(false);
        GoTo(eResult);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome Catcher::FinishPlay() {
    return {.score = m_CatchCount * Num(kPointsPerCatchNum),
            .state = m_hasLasted ? eFinishState::eFinish : eFinishState::eGAMEOVER,
            .isSuccess = m_hasLasted};
}

void Catcher::Play() {
    if (const auto due = m_Schedule.i_ThrowRottery(m_FlightItemActiveList.empty(), m_CatchCount)) ItemResporn(*due);
    for (FlightItem& toy : m_FlightItemActiveList) toy.Fly();

    const bool isMissed = CheckMiss();
    if (!isMissed && TouchStopButton()) {
        GoTo(ePause);
    } else if (const int button = TintButtons(m_Buttons, kSilent); button != kNoButton) {
        Catch(button);
    }
    // Checked last, so when the time runs out in the same frame as a miss, the play counts as
    // lasted and the end scene is skipped.
    if (isTimeUp()) {
        m_hasLasted = true;
        GoTo(eResult);
    }
}

void Catcher::ItemResporn(const ToyThrow& toyThrow) {
    // With no free toy the throw is dropped, not put off.
    if (m_FlightItemList.empty()) return;

    m_FlightItemActiveList.emplace_back(m_FlightItemList.front()).SetReInitlize(toyThrow);
    m_FlightItemList.erase(m_FlightItemList.begin());
    PlaySe("BABBLE_SHOOT");
}

bool Catcher::CheckMiss() {
    const auto missed = std::ranges::find_if(m_FlightItemActiveList,
                                             [](const FlightItem& toy) { return toy.Position().y > END_POSITION; });
    if (missed == m_FlightItemActiveList.end()) return false;

    // The kind is read before the lists are destroyed, since `missed` points into one of them. A
    // bone gives frame 31.
    EndThrowSprite->SetFrame(FrameOfToy(missed->Kind(), eFirstCaughtToy));
    DestroyAll(m_FlightItemList);
    DestroyAll(m_FlightItemActiveList);
    GoTo(eMissed);
    return true;
}

void Catcher::Catch(int button) {
    // Buttons follow the order of the toys, so button 2 means the tennis ball. Of two alike, the
    // one thrown first is caught.
    const auto toy = std::ranges::find_if(
        m_FlightItemActiveList, [&](const FlightItem& item) { return FrameOfToy(item.Kind(), eBUTTON1) == button; });
    // A button without its toy in flight ends the play at once, as a game over without the pet's
    // scene.
    if (toy == m_FlightItemActiveList.end()) return GoTo(eResult);

    PlaySe("TRUE");
    m_Effecters->SetActionStart(true, toy->Position());
    ++m_CatchCount;
    ReturnToPool(toy);
}

void Catcher::ReturnToPool(std::vector<FlightItem>::iterator toy) {
    // The copy refers to the same two sprites, so it is made before the erase, after which `toy`
    // is no longer valid.
    m_FlightItemList.emplace_back(*toy).SetVisible(false);
    m_FlightItemActiveList.erase(toy);
}

void Catcher::StartEndScene() {
    EndSprite->SetPosition(kPetJumpsFrom);
    EndSprite->SetVisible(true);
    EndThrowSprite->SetVisible(true);
    PlaySe("CATCHER_PETSPORN");
    GoTo(ePetJumping);
}

void Catcher::JumpIn() {
    const bool hasLanded = Wait(kJumpTicks);
    // After 5 of the 10 ticks the pet is halfway, at (150, -150).
    EndSprite->SetPosition(Lerp(kPetJumpsFrom, Vec2(0), m_ProductCnt / kJumpTicks));
    if (hasLanded) Sequence = ePetPosing;  // The count runs on: the pose's time includes the jump.
}

}  // namespace fluffin
