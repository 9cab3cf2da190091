#pragma once

#include <optional>
#include <vector>

#include "platform/sprites/Sprite.h"
#include "walk/rules/ItemLayout.h"

namespace fluffin {

class SetItem;

/// Shows the items of a round and gives them up as the piece comes by.
class MapItemManager {
public:
    /// Replaces the last round's items, and starts the start marker blinking.
    void Initliaze(const ItemLayout& layout);
    /// Clears the field.
    void Hide();

    /// Without what has been taken from the chips.
    const ItemLayout& Layout() const;
    bool CheckGoalPosition(int chip) const { return chip == Layout().m_Goal; }
    Ref<Sprite> GetVirusSprite() const;

    /// Takes what lies on the chip; `eITEM_NONE` for an empty one and for the markers, which stay.
    eItemCode TakeItem(int chip);
    /// Each is true once, when the piece is on that chip.
    bool TakeGift(int chip) { return chip == Layout().m_GiftChip && ItemReserve(m_GiftBox); }
    bool TakeVirus(int chip) { return chip == Layout().m_VirusChip && ItemReserve(m_Virus); }

    void SetStartFlashFlag(bool isFlashing);
    /// One frame of the start marker's blinking.
    void StartNumberFlash();

private:
    static bool ItemReserve(Ref<SetItem> item);
    void SetItemListClear();

    std::optional<ItemLayout> m_Layout;
    std::vector<Ref<Sprite>> m_MapItemList;  ///< By chip.
    Ref<SetItem> m_GiftBox;
    Ref<SetItem> m_Virus;
    bool m_isFlash = false;
    float startFlashCount = 0;
};

}  // namespace fluffin
