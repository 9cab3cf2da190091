/*
 * Collects rectangles and labels in one shared list, which Items returns as a sorted copy. Entries
 * pile up until Clear, so a caller that redraws its interface must clear between rounds. Button
 * reads the input at the moment of its call.
 */
#include "platform/graphics/Gui.h"

#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"

namespace fluffin::Gui {
namespace {

constexpr float kButtonBorder = 2;
constexpr float kRowGap = 4;
constexpr Color kButtonColor = Color::Hex(0xfff6e5);
constexpr Color kHeldButtonColor = Color::Hex(0xffd45e);

std::vector<Item> items;
int currentDepth = 0;

}  // namespace

void SetDepth(int depth) {
    // Holds for items added from now on, and Clear does not reset it.
    currentDepth = depth;
}

void Fill(Rect area, Color color) {
    items.push_back({area, "", {.color = color}, currentDepth});
}

void Label(Rect area, std::string_view text, const Style& style) {
    if (!text.empty()) items.push_back({area, std::string(text), style, currentDepth});
}

bool Button(Rect area, std::string_view text, const Style& style) {
    // The y is flipped: on a screen 1080 high, 100 becomes 980.
    const bool isOver = area.Contains({Input::ScreenPosition().x, Screen::Size().y - Input::ScreenPosition().y});
    const Rect face = Rect::Around(area.Centre(), area.Size() - 2 * kButtonBorder);
    // Border, face and text share a depth, so this order puts the text on top.
    Fill(area, kInk);
    Fill(face, isOver && Input::isHeld() ? kHeldButtonColor : kButtonColor);
    Label(face, text, style);
    return isOver && Input::isReleased();
}

Rect Column::NextRow() {
    const Rect row = m_Next;
    m_Next.y += m_Next.height + kRowGap;
    return row;
}

void Clear() {
    items.clear();
}

std::vector<Item> Items() {
    std::vector<Item> sorted = items;
    // The stable sort keeps items of equal depth in the order of their calls.
    std::ranges::stable_sort(sorted, std::greater(), &Item::depth);
    return sorted;
}

}  // namespace fluffin::Gui
