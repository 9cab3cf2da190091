#pragma once

#include <vector>

#include "platform/Host.h"

namespace fluffin {

struct WheelPrize;

/// One slice of the roulette, which turns about its tip.
class WheelChipBase : public Component {
public:
    void Show(const WheelPrize& prize, int colorFrame);
    void SetAngle(float degrees) { m_Chip->SetRotation(degrees); }

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_Chip;
    Ref<Sprite> m_ItemLead;
    /// By item type.
    std::vector<Ref<Sprite>> m_ItemIcons;
};

}  // namespace fluffin
