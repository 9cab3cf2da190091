#pragma once

#include "online/analytics/AnalyticsPostManager.h"

namespace fluffin {

/// Holds the event poster for the whole run.
class AnalyticsManager : public Component {
public:
    /// Made on first use.
    static AnalyticsManager& GetInstance();

    void Initialize(PetModelManager& pet) { m_GAManager->Initialize(pet); }

    Ref<AnalyticsPostManager> m_GAManager;

private:
    void OnCreate() override;
};

/// Reports one event: `PostAnalytics(ePostMessageType::eFREE_LEAD, "撫でた分")`.
inline void PostAnalytics(ePostMessageType type, std::string_view name = {}, int value = 0) {
    AnalyticsManager::GetInstance().m_GAManager->PostMessage(type, name, value);
}

}  // namespace fluffin
