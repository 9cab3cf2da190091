/*
 * Turns a text from a template or a caller into a sprite of letters. `Bind` reads the fields, the
 * text through `ReadField`, and the first call that needs measures builds a `TextLayout`, which
 * `LocalRect`, `Shrink` and `Draw` then share. The setters for text, font size and alignment drop
 * that layout, so that the next use builds it anew. Colours and the outline enter only at drawing
 * and leave it alone.
 */
#include "platform/sprites/TextSprite.h"

#include "platform/core/Application.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/scene/Fields.h"
#include "platform/text/TextLayout.h"

namespace fluffin {
namespace {

std::function<std::string(std::string_view)>& KeyLookup() {
    static std::function<std::string(std::string_view)> lookup;
    return lookup;
}

}  // namespace

REGISTER_COMPONENT(TextSprite);

// The language is chosen once, as the template is read, and only the chosen text is kept. For a
// key, `SetKeyLookup` must have run before, since calling an empty `std::function` throws.
void ReadField(TemplateText& field, const Value& value, Object&) {
    if (!value.isMap()) {
        field.text = value.Text();
    } else if (const Value* key = value.Find("key")) {
        field.text = KeyLookup()(key->Text());
    } else {
        // In a map on one line, a comma in an unquoted text starts another key.
        if (value.Entries().size() != 2) value.Fail("expected only en and ja; quote a text that has a comma");
        const std::string& english = value["en"].Text();
        const std::string& japanese = value["ja"].Text();
        field.text = Application::isJapanese() ? japanese : english;
    }
}

TextSprite::TextSprite() {
    SetBaseSize({1, 1});
}

void TextSprite::SetKeyLookup(std::function<std::string(std::string_view)> lookup) {
    KeyLookup() = std::move(lookup);
}

void TextSprite::Bind(Fields& fields) {
    BindLook(fields);
    fields.Optional("text, fontSize, lineSpacing, box, wrap", m_Text, m_FontSize, m_LineSpacing, m_Box, m_isWrapped);
    fields.Optional("align, color, outline, outlineColor", m_Alignment, m_Color, m_Outline, m_OutlineColor);
}

void TextSprite::SetText(std::string_view text) {
    if (m_Text.text == text) return;
    m_Text.text = text;
    m_Layout.reset();
}

void TextSprite::SetFontSize(float size) {
    m_FontSize = size;
    m_Layout.reset();
}

void TextSprite::SetOutline(float width, Color color) {
    m_Outline = width;
    m_OutlineColor = color;
}

void TextSprite::SetAlignment(float alignment) {
    m_Alignment = alignment;
    m_Layout.reset();
}

float TextSprite::Shrink() const {
    return Layout().fontSize / m_FontSize;
}

const TextLayout& TextSprite::Layout() const {
    if (!m_Layout) {
        const float alignment = m_Alignment < 0 ? PivotFraction().x : m_Alignment;
        m_Layout = std::make_shared<TextLayout>(
            m_Text.text, TextLayout::Options{m_FontSize, m_LineSpacing, alignment, m_Box, m_isWrapped});
    }
    return *m_Layout;
}

Rect TextSprite::LocalRect() const {
    const Vec2 size = Layout().size;
    // With the pivot at (0, 0) and letters 40 by 20, the centre is (20, 10), which puts the bottom
    // left corner at the position.
    return Rect::Around((0.5f - PivotFraction()) * size, size);
}

void TextSprite::Draw(SpriteBatch& batch) const {
    const Vec2 scale = Owner().Scale();
    if (m_Text.text.empty() || FinalColor().a <= 0 || scale.x == 0 || scale.y == 0) return;
    const Rect rect = LocalRect();
    // A sprite scaled below 1 still asks for its letters at the detail of full size.
    const float zoom = std::max({1.f, std::abs(scale.x), std::abs(scale.y)});
    batch.SetPlacement(Owner().Position(), Owner().Rotation(), scale);
    // The outline goes first so that the letters lie over it. It shrinks with them: a width of 2
    // at a shrink of 0.8 is drawn as 1.6.
    if (m_Outline > 0)
        Layout().Draw(batch, {rect.x, rect.y}, zoom, m_Outline * Shrink(), m_OutlineColor * FinalColor());
    Layout().Draw(batch, {rect.x, rect.y}, zoom, 0, m_Color * FinalColor());
}

}  // namespace fluffin
