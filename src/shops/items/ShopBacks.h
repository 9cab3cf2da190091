#pragma once

#include <list>
#include <vector>

#include "frame/consts/Items.h"
#include "frame/ui/Scroller.h"
#include "shops/items/ItemInfoWindow.h"

namespace fluffin {

class Global;

class Camera;
class ScroolBar;

/// The item shop of a care screen: a tab of what the player owns and a tab of what is on sale.
/// The care screen polls it, takes the payment and destroys it.
class ShopBacks : public Component {
public:
    // The possession tab

    void OpenPossessionTab(Consts::eItemTypes type, bool isCat);
    void OwnerItemScroolCheck();
    /// The code of the item that was tapped, or -1.
    int TouchItem();
    void OwnerItemFinalize() { RemoveScrollBar(); }

    // The shop tab

    void OpenShopTab(Consts::eItemTypes type, bool isCat, float scrollDistance);
    void ScroolCheck();
    float GetScroolDistance() const { return m_ListScroller.Distance(); }
    void TouchAddButtonNum();
    void TouchDegButtonNum();
    /// These two show their total as well.
    int UpdateAllBuyPrice();
    int GetAllBuyLeadPrice();
    /// Silent, since the sound depends on whether the player can pay.
    bool TouchAllItemBuyButton();
    /// Pays `coins` and `leads` for the chosen numbers, which come with the payment in one write.
    void Buy(Global& player, Consts::eItemTypes type, int coins, int leads) const;
    /// Once they are paid: tells the analytics of them and sets the numbers back to 0.
    void SetAllItemAndReset();
    void OwnerNumItemUpdate();
    void BuyFinalize();

    // Both tabs

    bool TouchCloseButton();
    bool TouchPossesionButton();
    bool TouchBuyGoButton();
    bool TouchADDButton() { return TouchBuyGoButton(); }
    void AllFinalize();

private:
    /// The box of an owned item.
    struct InnerItems {
        Ref<Sprite> sprite;
        Ref<Sprite> ItemInfosSprite;
        int m_itemCode;
        Vec2 BasePosition;
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    void AddBox(Consts::eItemTypes type, const ItemInfo& item, int stock);
    void SetBoxesVisible(bool isVisible);
    void PlaceArticles();
    void ShowTab(Consts::eItemTypes type, bool isPossessionTab);
    void ResetScrollBar(const Scroller& scroller, Vec2 position);
    void RemoveScrollBar();
    bool isReachable(const Scroller& scroller) const;
    bool TouchCountButton(Ref<Sprite> button, std::string_view sound);

    Ref<Sprite> m_CloseButton;
    Ref<Sprite> m_PossesionButton;
    Ref<Sprite> m_BuyGoButton;
    Ref<TextSprite> m_PossesionButtonText;
    Ref<TextSprite> m_BuyGoButtonText;
    Ref<Sprite> m_WindowTabOne;
    Ref<Sprite> m_WindowTabTwo;
    Ref<TextSprite> m_ShopTitleText;
    Ref<ClipArea> m_ShopField;
    /// The awning, whose frame is the item type.
    Ref<Sprite> m_ShopBG;
    /// Holds the totals and the buy button.
    Ref<Sprite> m_Checkout;
    Ref<Sprite> m_AllBuyButton;
    Ref<TextSprite> m_AllPriceButtonNumTxt;
    Ref<TextSprite> m_AllPriceButtonLeadNumTxt;

    std::vector<InnerItems> m_ItemList;
    std::list<ItemInfoWindow> m_ShopArticleList;
    Scroller m_GridScroller{Scroller::kLongGlide};
    Scroller m_ListScroller{Scroller::kShortGlide};
    Ref<ScroolBar> m_ScroolBar;
    /// Of the views behind it, those that it stopped drawing.
    std::vector<Ref<Camera>> m_CoveredCameras;
};

}  // namespace fluffin
