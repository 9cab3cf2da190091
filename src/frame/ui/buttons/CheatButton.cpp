/*
 * Polls one bound button sprite through the shared tinting test, without a sound.
 */
#include "frame/ui/buttons/CheatButton.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(CheatButton);

void CheatButton::Bind(Fields& fields) {
    BIND(m_Button);
}

bool CheatButton::TouchButton() {
    return TintButton(m_Button, kSilent);
}

}  // namespace fluffin
