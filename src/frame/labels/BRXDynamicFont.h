#pragma once

#include <string>
#include <string_view>

#include "platform/Host.h"

namespace fluffin {

/// A label whose colour is handled in whole bytes. It wraps the text sprite of its object, which screens may as well
/// use directly: a text sprite draws any character.
class BRXDynamicFont : public Component {
public:
    const std::string& Text() const { return Label().Text(); }
    void SetText(std::string_view text) { Label().SetText(text); }
    bool isVisible() const { return Label().isVisible(); }
    void SetVisible(bool isVisible) { Label().SetVisible(isVisible); }
    Color TintColor() const { return Label().TextColor(); }
    void SetTintColor(Color color) { Label().SetTextColor(color); }
    float GetAlpha() const { return TintColor().a; }
    /// Clamped to 0..1, and cut down to a whole byte.
    void SetAlpha(float alpha);
    Rect WorldRect() const { return Label().WorldRect(); }
    /// Where the letters lie, in the parent's space if `isLocal`.
    Rect GetRect(bool isLocal) const;
    /// From the parent's space to the world's, and back.
    Vec2 toWorld(Vec2 point) const;
    Vec2 fromWorld(Vec2 point) const;

    TextSprite& Label() const { return *Get<TextSprite>(); }
};

}  // namespace fluffin
