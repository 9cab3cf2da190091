#include "drive/Captions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "platform/graphics/Screen.h"
#include "platform/sprites/Pictures.h"

namespace fluffin {
namespace {

/// Letters may come this close to the edge of a button's face or to a picture on it, in units; the face's rounded
/// ends take a third of its fixed border besides.
constexpr float kEdge = 4;
constexpr float kShareOfBorder = 1 / 3.0f;
/// A caption lies on its button, or on a plate on it, no deeper than this.
constexpr int kDepthOfCaption = 3;

/// The shared button faces, the home's care and walk buttons, and the tabs of the bar along the bottom. The round
/// icon buttons wear their names across their lower edge, as stickers, and are left out.
constexpr std::array kButtonFaces = {"Common/Button", "Common/Tile",   "Home/Food",       "Home/Toys",
                                     "Home/Bath",     "Home/Health",   "Home/Walk",       "Home/Bar/Food",
                                     "Home/Bar/Toys", "Home/Bar/Bath", "Home/Bar/Health", "Home/Bar/Home"};

bool isButtonFace(const Sprite& sprite) {
    const Picture* picture = sprite.CurrentPicture();
    return picture &&
           std::ranges::any_of(kButtonFaces, [&](const char* face) { return picture->name.starts_with(face); });
}

Rect Inset(const Rect& rect, Vec2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width - 2 * by.x, rect.height - 2 * by.y};
}

bool isInside(const Rect& inner, const Rect& outer) {
    return outer.Left() <= inner.Left() && inner.Right() <= outer.Right() && outer.Bottom() <= inner.Bottom() &&
           inner.Top() <= outer.Top();
}

/// A button that the screen's edge cuts has a caption that the player scrolls to see.
bool isCut(const Rect& rect) {
    const Rect screen = Rect::Around({0, 0}, kVirtualSize);
    return rect.Left() <= screen.Left() || rect.Right() >= screen.Right() || rect.Bottom() <= screen.Bottom() ||
           rect.Top() >= screen.Top();
}

bool isDrawn(const Driver::Seen& seen) {
    return !seen.text.empty() || seen.sprite->CurrentPicture();
}

bool isBelow(const Object& object, const Object& ancestor) {
    for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
        if (above.Get() == &ancestor) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> MisfitCaptions(const std::vector<Driver::Seen>& visible) {
    std::map<const Object*, const Driver::Seen*> buttons;
    for (const Driver::Seen& seen : visible) {
        if (seen.sprite && seen.text.empty() && isButtonFace(*seen.sprite) && !isCut(seen.rect)) {
            buttons[&seen.sprite->Owner()] = &seen;
        }
    }

    std::vector<std::string> misfits;
    for (const Driver::Seen& caption : visible) {
        if (!caption.sprite || caption.text.empty()) continue;
        const Driver::Seen* button = nullptr;
        Ref<Object> above = caption.sprite->Owner().Parent();
        for (int depth = 0; above && !button && depth < kDepthOfCaption; ++depth, above = above->Parent()) {
            if (const auto found = buttons.find(above.Get()); found != buttons.end()) button = found->second;
        }
        // A label under or beside a small button, as on the status bar, is its name, not its caption.
        if (!button || !button->rect.Contains(caption.rect.Centre())) continue;

        const Object& face = button->sprite->Owner();
        const float border = button->sprite->CurrentPicture()->slice.x;
        const Rect room = Inset(button->rect, {kEdge + border * kShareOfBorder, kEdge});
        if (!isInside(caption.rect, room)) {
            misfits.push_back(fmt::format("{}: runs past its button {}", caption.text, face.Name()));
        }
        // Only what is drawn over the letters hides them.
        for (const Driver::Seen& other : std::span(&caption + 1, visible.data() + visible.size())) {
            if (!other.sprite || !isDrawn(other)) continue;
            const Object& owner = other.sprite->Owner();
            if (!isBelow(owner, face) || isBelow(caption.sprite->Owner(), owner)) continue;
            // An icon within the caption's width stands in a gap that its words leave for it.
            const bool isInGap = caption.rect.Left() < other.rect.Left() && other.rect.Right() < caption.rect.Right();
            if (Inset(caption.rect, Vec2(-kEdge)).Overlaps(other.rect) && !isInGap) {
                misfits.push_back(fmt::format("{}: {} cuts into it", caption.text, owner.Name()));
            }
        }
    }
    return misfits;
}

}  // namespace fluffin
