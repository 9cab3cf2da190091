/*
 * Drives a window's size and its backdrop's alpha from one tick count. Prepare comes before Open,
 * and Open or Close is then called every frame until it returns true.
 */
#include "minigames/frame/windows/DimmingWindow.h"

#include "frame/Controls.h"

namespace fluffin {

DimmingWindow::DimmingWindow(Ref<Sprite> window, Ref<Sprite> backdrop, float ticks)
    : m_Window(window), m_Backdrop(backdrop), m_FullSize(window->Size()), m_Duration(ticks) {
    SetVisible(false);
}

void DimmingWindow::Prepare() {
    SetVisible(true);
    m_Window->SetSize({m_FullSize.x, 0});
    // SetVisible has just made the backdrop opaque, so the alpha is cleared after it.
    m_Backdrop->SetAlpha(0);
    m_ActionCount = 0;
}

bool DimmingWindow::Open() {
    const float progress = Advance();
    SetOpenness(progress);
    return progress == 1;
}

bool DimmingWindow::Close() {
    const float progress = Advance();
    SetOpenness(1 - progress);
    if (progress == 1) SetVisible(false);
    return progress == 1;
}

void DimmingWindow::SetVisible(bool isVisible) {
    m_Window->SetVisible(isVisible);
    m_Backdrop->SetVisible(isVisible);
    m_Backdrop->SetAlpha(isVisible ? 1 : 0);
}

float DimmingWindow::Advance() {
    m_ActionCount += Ticks();
    // After 4 of 10 ticks this gives 0.4. The end returns exactly 1, which the callers compare
    // against, and resets the count for the next movement.
    if (m_ActionCount < m_Duration) return m_ActionCount / m_Duration;
    m_ActionCount = 0;
    return 1;
}

void DimmingWindow::SetOpenness(float openness) {
    m_Window->SetSize(m_FullSize * openness);
    m_Backdrop->SetAlpha(openness);
}

}  // namespace fluffin
