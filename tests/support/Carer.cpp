/*
 * Shops and cares for the pet as a player would, by touches sent through the Driver, which the
 * Carer only borrows and which must outlive it. Give turns the tray to the item, drops it or rubs
 * with it, and takes the fall of the stock in Purse as the sign that it was used. Searches in the
 * shop list and on the tray end in a DriverError after kMostTurns.
 */
#include "support/Carer.h"

#include "frame/consts/Items.h"
#include "frame/data/ItemInfo.h"
#include "frame/player/Lessons.h"
#include "frame/player/Purse.h"

namespace fluffin {
namespace {

constexpr int kMostTurns = 40;
constexpr int kStrokesToWash = 25;
constexpr int kGaugeFrames = 15;

/// The shop's list shows whole rows this far above and below its middle.
constexpr Vec2 kListMiddle{-60, -45};
constexpr float kListReach = 140;

// The object's name is compared as well as the text, so the same words elsewhere on the screen are
// not taken for the row. The parent is returned because the row's AddButton hangs there.
Ref<Object> RowOf(const Driver& driver, const ItemInfo& item) {
    for (const Ref<TextSprite>& label : driver.All<TextSprite>()) {
        if (label->Owner().Name() == "ItemNameText" && label->Text() == item.Name()) return label->Owner().Parent();
    }
    throw DriverError(fmt::format("the shop has no {}", item.Name()));
}

}  // namespace

Ref<Sprite> Carer::Icon() const {
    return m_Driver.FindObject("UseItemUI/Item").value().sprite;
}

void Carer::Drop(Vec2 place) {
    m_Driver.Drag(10, {Icon()->Position(), place});
}

void Carer::Rub(int strokes) {
    m_Driver.Down(Icon()->Position());
    m_Driver.Move({0, -160});
    // The finger goes between y -60 and 40, starting from -160, so the first stroke is 100 units
    // long too.
    for (int i = 0; i < strokes; ++i) m_Driver.Move({0, i % 2 ? 40 : -60});
}

void Carer::Buy(const ItemInfo& item) {
    m_Driver.Run("tap @ShopButton\nuntil object Checkout 10");
    const Ref<Sprite> plus = RowOf(m_Driver, item)->Find("AddButton")->Get<Sprite>();
    for (int drags = 0; std::abs(plus->Position().y - kListMiddle.y) > kListReach; ++drags) {
        if (drags == kMostTurns) throw DriverError(fmt::format("the list does not scroll to {}", item.Name()));
        // A button at y -300 is 255 below the middle, so the finger drags up from -185 to 95 and
        // brings it to about -20, within reach.
        const Vec2 half(0, plus->Position().y < kListMiddle.y ? kListReach : -kListReach);
        m_Driver.Drag(2, {kListMiddle - half, kListMiddle + half});
        m_Driver.Wait(6);
    }
    // Each later than a double click's second press, which the row and the checkout would not take.
    m_Driver.Wait(49);
    m_Driver.Tap(plus);
    m_Driver.Wait(49);
    m_Driver.Run("tap @Checkout/Buy\nuntil no object Checkout 10");
}

void Carer::Select(int code) {
    for (int turns = 0; Icon()->Frame() != code; ++turns) {
        if (turns == kMostTurns) throw DriverError(fmt::format("item {} is not on the tray", code));
        // Goes left as long as there is a left arrow.
        m_Driver.TapObject(m_Driver.FindObject("LeftArrow") ? "LeftArrow" : "RightArrow");
    }
}

void Carer::Give(Consts::eItemTypes type, int code) {
    const auto stock = [=] { return Purse::Items(type, code); };
    // Read before the item is handed over, or the wait below would have nothing to compare with.
    const int before = stock();
    Select(code);
    if (type == Consts::eItemTypes::eBATH) {
        // A first bath takes longer. Later ones are done at the first go.
        Rub(Lessons::AnyShown(Lessons::BATH_TUTORIAL) ? kStrokesToWash : 2 * kStrokesToWash);
        m_Driver.Up();
    } else {
        Drop();
    }
    m_Driver.Until([&] { return stock() < before; }, Driver::kPatience, fmt::format("item {} to be used", code));
    m_Driver.Wait(kGaugeFrames);
}

}  // namespace fluffin
