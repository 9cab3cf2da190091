/*
 * Holds the one session of text entry that can be active at a time. The host types into it through
 * Current, while the game owns it; `current` is a weak pointer, so a session that the game lets go
 * of ends by itself.
 */
#include "platform/input/Keyboard.h"

#include <utility>

#include "platform/core/Strings.h"

namespace fluffin {
namespace {

constexpr size_t kLongestText = 1024;

std::weak_ptr<Keyboard> current;

}  // namespace

std::shared_ptr<Keyboard> Keyboard::Open(std::string text, Kind kind) {
    if (const std::shared_ptr<Keyboard> other = Current()) other->Close();
    const auto keyboard = std::make_shared<Keyboard>();
    keyboard->m_Text = std::move(text);
    keyboard->m_Kind = kind;
    current = keyboard;
    return keyboard;
}

std::shared_ptr<Keyboard> Keyboard::Current() {
    const std::shared_ptr<Keyboard> keyboard = current.lock();
    return keyboard && keyboard->isActive() ? keyboard : nullptr;
}

void Keyboard::Type(const std::string& text) {
    if (m_isFinishing || m_Text.size() > kLongestText) return;
    for (const char byte : text) {
        if (m_Kind == Kind::eText || (byte >= '0' && byte <= '9')) m_Text += byte;
    }
    m_Composition.clear();
    m_isChanged = true;
}

void Keyboard::Backspace() {
    std::u32string characters = Strings::DecodeUtf8(m_Text);
    if (m_isFinishing || characters.empty()) return;
    // Removes a whole character, not a byte: é fills two bytes in UTF-8, and both go at once.
    characters.pop_back();
    m_Text = Strings::EncodeUtf8(characters);
    m_isChanged = true;
}

void Keyboard::BeginFrame() {
    // A change in the last frame puts the closing off by one call, so the game can read the final
    // text while the session is still active.
    if (!std::exchange(m_isChanged, false) && m_isFinishing) Close();
}

}  // namespace fluffin
