#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A gift box or a virus. Once it is picked up it floats away and removes itself.
class SetItem : public Component {
public:
    void SetGetAction() { m_IsReserve = true; }
    bool isReserved() const { return m_IsReserve; }

private:
    void OnUpdate() override;

    bool m_IsReserve = false;
    float m_Product = 0;
};

}  // namespace fluffin
