#pragma once

#include "platform/Host.h"

namespace fluffin {

class CommonWindow;
class PlayerUI;

/// Holds the status bar and the common dialog.
class UserInterface : public Component {
public:
    Ref<PlayerUI> m_PlayerUI;
    Ref<CommonWindow> m_CommonWindow;

private:
    void OnCreate() override;
};

}  // namespace fluffin
