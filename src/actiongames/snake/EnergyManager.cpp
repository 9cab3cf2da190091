/*
 * Fills the field with pellets at the start and takes extra ones from Emit. Eaten pellets normally
 * grow again by themselves, and OnUpdate destroys them only while the list is over the limit.
 */
#include "actiongames/snake/EnergyManager.h"

namespace fluffin {

REGISTER_COMPONENT(EnergyManager);

void EnergyManager::Emit(Vec2 position) {
    const Ref<Energy> pellet = energyList.emplace_back(Spawn(energyTemplate, Owner()));
    pellet->Owner().SetPosition(position);
    pellet->Get<Sprite>()->SetFrame(m_Emitted++ % Energy::kSnacks);
}

void EnergyManager::Bind(Fields& fields) {
    BIND(energyTemplate);
    BIND_OPTIONAL(energyBasicLimit);
}

void EnergyManager::OnCreate() {
    Instance = this;
    for (int i = 0; i < energyBasicLimit; ++i) Emit(Energy::RandomPosition());
}

void EnergyManager::OnUpdate() {
    auto excess = std::ssize(energyList) - energyBasicLimit;
    for (Ref<Energy>& pellet : energyList) {
        // The excess falls only for eaten pellets: with 13 pellets, 5 of them eaten, and a limit
        // of 10, three go.
        if (pellet->isEaten() && excess-- > 0) pellet.Destroy();
    }
    std::erase_if(energyList, [](const Ref<Energy>& pellet) { return !pellet; });
}

}  // namespace fluffin
