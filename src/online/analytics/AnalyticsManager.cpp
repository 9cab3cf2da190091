#include "online/analytics/AnalyticsManager.h"

namespace fluffin {

AnalyticsManager& AnalyticsManager::GetInstance() {
    static Ref<AnalyticsManager> instance;
    if (!instance) instance = Object::Create("AnalyticsManager")->Add<AnalyticsManager>();
    return *instance;
}

void AnalyticsManager::OnCreate() {
    m_GAManager = Owner().Add<AnalyticsPostManager>();
}

}  // namespace fluffin
