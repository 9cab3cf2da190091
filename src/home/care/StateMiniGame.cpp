/*
 * Fills in the hand-over screen for toys. The toy's category picks the act that the pet opens
 * with, CreateToy adds the toy, and ACT_PlayBall then continues all categories until the action
 * ends. The effect also brings the pet's sickness up to date.
 */
#include "home/care/StateMiniGame.h"

#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "frame/player/Lessons.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

enum ToyCategory { kDisc = 1, kChewToy = 2, kStandingToy = 3, kChewBall = 5 };

}  // namespace

REGISTER_STATE(eMiniGame, StateMiniGame);

StateMiniGame::StateMiniGame()
    : StateHandOver({Consts::eItemTypes::eTOYS, Lessons::TOYS_TUTORIAL, "TOYS_", "アイテム購入(Toys)"},
                    eROOM_TYPE::eROOM_TOYSTORE) {}

void StateMiniGame::Enter() {
    StateHandOver::Enter();
    Pet().ResetToyAction();
}

float StateMiniGame::Gauge() const {
    return Pet().GetNowHappyPoint();
}

void StateMiniGame::ApplyEffect() {
    Pet().SetToysItemEffect(SelectedItem());
    Pet().SickUpdate();
    Pet().SickCheck();
}

void StateMiniGame::StartAction() {
    const int category = CommonPetData::getInstance().m_ItemToysData.At(m_UseItemCode).m_Category;
    switch (category) {
    case kDisc:
        Pet().ACT_Disc_Catch();
        break;
    case kChewToy:
    case kChewBall:
        Pet().ACT_Bite();
        break;
    case kStandingToy:
        Pet().ACT_PlayKit();
        break;
    // Categories without a name above, such as 4, are played as a ball.
    default:
        Pet().ACT_PlayBall();
        break;
    }
    Pet().CreateToy(m_UseItemCode, category);
}

void StateMiniGame::ContinueAction() {
    Pet().ACT_PlayBall();
}

// Runs after UseUp, which may have selected another item, so m_UseItemCode need not be the toy
// just played with.
void StateMiniGame::FinishAction() {
    Pet().PlayVoiceAction(Consts::eVOICE_TIMING::eTOY_PLAY_END);
    Pet().SetDefaultPositon();
    Pet().Osuwari();
}

// Lesson frames leave the pet's pose alone, while idle ones make it sit again.
void StateMiniGame::Rest() {
    if (!isLesson()) StateHandOver::Rest();
}

}  // namespace fluffin
