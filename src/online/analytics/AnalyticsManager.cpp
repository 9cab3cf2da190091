/*
 * Puts the event poster on the manager's own scene object, since `Initialize` and `PostAnalytics`
 * both go through it.
 */
#include "online/analytics/AnalyticsManager.h"

#include "frame/MainResourceManager.h"

namespace fluffin {

AnalyticsManager& AnalyticsManager::GetInstance() {
    return SceneInstance<AnalyticsManager>("AnalyticsManager");
}

void AnalyticsManager::OnCreate() {
    m_GAManager = Owner().Add<AnalyticsPostManager>();
}

}  // namespace fluffin
