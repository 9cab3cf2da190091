/*
 * Creates the dishes, rooms and toys around the pet and decides which of them are seen.
 * CreateProps() must run before the dish and room methods, which rely on its models. Only the
 * layout of the pet's own room may be absent.
 */
#include "pet/PetModelManager.h"
#include "pet/manager/RoomFurniture.h"

namespace fluffin {
namespace {

constexpr std::string_view DishPartRed = "3DModel/dish/dish_red";
constexpr std::string_view DishPartBlue = "3DModel/dish/dish_blue";
constexpr Vec3 kDishPosition{0, 0, -0.7f};

Ref<ModelBase> CreateDish(std::string name, std::string_view path) {
    const auto dish = ModelBase::Create(std::move(name), path, false);
    dish->SetPosition(kDishPosition);
    dish->SetVisible(false);
    return dish;
}

}  // namespace

void PetModelManager::CreateProps() {
    if (const auto layout = Object::FindInScene("RoomLayoutManager")) {
        m_RoomLayoutManager = layout->Get<RoomFurniture>();
    }
    // The game goes on without it: m_RoomLayoutManager stays empty, and SetRoomModelVisible() then
    // skips the furniture.
    if (!m_RoomLayoutManager) Log::Line("お部屋の情報が取得できていないようだよｗｗｗ");

    m_DishRed = CreateDish("DishRed", DishPartRed);
    m_DishBlue = CreateDish("DishBlue", DishPartBlue);
    m_Room = ModelBase::Create("Room", "3DModel/Room/Room_01/Room_01", false);
    m_KitchenRoom = ModelBase::Create("Kitchen", "3DModel/Room/Kitchen_00/Kitchen_00", false);
    m_PharmacyRoom = ModelBase::Create("Pharmacy", "3DModel/Room/Pharmacy_00/Pharmacy", false);
    m_ToysStoreRoom = ModelBase::Create("ToyStore", "3DModel/Room/ToyStore_00/ToyStore_00", false);
}

void PetModelManager::SetRoomModelVisible(bool isVisible, eROOM_TYPE room) {
    m_Room->SetVisible(false);  // The pet's own room is made of its furniture.
    // At most one of these is shown: eROOM_KITCHEN gives the kitchen alone, and isVisible at false
    // hides them all.
    m_KitchenRoom->SetVisible(isVisible && room == eROOM_TYPE::eROOM_KITCHEN);
    m_PharmacyRoom->SetVisible(isVisible && room == eROOM_TYPE::eROOM_PHARMACY);
    m_ToysStoreRoom->SetVisible(isVisible && room == eROOM_TYPE::eROOM_TOYSTORE);
    if (m_RoomLayoutManager) m_RoomLayoutManager->SetObjectVisible(isVisible && room == eROOM_TYPE::eROOM_NORMAL);
}

void PetModelManager::ServeDish(ModelBase& dish, bool isVisible) {
    // Worked out anew in each call, so the dish stands by the pet's present place, at its breed's
    // offset.
    dish.SetPosition(GetPosition() + Breed().m_DishOffSetPos);
    dish.SetScale(Breed().m_DishScale);
    dish.SetVisible(isVisible);
}

void PetModelManager::SetDishBlueDefaultPos() {
    // Takes back only the position set by ServeDish(); scale and visibility stay.
    m_DishBlue->SetPosition(kDishPosition);
}

void PetModelManager::CreateToy(int index, int category) {
    DesToy();
    if (m_Toy) m_Toy->Discard();  // Also one whose game was left before it reached the floor.
    m_Toy = FloarObjectToys::MakeToy(index);

    switch (category) {
    case ToyCategory::eBall:
    case ToyCategory::eRollingChew:
        // These two keep the place that MakeToy() gave them.
        break;
    case ToyCategory::eDisc:
        m_Toy->SetPosition(GetPosition());
        break;
    case ToyCategory::eKit:
        m_Toy->SetPosition(FloarObjectToys::RestPosition(category));
        break;
    case ToyCategory::eChew:
    case ToyCategory::eChewBall: {
        // Used for dogs only; a cat bites either toy with the same clip.
        const char* dogClip = category == ToyCategory::eChew ? "Bite_Dog_Toy" : "Bite_Dog";
        m_Toy->SetPosition(GetPosition());
        m_Toy->SetAction(isCat() ? "Bite_Cat" : dogClip);
        break;
    }
    default:
        // Any other category leaves the new toy in m_Toy without handing it to m_FloarToyModel.
        return;
    }
    m_FloarToyModel.Initialize(true, category, index);
}

void PetModelManager::ResetToyAction() {
    m_FloarToyModel.PutDown();
    m_FloarToyModel.SetWaitMode();
}

}  // namespace fluffin
