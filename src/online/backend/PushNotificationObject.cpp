/*
 * The first instance created listens for push events while it is enabled and logs them.
 */
#include "online/backend/PushNotificationObject.h"

#include "platform/core/Log.h"

namespace fluffin {

REGISTER_COMPONENT(PushNotificationObject);

void PushNotificationObject::OnCreate() {
    // The exchange returns the old flag: false for the first instance, true for later ones.
    m_isTheOne = !std::exchange(_isInitialized, true);
    if (!m_isTheOne) Destroy();
}

void PushNotificationObject::OnEnable() {
    if (m_isTheOne) Backend::SetPushListener(this);
}

void PushNotificationObject::OnDisable() {
    // Without the check, a duplicate being disabled would unhook the first one's listener.
    if (m_isTheOne) Backend::SetPushListener(nullptr);
}

void PushNotificationObject::OnRegistration(const std::string& errorMessage) {
    Log::Line(errorMessage.empty() ? "OnRegistrationSucceeded" : "OnRegistrationFailed:" + errorMessage);
}

void PushNotificationObject::OnNotificationReceived(const std::string&) {
    Log::Line("OnNotificationReceived");
}

}  // namespace fluffin
