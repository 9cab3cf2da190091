#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The button that skips the pet's getting up.
class CheatButton : public Component {
public:
    void SetVisible(bool isVisible) { m_Button->SetVisible(isVisible); }
    /// It makes no sound.
    bool TouchButton();

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_Button;
};

}  // namespace fluffin
