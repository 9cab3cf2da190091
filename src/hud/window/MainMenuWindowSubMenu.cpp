/*
 * Opens and closes the sub menu by stepping through a sequence, one step a call, until the method
 * returns true. Opening and closing share m_SubMenuActionSeq and m_SubMenuProductCount, and
 * neither sets the sequence back to eStart, so that has to be done before each run.
 */
#include "frame/Controls.h"
#include "hud/MainMenuWindow.h"

namespace fluffin {
namespace {

constexpr float kResizeTicks = 10;

}  // namespace

bool MainMenuWindow::SubMenuOpenActin() {
    switch (m_SubMenuActionSeq) {
    case SubMenuStep::eStart:
        m_SubMenuProductCount = 0;
        m_SubMenuActionSeq = SubMenuStep::eShow;
        return false;
    case SubMenuStep::eShow:
        // Shrunk to nothing before it is made visible, or the window would show for a frame at its
        // last scale.
        SetSubMenuRate(0);
        m_SubMenuWindow->SetVisible(true);
        m_SubMenuAlpha->SetVisible(true);
        m_SubMenuActionSeq = SubMenuStep::eResize;
        return false;
    case SubMenuStep::eResize:
        if (ResizeSubMenu(true)) m_SubMenuActionSeq = SubMenuStep::eResized;
        return false;
    default:
        return true;
    }
}

bool MainMenuWindow::SubMenuCloseAction() {
    switch (m_SubMenuActionSeq) {
    case SubMenuStep::eStart:
        m_SubMenuProductCount = 0;
        m_SubMenuActionSeq = SubMenuStep::eResize;
        return false;
    case SubMenuStep::eResize:
        if (ResizeSubMenu(false)) m_SubMenuActionSeq = SubMenuStep::eResized;
        return false;
    // Opening ends on this same step, so closing without a return to eStart would hide the window
    // at once, with no shrinking.
    case SubMenuStep::eResized:
        StaticClose();
        m_SubMenuActionSeq = SubMenuStep::eClosed;
        return false;
    default:
        return true;
    }
}

bool MainMenuWindow::ResizeSubMenu(bool isOpening) {
    const bool isDone = CountTicks(m_SubMenuProductCount, kResizeTicks);
    // After 4 of 10 ticks the rate is 0.4 when opening and 0.6 when closing; the clamp catches a
    // count that runs past 10.
    const float progress = Clamp01(m_SubMenuProductCount / kResizeTicks);
    SetSubMenuRate(isOpening ? progress : 1 - progress);
    return isDone;
}

void MainMenuWindow::SetSubMenuRate(float rate) {
    m_SubMenuWindow->SetScale(rate);
    m_SubMenuAlpha->SetAlpha(rate);
}

void MainMenuWindow::StaticClose() {
    m_SubMenuWindow->SetVisible(false);
    m_SubMenuAlpha->SetVisible(false);
}

int MainMenuWindow::TouchSubMenuButtons() {
    return TintButtons(m_SubMenuButtons);
}

bool MainMenuWindow::TouchSubMenuCloseButton() {
    return CloseButton(m_SubMenuCloseButton);
}

}  // namespace fluffin
