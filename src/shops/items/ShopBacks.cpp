/*
 * Lays out two scrolling views of one item type, a grid of owned items and a list of articles for
 * sale, and reports taps to the screen that polls it. Opening a tab rebuilds its contents, sets
 * its scroll limit and replaces the scroll bar that both share. In the shop tab, taps change the
 * counts, the total methods add them up, Buy pays, and only then may SetAllItemAndReset clear the
 * counts. The cameras behind are off for as long as this object lives.
 */
#include "shops/items/ShopBacks.h"

#include <array>

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/consts/Items.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/ui/ScroolBar.h"
#include "online/analytics/AnalyticsManager.h"
#include "platform/graphics/Camera.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr float POSSESION_LINENUP_FIRST_X = -145;
constexpr float POSSESION_LINENUP_SPACE_X = 140;
constexpr float POSSESION_LINENUP_FIRST_Y = 82;
constexpr float POSSESION_LINENUP_SPACE_Y = 96;
constexpr float BUY_LINENUP_OFFSET_X = -10;
constexpr float BUY_LINENUP_FIRST_Y = 90;
constexpr float BUY_LINENUP_SPACE_Y = 90;
constexpr int kColumns = 3;
constexpr int kRowsInView = 4;
constexpr Vec2 kGridBarPosition{205, -42};
constexpr Vec2 kListBarPosition{213, -66};

constexpr int kOpenTabFrame = 2;
constexpr int kOtherTabFrame = 4;
/// Behind the field.
constexpr float kOpenCardDepth = 2;
constexpr float kOtherCardDepth = 3;

// ToInt(type) is the index into the table, so its entries must keep the order of the enum. The box
// path makes a panel for an owned item, and the article path one for an item on sale.
struct Department {
    TextKey title;
    TextKey shopTab;
    TextKey possessionTab;
    const char* box;
    const char* article;
};

/// By item type.
constexpr std::array<Department, ToInt(Consts::eItemTypes::eMax)> kDepartments = {{
    {TID_KITCHEN_003, TID_KITCHEN_001, TID_KITCHEN_002, "Main/Prototypes/ItemFoodOwnerInfoBox",
     "Main/Prototypes/ItemFoodInfoWindow"},
    {TID_DRUG_003, TID_DRUG_001, TID_DRUG_002, "Main/Prototypes/ItemDrugOwnerInfoBox",
     "Main/Prototypes/ItemDrugInfoWindow"},
    {TID_TOYS_003, TID_TOYS_001, TID_TOYS_002, "Main/Prototypes/ItemToysOwnerInfoBox",
     "Main/Prototypes/ItemToysInfoWindow"},
    {TID_SHOWER_003, TID_SHOWER_001, TID_SHOWER_002, "Main/Prototypes/ItemBathOwnerInfoBox",
     "Main/Prototypes/ItemBathInfoWindow"},
}};

// The possession tab passes true for isNotforSaleAdd and the shop tab false, so the two tabs can
// list different items of the same type.
ItemTable::List ItemsFor(Consts::eItemTypes type, bool isCat, bool isNotforSaleAdd) {
    return CommonPetData::getInstance().Items(type).GetList(isCat, isNotforSaleAdd, false);
}

}  // namespace

REGISTER_COMPONENT(ShopBacks);

void ShopBacks::Bind(Fields& fields) {
    BIND(m_CloseButton, m_PossesionButton, m_BuyGoButton, m_PossesionButtonText, m_BuyGoButtonText);
    BIND(m_WindowTabOne, m_WindowTabTwo, m_ShopTitleText, m_ShopField, m_ShopBG);
    BIND(m_Checkout, m_AllBuyButton, m_AllPriceButtonNumTxt, m_AllPriceButtonLeadNumTxt);
}

void ShopBacks::OnCreate() {
    // The stall hides the room and the pet from edge to edge, so they need not be drawn, nor their pictures kept.
    const MainManager& main = MainManager::GetInstance();
    for (const Ref<Camera>& camera : {main.m_MainCamera, main.m_ModelCamera}) {
        // Only cameras that were enabled are recorded, so OnDestroy does not switch on one that
        // was already off.
        if (!camera || !camera->isEnabled()) continue;
        camera->SetEnabled(false);
        m_CoveredCameras.push_back(camera);
    }
}

void ShopBacks::OnDestroy() {
    for (const Ref<Camera>& camera : m_CoveredCameras) {
        // A camera may have gone before the shop does, so each reference is tested again.
        if (camera) camera->SetEnabled(true);
    }
}

void ShopBacks::OpenPossessionTab(Consts::eItemTypes type, bool isCat) {
    SetBoxesVisible(false);
    // Clearing the list drops only references, so the box objects must be destroyed first.
    for (const InnerItems& box : m_ItemList) box.sprite->Destroy();
    m_ItemList.clear();
    for (const ItemInfo* item : ItemsFor(type, isCat, true)) {
        const int stock = Global::GetInstance().ItemOwnerShipNum(type, item->m_ItemCode);
        // Items with no stock get no box. A box's place in the grid therefore follows the number
        // of boxes already made, not the item code.
        if (stock != 0) AddBox(type, *item, stock);
    }

    // Rounds up to whole rows: 13 boxes give 15 / 3 = 5 rows, one more than fits, so the limit
    // becomes 96. Twelve boxes give 4 rows and a limit of 0.
    const int rows = (std::ssize(m_ItemList) + kColumns - 1) / kColumns;
    m_GridScroller.SetLimit((rows - kRowsInView) * POSSESION_LINENUP_SPACE_Y);
    m_GridScroller.SetDistance(0);
    ResetScrollBar(m_GridScroller, kGridBarPosition);
    ShowTab(type, true);
}

// Places the box in the next free cell, row by row. The fifth box has index 4, so it goes to
// column 1 of row 1, at x = -145 + 140 = -5 and y = 82 - 96 = -14.
void ShopBacks::AddBox(Consts::eItemTypes type, const ItemInfo& item, int stock) {
    const int index = std::ssize(m_ItemList);
    const int row = index / kColumns;
    const Vec2 position(POSSESION_LINENUP_FIRST_X + POSSESION_LINENUP_SPACE_X * (index % kColumns),
                        POSSESION_LINENUP_FIRST_Y - POSSESION_LINENUP_SPACE_Y * row);
    const Ref<Sprite> box = MainResourceManager::SpriteResouceLoadAndCreateSprite(kDepartments.at(ToInt(type)).box);
    box->Owner().SetParent(&Owner());
    box->SetPosition(position);

    const Ref<Sprite> picture = box->Owner().Find("ItemOwnerInfo")->Get<Sprite>();
    picture->SetFrame(item.m_ItemCode);
    box->Owner().Find("ItemOwnerNumText")->Get<TextSprite>()->SetText(fmt::format("x {}", stock));
    box->Owner().Find("ItemOwnerNameText")->Get<TextSprite>()->SetText(item.Name());
    m_ItemList.push_back({box, picture, item.m_ItemCode, position});
}

void ShopBacks::SetBoxesVisible(bool isVisible) {
    for (const InnerItems& box : m_ItemList) box.sprite->SetVisible(isVisible);
}

void ShopBacks::OwnerItemScroolCheck() {
    if (!m_GridScroller.Update()) return;
    // The distance is added to the stored starting height, not the current one, so movement does
    // not pile up from frame to frame.
    for (const InnerItems& box : m_ItemList) box.sprite->SetY(box.BasePosition.y + m_GridScroller.Distance());
    if (m_ScroolBar) m_ScroolBar->SetGripPosition(m_GridScroller.Fraction());
}

int ShopBacks::TouchItem() {
    const bool canTouch = isReachable(m_GridScroller);
    for (const InnerItems& box : m_ItemList) {
        if (canTouch) {
            if (TintButton(box.sprite, box.ItemInfosSprite)) return box.m_itemCode;
        } else {
            // Restores the normal colour while the grid is dragged or the pointer is outside the
            // field, so a box pressed just before does not stay tinted.
            SetButtonTint(box.sprite, Consts::DEFAULT_COLOR);
            box.ItemInfosSprite->SetTint(Consts::DEFAULT_COLOR);
        }
    }
    return kNoButton;
}

void ShopBacks::OpenShopTab(Consts::eItemTypes type, bool isCat, float scrollDistance) {
    // The owned boxes are only hidden here, and BuyFinalize can show them again without rebuilding
    // them.
    SetBoxesVisible(false);
    // Clearing the list runs each article's destructor, which also removes its panel.
    m_ShopArticleList.clear();
    for (const ItemInfo* item : ItemsFor(type, isCat, false)) {
        // The size before insertion is the new article's row, so the first three stand at y = 90,
        // 0 and -90.
        const Vec2 position(BUY_LINENUP_OFFSET_X, BUY_LINENUP_FIRST_Y - BUY_LINENUP_SPACE_Y * m_ShopArticleList.size());
        m_ShopArticleList.emplace_back(kDepartments.at(ToInt(type)).article, type, *item, position);
    }

    // Seven articles leave three beyond the four in view, so the limit is 3 * 90 = 270. A passed
    // distance of 450 would then be cut to 270.
    m_ListScroller.SetLimit((std::ssize(m_ShopArticleList) - kRowsInView) * BUY_LINENUP_SPACE_Y);
    // The offset may come from another pet's longer list.
    m_ListScroller.SetDistance(Clamp(scrollDistance, 0, m_ListScroller.Limit()));
    // The bar must be replaced before PlaceArticles, which moves the articles to the restored
    // distance and sets the grip of whichever bar exists.
    ResetScrollBar(m_ListScroller, kListBarPosition);
    PlaceArticles();
    UpdateAllBuyPrice();
    GetAllBuyLeadPrice();
    ShowTab(type, false);
}

void ShopBacks::ScroolCheck() {
    if (m_ListScroller.Update()) PlaceArticles();
}

void ShopBacks::PlaceArticles() {
    for (ItemInfoWindow& article : m_ShopArticleList) article.SetBasePositionOffset(m_ListScroller.Distance());
    if (m_ScroolBar) m_ScroolBar->SetGripPosition(m_ListScroller.Fraction());
}

// Changes the counts alone; the totals on the checkout follow when UpdateAllBuyPrice and
// GetAllBuyLeadPrice are called.
void ShopBacks::TouchAddButtonNum() {
    for (ItemInfoWindow& article : m_ShopArticleList) {
        if (TouchCountButton(article.AddButton(), kSoundYes)) article.AddBuyItemNum();
    }
}

void ShopBacks::TouchDegButtonNum() {
    for (ItemInfoWindow& article : m_ShopArticleList) {
        if (TouchCountButton(article.DegButton(), kSoundNo)) article.DegBuyItemNum();
    }
}

bool ShopBacks::TouchCountButton(Ref<Sprite> button, std::string_view sound) {
    if (isReachable(m_ListScroller)) return TintButton(button, sound);
    // A button that cannot be reached gets its normal colour back, so a press that turns into a
    // drag leaves no tint behind.
    SetButtonTint(button, Consts::DEFAULT_COLOR);
    return false;
}

bool ShopBacks::isReachable(const Scroller& scroller) const {
    // The pointer must be over the field because scrolled rows can lie beyond its edges, where
    // their buttons should not answer. A drag is ruled out so that scrolling does not count as a
    // tap.
    return !scroller.isDragging() && isPointerOver(m_ShopField);
}

int ShopBacks::UpdateAllBuyPrice() {
    int total = 0;
    for (const ItemInfoWindow& article : m_ShopArticleList) total += article.GetTotalPrice();
    m_AllPriceButtonNumTxt->SetText(std::to_string(total));
    return total;
}

int ShopBacks::GetAllBuyLeadPrice() {
    int total = 0;
    for (const ItemInfoWindow& article : m_ShopArticleList) total += article.GetTotalLeadPrice();
    m_AllPriceButtonLeadNumTxt->SetText(std::to_string(total));
    return total;
}

// Takes the prices as positive amounts and negates them, since a payment adds its signed values.
// The counts are read from the articles, so this must come before SetAllItemAndReset sets them to
// 0.
void ShopBacks::Buy(Global& player, Consts::eItemTypes type, int coins, int leads) const {
    Global::Payment payment{.coins = -coins, .leads = -leads};
    for (const ItemInfoWindow& article : m_ShopArticleList)
        payment.items.push_back({type, article.Item().m_ItemCode, article.BuyNum()});
    player.Pay(payment);
}

void ShopBacks::SetAllItemAndReset() {
    for (ItemInfoWindow& article : m_ShopArticleList) {
        const ItemInfo& item = article.Item();
        const std::string nameAndPrice = fmt::format("{},{}", item.Name(), item.m_ValuePrice);
        // The count goes to the analytics before the reset below, which would otherwise make it 0.
        PostAnalytics(ePostMessageType::eITEMBUY_POST, nameAndPrice, article.BuyNum());
        article.ResetBuyNums();
    }
    UpdateAllBuyPrice();
}

void ShopBacks::OwnerNumItemUpdate() {
    for (ItemInfoWindow& article : m_ShopArticleList) article.UpdateOwnerItemNum();
}

// Leaves the shop tab by removing its articles and bar, then shows the boxes that OpenShopTab hid.
void ShopBacks::BuyFinalize() {
    AllFinalize();
    SetBoxesVisible(true);
}

// The owned boxes are left in place; only the articles and the shared scroll bar go.
void ShopBacks::AllFinalize() {
    m_ShopArticleList.clear();
    RemoveScrollBar();
}

bool ShopBacks::TouchAllItemBuyButton() {
    return TintButton(m_AllBuyButton, kSilent);
}

bool ShopBacks::TouchCloseButton() {
    return CloseButton(m_CloseButton);
}

bool ShopBacks::TouchPossesionButton() {
    return TintButton(m_PossesionButton);
}

bool ShopBacks::TouchBuyGoButton() {
    return TintButton(m_BuyGoButton);
}

// Updates everything that depends on the tab or the item type. A smaller depth is nearer the
// viewer, so the open tab's card, at 2 behind the field, covers the other at 3. The checkout shows
// only with the shop tab.
void ShopBacks::ShowTab(Consts::eItemTypes type, bool isPossessionTab) {
    const Department& department = kDepartments.at(ToInt(type));
    m_ShopBG->SetFrame(ToInt(type));
    m_ShopTitleText->SetText(Text(department.title));
    m_BuyGoButtonText->SetText(Text(department.shopTab));
    m_PossesionButtonText->SetText(Text(department.possessionTab));

    m_PossesionButton->SetFrame(isPossessionTab ? kOpenTabFrame : kOtherTabFrame);
    m_BuyGoButton->SetFrame(isPossessionTab ? kOtherTabFrame : kOpenTabFrame);
    m_WindowTabOne->SetDepth(m_ShopField->Depth() + (isPossessionTab ? kOpenCardDepth : kOtherCardDepth));
    m_WindowTabTwo->SetDepth(m_ShopField->Depth() + (isPossessionTab ? kOtherCardDepth : kOpenCardDepth));
    m_Checkout->SetVisible(!isPossessionTab);
}

// The old bar goes even when the new contents fit without scrolling. In that case no bar is made,
// which is why the scrolling methods test m_ScroolBar before moving its grip. The scroller's limit
// must be set before this call.
void ShopBacks::ResetScrollBar(const Scroller& scroller, Vec2 position) {
    RemoveScrollBar();
    if (!scroller.isScrollable()) return;
    m_ScroolBar = MainResourceManager::CreateComponent<ScroolBar>("Main/Component/ScroolBar");
    m_ScroolBar->Owner().SetParent(&Owner());
    m_ScroolBar->SetDepth(m_ShopField->Depth() - 1);
    m_ScroolBar->Initalize(position);
}

void ShopBacks::RemoveScrollBar() {
    if (m_ScroolBar) m_ScroolBar->Destroy();
    // Empties the reference so that later tests see that there is no bar, and a second call does
    // nothing.
    m_ScroolBar = {};
}

}  // namespace fluffin
