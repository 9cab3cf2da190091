/*
 * Builds one article's panel in the shop list and keeps the number chosen for purchase. The
 * constructor fills in the fixed picture, name and price, then writes the stock and a count of 0.
 * Later count changes go through SetBuyNum, and the totals are worked out from that count when
 * asked for.
 */
#include "shops/items/ItemInfoWindow.h"

#include <limits>

#include "frame/MainResourceManager.h"
#include "frame/consts/Items.h"
#include "frame/consts/Screen.h"
#include "frame/data/ItemInfo.h"
#include "frame/player/Purse.h"

namespace fluffin {
namespace {

constexpr int kMostPerPurchase = 99;
constexpr int kLeadIcon = 1;
constexpr int kCoinIcon = 2;

template <class T>
Ref<T> Child(Ref<Sprite> panel, std::string_view name) {
    return panel->Owner().Find(name)->Get<T>();
}

}  // namespace

// The item is kept by reference, so its data must outlive the panel. Members initialise in
// declaration order, so m_Window must stay declared ahead of the children looked up in it.
ItemInfoWindow::ItemInfoWindow(std::string_view panelPath, Consts::eItemTypes type, const ItemInfo& item,
                               Vec2 basePosition)
    : m_types(type),
      m_Item(item),
      BasePosition(basePosition),
      m_Window(MainResourceManager::SpriteResouceLoadAndCreateSprite(panelPath)),
      m_AddButton(Child<Sprite>(m_Window, "AddButton")),
      m_DegButton(Child<Sprite>(m_Window, "DegButton")),
      m_ItemOwerShipNumText(Child<TextSprite>(m_Window, "ItemText")),
      m_ItemBuyNumText(Child<TextSprite>(m_Window, "ItemBuyNumText")) {
    Child<Sprite>(m_Window, "Items")->SetFrame(item.m_ItemCode);
    Child<TextSprite>(m_Window, "ItemNameText")->SetText(item.Name());

    const bool isForLeads = item.m_ValueLeadPrice > 0;
    const int price = isForLeads ? item.m_ValueLeadPrice : item.m_ValuePrice;
    Child<Sprite>(m_Window, "ValueType")->SetFrame(isForLeads ? kLeadIcon : kCoinIcon);
    Child<TextSprite>(m_Window, "ValueNum")->SetText(std::to_string(price));

    UpdateOwnerItemNum();
    ResetBuyNums();
}

ItemInfoWindow::~ItemInfoWindow() {
    if (!m_Window) return;
    m_Window->SetVisible(false);
    m_Window->Destroy();
}

int ItemInfoWindow::GetTotalPrice() const {
    return m_Item.m_ValuePrice * m_ItemBuyNum;
}

int ItemInfoWindow::GetTotalLeadPrice() const {
    // Multiplying in 64 bits keeps a large product exact until it is clamped: 30,000,000 leads
    // times 99 is 2,970,000,000, more than a 32-bit int can hold.
    const int64_t total = int64_t{m_Item.m_ValueLeadPrice} * m_ItemBuyNum;
    return static_cast<int>(Clamp(total, 0, std::numeric_limits<int>::max()));
}

void ItemInfoWindow::UpdateOwnerItemNum() {
    const int stock = Purse::Items(m_types, m_Item.m_ItemCode);
    m_ItemOwerShipNumText->SetText(fmt::format("x {}", stock));
}

void ItemInfoWindow::SetBuyNum(int count) {
    // Keeps the count within 0 to 99: one less than 0 stays 0, and one more than 99 stays 99.
    m_ItemBuyNum = Clamp(count, 0, kMostPerPurchase);
    m_ItemBuyNumText->SetText(fmt::format("{} x", m_ItemBuyNum));
    m_ItemBuyNumText->SetTextColor(m_ItemBuyNum > 0 ? Consts::BUY_COLOR : kInk);
}

}  // namespace fluffin
