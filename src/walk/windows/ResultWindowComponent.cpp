/*
 * Builds the summary of a walk and reveals it in parts that the caller drives frame by frame.
 * SetGetItemInfo comes first, and once only, because it appends to the list of finds; it copies
 * the counts, so later steps need no haul. GetItemProduct then walks through the Reveal steps,
 * from wrapped boxes to unwrapping, specials and viruses. The coin count and the fish keep tick
 * counts of their own, and AddFishingItem extends the same list of finds.
 */
#include "walk/windows/ResultWindowComponent.h"

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "frame/data/ItemInfo.h"
#include "texts/TextKey.h"
#include "walk/rules/Haul.h"

namespace fluffin {
namespace {

// Indexed by the prize's type, so the order must match the item types. A type beyond the fourth
// makes at() throw.
constexpr std::array kIconPrototypes = {"ItemFoodInfos", "ItemDrugInfos", "ItemToysInfos", "ItemBathInfos"};

constexpr float COIN_PRODUCT_FRAME = 60;
constexpr float kPauseTicks = 30;
constexpr float kUnwrapTicks = 20;
constexpr float kWriggleTicks = 96;
constexpr float kPulseTicks = 30;
constexpr float kPulseScale = 1.15f;

constexpr float kRowY = 55;
constexpr float kIconSize = 48;
constexpr float kSeatSize = 56;
constexpr float kGiftBoxSize = 80;
constexpr float kIconDepth = -3;
constexpr Vec2 kNameScale{0.55f, 0.7f};
constexpr float kGiftPitch = 125;
/// Each further gift starts the row this much farther left.
constexpr float kGiftShift = 62;
constexpr float kPitchWithCatch = 110;
constexpr Vec2 kSpecialsApart{30, 0};
constexpr float kVirusPitch = 100;
constexpr float kVirusY = -145;

/// The x of a place in a centred row.
constexpr float InRow(int place, int count, float pitch) {
    // Three places with a pitch of 100 give -100, 0 and 100; two give -50 and 50. The float
    // divisor keeps the half step that integer division would lose.
    return (place - (count - 1) / 2.f) * pitch;
}

}  // namespace

REGISTER_COMPONENT(ResultWindowComponent);

void ResultWindowComponent::Bind(Fields& fields) {
    BIND(m_Window, m_ResultCoinTextValue, m_ResultGetItemTitleText, m_GetVirusText, m_ResultGetSpecialText);
    BIND(m_NoItemInfo, m_Pet, m_ResultButton, m_GuideTarget);
    BIND(m_GetVirus, m_SpecialItem, m_SpecialItemText, m_FishingIcon, m_FishingStamp);
}

void ResultWindowComponent::SetGetItemInfo(const Haul& haul, int virusCount, int breed) {
    GetCoin = haul.GetCoinNumNoRemove();
    VirusCount = virusCount;
    SpecialItemCount = haul.SpecialItemCount();
    m_isFishing = haul.hasFish();

    const int giftCount = std::ssize(haul.Gifts());
    for (int place = 0; place < giftCount; ++place) {
        const Prize& gift = haul.Gifts()[place];
        // One gift stands at 0, two at -62 and 63, three at -124, 1 and 126.
        const float x = kGiftPitch * place - kGiftShift * (giftCount - 1);
        Find& find = AddFind(gift, x);
        find.giftBox = CreateInRow("GiftBox", x, kGiftBoxSize);
        find.giftBox->SetFrame(gift.GiftFrame());
        // Icon and name start transparent because ShowGiftBoxes makes the icons and seats visible
        // together with the boxes. Only the unwrapping then brings them out.
        find.icon->SetAlpha(0);
        find.name->SetAlpha(0);
    }
    NoItemVisible(giftCount == 0);
    m_GetVirusText->SetVisible(VirusCount > 0);
    m_Pet->SetFrame(breed);
    SetUpSpecials();
    RESULT_SetButtonVisible(false);
    WindowMinimumSizeSet();
}

Vec2 ResultWindowComponent::RowPosition(float x) const {
    return m_Window->Position() + Vec2(x, kRowY);
}

Ref<Sprite> ResultWindowComponent::CreateInRow(std::string_view prototype, float x, float size) {
    const Ref<Sprite> sprite =
        MainResourceManager::SpriteResouceLoadAndCreateSprite(fmt::format("Main/Prototypes/{}", prototype));
    sprite->Owner().SetParent(Owner());
    sprite->SetPosition(RowPosition(x));
    sprite->SetSize(Vec2(size));
    sprite->SetVisible(false);
    return sprite;
}

ResultWindowComponent::Find& ResultWindowComponent::AddFind(const Prize& prize, float x) {
    // The returned reference points into the vector, so it holds only until the next find is
    // added.
    Find& find = m_GetItemList.emplace_back();
    find.icon = CreateInRow(kIconPrototypes.at(ToInt(prize.type)), x, kIconSize);
    find.icon->SetFrame(prize.code);
    find.icon->SetDepth(kIconDepth);
    find.seat = CreateInRow("ItemSeat", x, kSeatSize);
    // The name is a child of the seat, not a sprite of its own, so the later steps switch the seat
    // on and merely fade the name.
    find.name = find.seat->Owner().Find("ItemName")->Get<TextSprite>();
    find.name->SetText(prize.Info().Name());
    find.name->SetSize(kNameScale);
    return find;
}

void ResultWindowComponent::NoItemVisible(bool isVisible) {
    m_NoItemInfo->SetVisible(isVisible);
    m_ResultGetItemTitleText->SetVisible(!isVisible);
}

void ResultWindowComponent::SetUpSpecials() {
    const eItemCode stepItem = NowStepItemCode();
    m_SpecialItem->SetFrame(ItemFrameOf(stepItem));
    m_SpecialItemText->SetText(Text(stepItem == eItemCode::eITEM_STEP ? TID_MAZE_021 : TID_MAZE_022));
    m_ResultGetSpecialText->SetVisible(SpecialItemCount > 0 || m_isFishing);
    // A single special keeps its place. When there are both, each moves 30 to its own side so that
    // they don't overlap.
    if (SpecialItemCount > 0 && m_isFishing) {
        m_SpecialItem->Move(-kSpecialsApart);
        m_FishingIcon->Move(kSpecialsApart);
    }
}

bool ResultWindowComponent::ACT_CoinProduction() {
    // Must run before the text is set, since NowGetCoin works from the tick count that this
    // advances.
    const bool isDone = CountTicks(m_StepCount, COIN_PRODUCT_FRAME);
    m_ResultCoinTextValue->SetText(std::to_string(NowGetCoin()));
    return isDone;
}

int ResultWindowComponent::NowGetCoin() const {
    // With 90 coins, tick 20 shows 30. From tick 60 on the exact total is returned, so neither
    // rounding nor a late frame can change the final figure.
    return m_StepCount >= COIN_PRODUCT_FRAME ? GetCoin : static_cast<int>(m_StepCount * GetCoin / COIN_PRODUCT_FRAME);
}

bool ResultWindowComponent::GetItemProduct() {
    // Each call handles one step at most. The step that reaches eDone still answers false, and the
    // next call answers true.
    switch (m_GetItemProductSeq) {
    case Reveal::eStart:
        ShowGiftBoxes();
        break;
    case Reveal::eWrapped:
        if (CountTicks(m_GetItemProductCount, kPauseTicks)) GoTo(Reveal::eUnwrapping);
        break;
    case Reveal::eUnwrapping:
        UnwrapGift();
        break;
    case Reveal::eSpecials:
        // The pause grows by one tick per special item: two items make it 32 ticks.
        if (!CountTicks(m_GetItemProductCount, kPauseTicks + SpecialItemCount)) break;
        m_SpecialItem->SetVisible(SpecialItemCount > 0);
        m_FishingIcon->SetVisible(m_isFishing);
        GoTo(Reveal::eViruses);
        break;
    case Reveal::eViruses:
        ShowViruses();
        break;
    case Reveal::eDone:
        return true;
    }
    return false;
}

void ResultWindowComponent::ShowGiftBoxes() {
    for (const Find& find : m_GetItemList) {
        // Each find needs its gift box here and during the unwrapping. The catch has none, so it
        // may join the list only after the last box is open.
        for (const Ref<Sprite>& part : {find.icon, find.seat, find.giftBox}) part->SetVisible(true);
    }
    GoTo(Reveal::eWrapped);
}

void ResultWindowComponent::UnwrapGift() {
    const bool isOpen = CountTicks(m_GetItemProductCount, kUnwrapTicks);
    // Without gifts this step still takes its 20 ticks, but touches no sprite and then goes on to
    // the specials.
    if (!m_GetItemList.empty()) {
        const Find& find = m_GetItemList.at(m_NowTargetItem);
        const float opening = Clamp01(m_GetItemProductCount / kUnwrapTicks);
        find.icon->SetAlpha(opening);
        find.name->SetAlpha(opening);
        find.giftBox->SetAlpha(1 - opening);
        find.giftBox->SetVisible(!isOpen);
    }
    // Entering eUnwrapping again resets the ticks for the next gift. With three gifts the index
    // goes to 1, 2 and then 3, which is no longer below the size and leads to the specials.
    if (isOpen) GoTo(++m_NowTargetItem < std::ssize(m_GetItemList) ? Reveal::eUnwrapping : Reveal::eSpecials);
}

void ResultWindowComponent::ShowViruses() {
    for (int place = 0; place < VirusCount; ++place) {
        // Two viruses stand at -50 and 50. A count above the number of bound sprites makes at()
        // throw.
        m_GetVirus.at(place)->SetPosition({InRow(place, VirusCount, kVirusPitch), kVirusY});
        m_GetVirus.at(place)->SetVisible(true);
    }
    GoTo(Reveal::eDone);
}

void ResultWindowComponent::GoTo(Reveal step) {
    m_GetItemProductSeq = step;
    m_GetItemProductCount = 0;
}

bool ResultWindowComponent::FishIconProduct() {
    const bool isDone = CountTicks(m_FishIconCount, kWriggleTicks);
    // The fish is swollen for the first half of every 30 ticks. The 96 ticks cut the fourth pulse
    // short, so isDone forces the normal size and tint in the last frame.
    const bool isSwollen = !isDone && Repeat(m_FishIconCount, kPulseTicks) <= kPulseTicks / 2;
    m_FishingIcon->SetTint(isSwollen ? Consts::TOUCH_COLOR : Consts::DEFAULT_COLOR);
    m_FishingIcon->SetScale(isSwollen ? kPulseScale : 1);
    return isDone;
}

void ResultWindowComponent::AddFishingItem(const Prize& prize) {
    // The x given here doesn't matter, because the loop below places the whole row anew.
    AddFind(prize, 0);
    const int count = std::ssize(m_GetItemList);
    for (int place = 0; place < count; ++place) {
        for (const Ref<Sprite>& part : {m_GetItemList[place].icon, m_GetItemList[place].seat}) {
            // The row is centred again with the catch as its last member: two gifts and a catch
            // stand at -110, 0 and 110. The gift boxes are not moved, as they are hidden by then.
            part->SetPosition(RowPosition(InRow(place, count, kPitchWithCatch)));
            part->SetVisible(true);
        }
    }
    // The heading stays as the gift boxes left it; only the empty slot makes way for the catch.
    m_NoItemInfo->SetVisible(false);
}

void ResultWindowComponent::FishingIconStamp() {
    m_FishingIcon->SetTint(Consts::DONT_TOUCH_COLOR);
    m_FishingStamp->SetVisible(true);
}

void ResultWindowComponent::RESULT_SetButtonVisible(bool isVisible) {
    for (const Ref<Sprite>& button : m_ResultButton) button->SetVisible(isVisible);
}

int ResultWindowComponent::TouchResultButton() {
    return TintButtons(m_ResultButton);
}

}  // namespace fluffin
