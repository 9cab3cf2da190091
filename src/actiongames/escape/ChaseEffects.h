#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The rings that flash on touched cells, whatever step the game is in.
class ChaseEffects : public Component {
public:
    /// Shows nothing while all rings are in use.
    void SetActionStart(Vec2 position);

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    static constexpr int kRings = 4;

    std::array<Ref<Sprite>, kRings> m_Effecters;
    std::array<float, kRings> m_ProductCnt{};
};

}  // namespace fluffin
