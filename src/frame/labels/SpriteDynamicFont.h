#pragma once

#include "frame/labels/BRXDynamicFont.h"

namespace fluffin {

/// Makes a label of its own, for code that has no template to put one in. The label lives until `Destroy`.
class SpriteDynamicFont {
public:
    explicit SpriteDynamicFont(std::string_view text = "No Text Set", Vec2 position = Vec2(0), float depth = 0);

    void Destroy();

    void SetText(std::string_view text) { m_Font->SetText(text); }
    void SetPosition(Vec2 position) { m_Font->Label().SetPosition(position); }
    void SetDepth(float depth) { m_Font->Label().SetDepth(depth); }
    void SetVisivle(bool isVisible);
    void SetAlpha(float alpha) { m_Font->SetAlpha(alpha); }
    float GetAlpha() const { return m_Font->GetAlpha(); }
    void SetColor(Color color) { m_Font->SetTintColor(color); }
    void SetFontSize(float size) { m_Font->Label().SetFontSize(size); }
    /// Any pivot but the centre, which only `SetAnchor` takes.
    void SetPivot(Vec2 pivot);
    void SetAnchor(Vec2 anchor) { m_Font->Label().SetPivot(anchor); }
    void SetAlignment(float alignment) { m_Font->Label().SetAlignment(alignment); }
    void SetObjectName(std::string name) { m_Font->Owner().SetName(std::move(name)); }
    void SetParent(Ref<Object> parent) { m_Font->Owner().SetParent(parent); }

private:
    Ref<BRXDynamicFont> m_Font;
};

}  // namespace fluffin
