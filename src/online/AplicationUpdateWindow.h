#pragma once

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// Tells the player that this version must be updated, or that there is no network. It stays until the game ends.
class AplicationUpdateWindow : public WindowAttachment {
public:
    void SetInterNetNotConnectText();
    bool TouchEndButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<TextSprite> m_WindowTitleText;
    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_EndButton;
};

}  // namespace fluffin
