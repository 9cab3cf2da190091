/*
 * Creates the status bar and the common dialog in `OnCreate`, so neither can be used through this
 * component before that.
 */
#include "home/UserInterface.h"

#include "frame/MainResourceManager.h"
#include "frame/ui/CommonWindow.h"
#include "hud/PlayerUI.h"

namespace fluffin {

void UserInterface::OnCreate() {
    m_PlayerUI = MainResourceManager::CreateComponent<PlayerUI>("Main/Component/PlayerUI");
    m_CommonWindow = MainResourceManager::CreateComponent<CommonWindow>("Main/Component/CommonWindow");
}

}  // namespace fluffin
