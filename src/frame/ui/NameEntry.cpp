#include "frame/ui/NameEntry.h"

#include "frame/Controls.h"
#include "platform/core/Strings.h"
#include "platform/input/Keyboard.h"

namespace fluffin {

REGISTER_COMPONENT(NameEntry);

void NameEntry::KeyboardOpen() {
    m_MyKeyboard = Keyboard::Open(Name());
}

void NameEntry::Exec() {
    if (m_MyKeyboard) {
        SetName(Strings::CutToUtf16Length(Strings::ReplaceAll(m_MyKeyboard->Text(), "\n", ""), kMaxLength));
        // Otherwise backspace would first have to eat the letters that were cut off.
        m_MyKeyboard->SetText(Name());
    }
    if (!isTyping() && isReleasedOver(Get<Sprite>())) KeyboardOpen();
}

bool NameEntry::isTyping() const {
    return m_MyKeyboard && m_MyKeyboard->isActive();
}

}  // namespace fluffin
