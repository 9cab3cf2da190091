/*
 * Instantiates a label from a template and passes text, position and depth on to it, so the label
 * must exist whenever a setter runs. `SetVisivle` alone checks for it and logs a line instead.
 */
#include "frame/labels/SpriteDynamicFont.h"

namespace fluffin {

SpriteDynamicFont::SpriteDynamicFont(std::string_view text, Vec2 position, float depth)
    : m_Font(Templates::Instantiate<BRXDynamicFont>("Prototypes/DynamicFont/BRXDynamicFont")) {
    SetText(text);
    SetPosition(position);
    SetDepth(depth);
}

void SpriteDynamicFont::Destroy() {
    SetVisivle(false);
    m_Font.Destroy();
}

void SpriteDynamicFont::SetVisivle(bool isVisible) {
    if (!m_Font) return Log::Line("ないものねだりはよくないよ");
    m_Font->SetVisible(isVisible);
}

void SpriteDynamicFont::SetPivot(Vec2 pivot) {
    if (pivot == Pivot::kCenter) return Log::Line("申し訳ないがそれは規定していません。");
    SetAnchor(pivot);
}

}  // namespace fluffin
