#pragma once

#include <memory>

#include "platform/Host.h"

namespace fluffin {

class Keyboard;

/// A field in which a pet's name is typed. It sits on the field's sprite; see the template "Widgets/NameField".
class NameEntry : public Component {
public:
    /// In UTF-16 units.
    static constexpr int kMaxLength = 8;

    const std::string& Name() const { return m_DynamicName->Text(); }
    void SetName(std::string_view name) { m_DynamicName->SetText(name); }

    /// Starts typing on from the name shown.
    void KeyboardOpen();
    /// One frame: shows what has been typed, and opens the keyboard again when the field is tapped.
    void Exec();
    bool isTyping() const;
    /// There is a name, and the player has finished typing it.
    bool isReady() const { return !isTyping() && !Name().empty(); }

private:
    void Bind(Fields& fields) override { BIND(m_DynamicName); }

    Ref<TextSprite> m_DynamicName;
    std::shared_ptr<Keyboard> m_MyKeyboard;
};

}  // namespace fluffin
