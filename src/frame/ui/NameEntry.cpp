#include "frame/ui/NameEntry.h"

#include "frame/Controls.h"
#include "platform/core/Strings.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Font.h"

namespace fluffin {
namespace {

/// Only what the fonts draw, so that the field never shows an empty box and shows just what the name keeps.
std::string Drawable(const std::string& typed) {
    std::u32string kept;
    for (const char32_t letter : Strings::DecodeUtf8(typed)) {
        if (letter >= U' ' && Font::isDrawable(letter)) kept += letter;
    }
    return Strings::EncodeUtf8(kept);
}

}  // namespace

REGISTER_COMPONENT(NameEntry);

void NameEntry::KeyboardOpen() {
    m_MyKeyboard = Keyboard::Open(Name());
}

void NameEntry::Exec() {
    if (m_MyKeyboard) {
        SetName(Strings::CutToUtf16Length(Drawable(m_MyKeyboard->Text()), kMaxLength));
        // Otherwise backspace would first have to eat the letters that were cut off.
        m_MyKeyboard->SetText(Name());
    }
    if (!isTyping() && isReleasedOver(Get<Sprite>())) KeyboardOpen();
}

bool NameEntry::isTyping() const {
    return m_MyKeyboard && m_MyKeyboard->isActive();
}

}  // namespace fluffin
