/*
 * Reports the build's version string and sets the time for the next ad.
 */
#include "frame/NativePlugin.h"

#include "Version.h"
#include "frame/Global.h"
#include "frame/TimeManager.h"

namespace fluffin {

const char* NativePlugin::GetVersionName() {
    return FLUFFIN_VERSION;
}

void NativePlugin::AdsRefrashTime() {
    constexpr int kMinutesBetweenAds = 3;
    // Counts from now, not from the earlier time: calls at 9:00 and 9:01 leave 9:04.
    m_ReAdsTime = TimeManager::GetInstance().GetLagMixTime().AddMinutes(kMinutesBetweenAds);
    Global::GetInstance().m_AdsSpaceTime = m_ReAdsTime;
}

}  // namespace fluffin
