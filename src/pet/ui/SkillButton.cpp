/*
 * Fills one row of the trick list and remembers its unscrolled place, from which later scroll
 * offsets are measured.
 */
#include "pet/ui/SkillButton.h"

namespace fluffin {

REGISTER_COMPONENT(SkillButton);

void SkillButton::Bind(Fields& fields) {
    BIND(m_Button, m_ButtonText);
}

void SkillButton::Initialize(int trick, std::string_view name, float y) {
    m_Button->SetFrame(trick);
    m_ButtonText->SetText(name);
    BasePosition = {0, y};
    SetBasePositionOffset(0);
}

}  // namespace fluffin
