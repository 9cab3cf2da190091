#include "frame/screen/ScreenMargin.h"

#include "platform/graphics/Screen.h"

namespace fluffin {

REGISTER_COMPONENT(ScreenMargin);

void ScreenMargin::Bind(Fields& fields) {
    BIND(m_Camera, m_Bars, m_Edges);
}

void ScreenMargin::OnCreate() {
    const Vec2 outer = Screen::ToVirtual(Screen::Size());
    const Vec2 inner = kVirtualSize / 2.f;
    m_Camera->SetOrthographicSize(outer.y);
    // One sheet of paper lies under the whole screen, so that its prints run on from bar to bar.
    const Vec2 picture = m_Bars[0]->PictureSize();
    const Vec2 sheet = picture * std::max({1.f, 2 * outer.x / picture.x, 2 * outer.y / picture.y});
    const auto lay = [&](int side, const Rect& area, const Rect& edge) {
        // Less than a pixel is no bar.
        constexpr float kLeast = 0.5f;
        const bool isShown = area.width >= kLeast && area.height >= kLeast;
        ClipSprite& bar = *m_Bars.at(side);
        bar.Owner().SetActive(isShown);
        bar.SetPosition({0, 0});
        bar.SetSize(sheet);
        bar.SetClipRect(
            {area.x / sheet.x + 0.5f, area.y / sheet.y + 0.5f, area.width / sheet.x, area.height / sheet.y});
        m_Edges.at(side)->Owner().SetActive(isShown);
        m_Edges.at(side)->SetPosition(edge.Centre());
        m_Edges.at(side)->SetSize(edge.Size());
    };
    // A thin shade along the game's edge, as a backdrop's outline.
    constexpr float kEdge = 3;
    lay(0, {-outer.x, inner.y, 2 * outer.x, outer.y - inner.y}, {-inner.x, inner.y, 2 * inner.x, kEdge});
    lay(1, {-outer.x, -outer.y, 2 * outer.x, outer.y - inner.y}, {-inner.x, -inner.y - kEdge, 2 * inner.x, kEdge});
    lay(2, {-outer.x, -outer.y, outer.x - inner.x, 2 * outer.y}, {-inner.x - kEdge, -inner.y, kEdge, 2 * inner.y});
    lay(3, {inner.x, -outer.y, outer.x - inner.x, 2 * outer.y}, {inner.x, -inner.y, kEdge, 2 * inner.y});
}

}  // namespace fluffin
