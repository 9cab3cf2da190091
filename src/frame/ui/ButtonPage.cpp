/*
 * Adds two buttons to the scrolling page, whose own binding must run first because its `OnCreate`
 * measures the bound window.
 */
#include "frame/ui/ButtonPage.h"

#include "frame/Controls.h"

namespace fluffin {

void ButtonPage::Bind(Fields& fields) {
    ScrollPage::Bind(fields);
    BIND(m_Button, m_ButtonText, m_BackButton);
}

void ButtonPage::OnCreate() {
    ScrollPage::OnCreate();
    m_BackButton->SetVisible(isBackOffered());
}

bool ButtonPage::TouchButton() {
    return TintButton(m_Button);
}

bool ButtonPage::TouchBackButton() {
    // Where it is not offered, the button is not even tested.
    return isBackOffered() && TintButton(m_BackButton, kSoundNo);
}

}  // namespace fluffin
