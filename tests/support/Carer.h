#pragma once

#include "drive/Driver.h"
#include "frame/consts/Items.h"
#include "platform/core/Math.h"

namespace fluffin {

struct ItemInfo;

/// A player on one of the four care screens.
class Carer {
public:
    static constexpr Vec2 kOnPet{0, -60};

    explicit Carer(Driver& driver) : m_Driver(driver) {}

    /// The item in the middle of the tray.
    Ref<Sprite> Icon() const;
    void Drop(Vec2 place = kOnPet);
    /// Picks up the item and rubs it to and fro, 100 units a stroke. The finger stays down.
    void Rub(int strokes);

    /// Opens the shop, scrolls to the item and buys one.
    void Buy(const ItemInfo& item);
    /// Brings an item that is in stock to the middle of the tray, hands it over, and waits until it is used up.
    void Give(Consts::eItemTypes type, int code);

private:
    void Select(int code);

    Driver& m_Driver;
};

}  // namespace fluffin
