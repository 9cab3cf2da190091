/*
 * Binds a button and its caption, and passes both to the shared touch test.
 */
#include "frame/ui/buttons/TouchObject.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(TouchObject);

void TouchObject::Bind(Fields& fields) {
    BIND(m_TouchButton, m_TouchTextButton);
}

bool TouchObject::TouchButton() {
    return TintButton(m_TouchButton, m_TouchTextButton, kSilent);
}

}  // namespace fluffin
