#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

/// The immediate-mode pass, for use inside `OnGui`. Rectangles are screen pixels, with y down from the top left.
namespace fluffin::Gui {

struct Style {
    /// In screen pixels.
    float fontSize = 18;
    Color color;
    /// Where the text lies in its rectangle, in fractions from the top left.
    Vec2 anchor{0, 0.5f};
};

/// What this component draws from here on lies in front of all that has a higher depth. It starts at 0.
void SetDepth(int depth);
void Fill(Rect area, Color color);
void Label(Rect area, std::string_view text, const Style& style = {});
/// True in the frame in which the pointer is released over it.
bool Button(Rect area, std::string_view text, const Style& style = {.color = kInk, .anchor = {0.5f, 0.5f}});

/// Stacks labels and buttons down an area.
class Column {
public:
    explicit Column(Rect area, float rowHeight = 32) : m_Next{area.x, area.y, area.width, rowHeight} {}

    void Label(std::string_view text) { Gui::Label(NextRow(), text); }
    bool Button(std::string_view text) { return Gui::Button(NextRow(), text); }

private:
    Rect NextRow();

    Rect m_Next;
};

// For the host.

/// A filled rectangle when it has no text.
struct Item {
    Rect area;
    std::string text;
    Style style;
    int depth = 0;
};
void Clear();
/// This frame's items, the farthest first.
std::vector<Item> Items();

}  // namespace fluffin::Gui
