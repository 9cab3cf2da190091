#pragma once

#include "actiongames/snake/Energy.h"

namespace fluffin {

/// Keeps the field's pellets. Those that dead snakes leave are extra: eaten ones go until the usual number is left.
class EnergyManager : public Component {
public:
    static inline Ref<EnergyManager> Instance;

    void Emit(Vec2 position);
    const std::vector<Ref<Energy>>& Pellets() const { return energyList; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Energy> energyTemplate;
    int energyBasicLimit = 10;
    std::vector<Ref<Energy>> energyList;
    /// Counts the pellets made, so that the snacks take turns.
    int m_Emitted = 0;
};

}  // namespace fluffin
