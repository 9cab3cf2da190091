/*
 * Shows a round's `ItemLayout` with one reusable sprite per chip, plus a gift box and a virus that
 * are made anew each round. The manager keeps its own copy of the layout and erases from it what
 * the piece takes, so `Layout` tells what is left. `Initliaze` must come first: without a layout,
 * `Layout` and `TakeItem` throw.
 */
#include "walk/field/MapItemManager.h"

#include <stdexcept>

#include "frame/Controls.h"
#include "frame/consts/Maze.h"
#include "walk/field/FieldLayers.h"
#include "walk/field/SetItem.h"

namespace fluffin {
namespace {

using enum Consts::eItemCode;

constexpr Vec2 kItemSize{48};
constexpr float kItemDepth = -2;
constexpr int kVirusFrame = 1;
constexpr float kFlashTicks = 60;

Ref<SetItem> Place(std::string_view path, int frame, int chip) {
    // A round without this item gets an empty Ref, which `ItemReserve` turns down.
    if (chip == kNoChip) return {};
    const Ref<Sprite> sprite = CreateOnField(path, kItemLayer, ChipCentre(chip));
    sprite->SetFrame(frame);
    sprite->SetSize(kItemSize);
    sprite->SetDepth(kItemDepth);
    sprite->Owner().SetLayer(Layer::kBackdrop);
    sprite->Owner().SetName("MazeItem");
    return sprite->Owner().Add<SetItem>();
}

std::logic_error NoRound() {
    return std::logic_error("the items of a round are asked for before it is laid out");
}

}  // namespace

void MapItemManager::Initliaze(const ItemLayout& layout) {
    m_Layout = layout;
    for (int chip = 0; chip < Consts::MAP_CHIP_MAX; ++chip) {
        // Makes a sprite only where the list ends, which keeps list index and chip number equal.
        if (chip == std::ssize(m_MapItemList)) {
            m_MapItemList.push_back(CreateOnField("Main/Prototypes/MapItems", kItemLayer, ChipCentre(chip)));
        }
        const bool hasItem = layout.myNumbers.at(chip) != eITEM_NONE;
        m_MapItemList.at(chip)->SetActive(hasItem);
        // Last round's blinking may have left this sprite invisible.
        m_MapItemList.at(chip)->SetVisible(true);
        if (hasItem) m_MapItemList.at(chip)->SetFrame(layout.FrameAt(chip));
    }
    // Must precede the two assignments below, or last round's untaken items would stay on the
    // field with nothing here referring to them.
    SetItemListClear();
    m_GiftBox = Place("Main/Prototypes/GiftBox", layout.m_Gift.GiftFrame(), layout.m_GiftChip);
    m_Virus = Place("Main/Prototypes/ItemMazeInfos", kVirusFrame, layout.m_VirusChip);
    // Needs the layout and the sprites from above, as it looks up the start chip's sprite.
    SetStartFlashFlag(true);
}

void MapItemManager::Hide() {
    for (const Ref<Sprite>& item : m_MapItemList) item->SetActive(false);
    SetItemListClear();
}

void MapItemManager::SetItemListClear() {
    m_GiftBox.Destroy();
    m_Virus.Destroy();
}

Ref<Sprite> MapItemManager::GetVirusSprite() const {
    return m_Virus ? m_Virus->Get<Sprite>() : Ref<Sprite>();
}

const ItemLayout& MapItemManager::Layout() const {
    if (!m_Layout) throw NoRound();
    return *m_Layout;
}

eItemCode MapItemManager::TakeItem(int chip) {
    if (!m_Layout) throw NoRound();
    eItemCode& code = m_Layout->myNumbers.at(chip);
    if (code == eITEM_START || code == eITEM_GOAL) return eITEM_NONE;
    m_MapItemList.at(chip)->SetActive(false);
    // Hands out the code and empties the chip in one go, so a second visit yields `eITEM_NONE`.
    return std::exchange(code, eITEM_NONE);
}

bool MapItemManager::ItemReserve(Ref<SetItem> item) {
    // A taken item still exists while it floats away; the reserved mark keeps it from being taken
    // twice.
    if (!item || item->isReserved()) return false;
    item->SetGetAction();
    return true;
}

void MapItemManager::SetStartFlashFlag(bool isFlashing) {
    m_isFlash = isFlashing;
    startFlashCount = 0;
    // Stopping in the dark half of a blink must not leave the marker hidden.
    m_MapItemList.at(Layout().m_Start)->SetVisible(true);
}

void MapItemManager::StartNumberFlash() {
    if (!m_isFlash) return;
    startFlashCount = Repeat(startFlashCount + Ticks(), kFlashTicks);
    // Shown while the count is below 30, hidden for the rest of the 60.
    m_MapItemList.at(Layout().m_Start)->SetVisible(startFlashCount < kFlashTicks / 2);
}

}  // namespace fluffin
