#pragma once

#include "platform/net/Backend.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// Writes the backend's push events to the log. A second one destroys itself.
class PushNotificationObject : public Component, private Backend::PushListener {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnRegistration(const std::string& errorMessage) override;
    void OnNotificationReceived(const std::string& payload) override;

    static inline bool _isInitialized = false;
    bool m_isTheOne = false;
};

}  // namespace fluffin
