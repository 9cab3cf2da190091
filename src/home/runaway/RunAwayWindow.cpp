/*
 * Shows one of two pages, missing or found, and reports touches on their buttons. It decides
 * nothing itself: its owner polls the Touch methods and calls ShowFound, after which nothing here
 * brings the missing page back.
 */
#include "home/runaway/RunAwayWindow.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(RunAwayWindow);

void RunAwayWindow::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_MissingPage, m_SearchButton, m_NewPetButton, m_FoundPage, m_Face, m_OkButton);
}

void RunAwayWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void RunAwayWindow::SetNewPetOffered(bool isOffered) {
    m_NewPetButton->SetVisible(isOffered);
}

void RunAwayWindow::ShowFound(int breed) {
    m_MissingPage->SetVisible(false);
    m_FoundPage->SetVisible(true);
    m_Face->SetFrame(breed);
}

bool RunAwayWindow::TouchSearchButton() {
    return TintButton(m_SearchButton);
}

bool RunAwayWindow::TouchNewPetButton() {
    // Visibility is tested first, so a button that is not offered never reacts.
    return m_NewPetButton->isVisible() && TintButton(m_NewPetButton);
}

bool RunAwayWindow::TouchOkButton() {
    return TintButton(m_OkButton);
}

}  // namespace fluffin
