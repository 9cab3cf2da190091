#pragma once

#include "frame/consts/Items.h"
#include "platform/Host.h"
#include "platform/core/Math.h"

namespace fluffin {

struct ItemInfo;

/// One article in the item shop's list, with the number that the player means to buy. Its panel goes when it does.
class ItemInfoWindow {
public:
    ItemInfoWindow(std::string_view panelPath, Consts::eItemTypes type, const ItemInfo& item, Vec2 basePosition);
    ItemInfoWindow(const ItemInfoWindow&) = delete;
    ItemInfoWindow& operator=(const ItemInfoWindow&) = delete;
    ~ItemInfoWindow();

    const ItemInfo& Item() const { return m_Item; }
    Ref<Sprite> AddButton() const { return m_AddButton; }
    Ref<Sprite> DegButton() const { return m_DegButton; }

    int BuyNum() const { return m_ItemBuyNum; }
    void AddBuyItemNum() { SetBuyNum(m_ItemBuyNum + 1); }
    void DegBuyItemNum() { SetBuyNum(m_ItemBuyNum - 1); }
    void ResetBuyNums() { SetBuyNum(0); }
    /// An item with both prices shows only that in leads, but costs both.
    int GetTotalPrice() const;
    int GetTotalLeadPrice() const;

    /// Shows the player's present stock.
    void UpdateOwnerItemNum();
    void SetBasePositionOffset(float height) { m_Window->SetPosition(BasePosition + Vec2(0, height)); }

private:
    void SetBuyNum(int count);

    Consts::eItemTypes m_types;
    const ItemInfo& m_Item;
    Vec2 BasePosition;
    int m_ItemBuyNum = 0;

    Ref<Sprite> m_Window;
    Ref<Sprite> m_AddButton;
    Ref<Sprite> m_DegButton;
    Ref<TextSprite> m_ItemOwerShipNumText;
    Ref<TextSprite> m_ItemBuyNumText;
};

}  // namespace fluffin
