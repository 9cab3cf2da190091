#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sprites/Sprite.h"

namespace fluffin {

struct TextLayout;

/// A text that a template gives as it stands, as `{key: TID_...}` or as `{en: ..., ja: ...}`.
struct TemplateText {
    std::string text;
};
void ReadField(TemplateText& field, const Value& value, Object& owner);

/// Text in any script that the fonts have. Its size is a scale, (1, 1) as the template made it; its `WorldRect` is
/// that of the letters. A text too large for its box shrinks to fit.
class TextSprite : public Sprite {
public:
    TextSprite();

    const std::string& Text() const { return m_Text.text; }
    void SetText(std::string_view text);
    void SetFontSize(float size);
    /// The colour of the letters, which the tint multiplies.
    Color TextColor() const { return m_Color; }
    void SetTextColor(Color color) { m_Color = color; }
    /// A width of 0 draws none.
    void SetOutline(float width, Color color);
    /// How the lines lie against each other: 0 left, 0.5 centred, 1 right. By default it follows the pivot.
    void SetAlignment(float alignment);

    /// Below 1 when the text had to shrink to fit its box.
    float Shrink() const;

    /// Tells templates what `{key: ...}` means. The function throws for an unknown key.
    static void SetKeyLookup(std::function<std::string(std::string_view key)> lookup);

    void Draw(SpriteBatch& batch) const override;

protected:
    void Bind(Fields& fields) override;
    void OnLoaded() override {}
    Rect LocalRect() const override;

private:
    const TextLayout& Layout() const;

    TemplateText m_Text;
    float m_FontSize = 20;
    float m_LineSpacing = 1.25f;
    Vec2 m_Box{0};
    bool m_isWrapped = false;
    float m_Alignment = -1;
    Color m_Color = kInk;
    float m_Outline = 0;
    Color m_OutlineColor = kInk;
    mutable std::shared_ptr<const TextLayout> m_Layout;
};

}  // namespace fluffin
