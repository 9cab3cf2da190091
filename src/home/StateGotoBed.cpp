#include "home/StateGotoBed.h"

#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

enum PetHouseFrame { kCatHouse, kDogHouse };

}  // namespace

void StateGotoBed::i_PetHouseMake() {
    if (!m_PetHouse) m_PetHouse = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/PetHouse");
    m_PetHouse->SetFrame(MainManager::GetInstance().Pet().isCat() ? kCatHouse : kDogHouse);
}

}  // namespace fluffin
