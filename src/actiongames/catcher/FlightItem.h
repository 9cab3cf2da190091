#pragma once

#include "actiongames/catcher/ThrowSchedule.h"
#include "platform/Host.h"

namespace fluffin {

/// A spinning toy and its shadow. It is hidden until it is thrown.
class FlightItem {
public:
    FlightItem(Ref<Sprite> toy, Ref<Sprite> shadow);

    void SetReInitlize(const ToyThrow& toyThrow);
    /// One frame of flight.
    void Fly();
    void SetVisible(bool isVisible);
    void Destroy();

    eCATCH_ITEMCODE Kind() const { return ItemNum; }
    Vec2 Position() const { return m_FlightItem->Position(); }

private:
    Ref<Sprite> m_FlightItem;
    Ref<Sprite> m_FlightItemShadow;
    eCATCH_ITEMCODE ItemNum = eBone;
    Vec2 Velocity{0};
};

}  // namespace fluffin
