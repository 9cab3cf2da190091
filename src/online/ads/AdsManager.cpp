/*
 * Picks ad adapters in rotation for interstitials and the bottom banner, and takes an interstitial
 * through a state machine that `OnUpdate` advances. While free, it looks for an ad that qualifies
 * and then stands by; `AdsPrint` starts the show, which is polled until the adapter reports its
 * end, and the result then waits for the caller to collect it. State, print type and result are
 * static, so the static queries work without an instance, while the timer and the rotation
 * positions belong to the component.
 */
#include "online/ads/AdsManager.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/NativePlugin.h"
#include "frame/TimeManager.h"
#include "online/ads/adapters/MyAdsManager.h"
#include "online/ads/adapters/NetworkAdRequestManager.h"
#include "online/ads/adapters/NetworkRewardAdRequestManager.h"
#include "online/ads/adapters/SecondNetworkAdManager.h"
#include "online/ads/adapters/VideoServiceAdsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "platform/net/Http.h"

namespace fluffin {
namespace {

// In ticks.
constexpr float kFirstPoll = 5;
constexpr float COIN_GET_ACTION_COUNT = 100;
constexpr float kCoinActionRest = 40;
constexpr float kTimeToCollect = 120;

/// Between two shows of the first network.
constexpr int ADS_SPACE_TIME_SEC = 60;
constexpr int kCutInSpaceMinutes = 3;

DateTime DeviceTime() {
    return TimeManager::GetInstance().m_Time;
}

}  // namespace

REGISTER_COMPONENT(AdsManager);

void AdsManager::Bind(Fields& fields) {
    BIND(m_MotherTransform, m_NetworkAdManger, m_VideoServiceAdsManager, m_NetworkRewardManager,
         m_SecondNetworkAdManager);
}

void AdsManager::OnCreate() {
    m_Instance = this;
    m_MyAdsManager = Templates::Instantiate<MyAdsManager>("Main/Component/MyAdsManager");
    m_MyAdsManager->Owner().SetParent(m_MotherTransform);
    // Two years back, so that the pause between shows has already passed at the start.
    m_AdsSpaceTimeCheck.fill(DeviceTime().AddYears(-2));
}

void AdsManager::OnUpdate() {
    m_ProductTimer += Ticks();
    switch (m_State) {
    case eAdsState::eAdsFree:
        if (AdsSpaceOverTimeCheck(ePrintType::ePrintType_Normal)) Enter(eAdsState::eAdsStunbyReady);
        break;
    case eAdsState::eAdsStunbyReady:
        // Only `isAdsPrint` or `AdsPrint` leads out of this state.
        break;
    case eAdsState::eAdsPrintExec:
        // The adapter is first asked after 5 ticks, then in each update until it reports the end.
        if (m_ProductTimer >= kFirstPoll) WatchShow();
        break;
    case eAdsState::eAdsEndWait: {
        // Only a successful cut-in goes through the two coin states; other shows go straight to
        // the end.
        const bool isCoinDue = m_PrintType == ePrintType::ePrintType_CutIn && m_isResult;
        Enter(isCoinDue ? eAdsState::eAdsGetCoinAction : eAdsState::eAdsEnd);
        break;
    }
    case eAdsState::eAdsGetCoinAction:
        // A release cuts the wait short, here and in the next state, so skipping both takes two
        // releases.
        if (m_ProductTimer >= COIN_GET_ACTION_COUNT || Input::isReleased()) Enter(eAdsState::eAdsGetCoinActionWait);
        break;
    case eAdsState::eAdsGetCoinActionWait:
        if (m_ProductTimer >= kCoinActionRest || Input::isReleased()) Enter(eAdsState::eAdsEnd);
        break;
    case eAdsState::eAdsEnd:
        // If nobody calls `AdsEndHandling` in time, the state falls back to free and `isAdsEnd`
        // turns false.
        if (m_ProductTimer >= kTimeToCollect) Enter(eAdsState::eAdsFree);
        break;
    }
}

// The type plays no part here. The check is repeated because the network or the ad may have gone
// since standby began; if so, the free state starts looking again.
bool AdsManager::isAdsPrint(ePrintType) {
    if (m_State != eAdsState::eAdsStunbyReady) return false;
    if (AdsSpaceOverTimeCheck(ePrintType::ePrintType_Normal)) return true;
    Enter(eAdsState::eAdsFree);
    return false;
}

bool AdsManager::AdsSpaceOverTimeCheck(ePrintType type) const {
    if (type == ePrintType::ePrintType_CutIn || m_isCheatStaticAdsCancel) return false;
    if (!MyMobileBackEnd::isServerTimeGet() || !Http::isReachable()) return false;
    // Both arguments waive the adapters' flags, so this asks only whether some ad is ready.
    // `AdsPrint` with stricter arguments can still find none.
    return DrawInterstitial(true, true) != kNone;
}

void AdsManager::AdsPrint(bool isFreeType, ePrintType type, bool isReturnFree) {
    m_PrintType = type;
    m_isResult = false;
    m_ShowAdsIndexIntersticial = DrawInterstitial(isFreeType, isReturnFree);
    // The position is now `kNone`, so the next draw starts at the head of the rotation. The caller
    // still sees a normal end, with `isResult` false.
    if (m_ShowAdsIndexIntersticial == kNone) return Enter(eAdsState::eAdsEnd);

    Enter(eAdsState::eAdsPrintExec);
    const eADS_INDEX index = m_AdsIndexIntersticial.at(m_ShowAdsIndexIntersticial);
    Adapter(index).ShowAdsInterstitial();
    // The pause is counted from the start of the show, not from its end.
    m_AdsSpaceTimeCheck.at(index) = DeviceTime();
}

void AdsManager::AdsEndHandling() {
    // A cut-in starts its pause even without success, while a normal show counts against the
    // balance only if it succeeded. The result must therefore be read before it is cleared below.
    if (m_PrintType == ePrintType::ePrintType_CutIn) {
        CutinAdsRefrashTime();
    } else if (m_isResult) {
        NativePlugin::AdsRefrashTime();
        --Global::GetInstance().m_VideoAdsBalanceCount;
    }
    m_isResult = false;
    m_State = eAdsState::eAdsFree;
}

void AdsManager::CutinAdsRefrashTime() {
    const DateTime now = TimeManager::GetInstance().GetLagMixTime();
    // Stores the end of the pause, not the time of the show.
    Global::GetInstance().m_AdsSpaceTimeCutin = now.AddMinutes(kCutInSpaceMinutes);
}

// The try covers the whole body, so a standard exception from an adapter ends in the log and does
// not reach the caller.
void AdsManager::AdsUnderBannerVisible(bool isVisible) try {
    int& position = m_ShowAdsIndexUnderBanner;
    if (!isVisible) {
        // The position is kept when hiding, so the next show goes on from there.
        if (position != kNone) Adapter(m_AdsIndexUnderBanner.at(position)).UnderAdsBannerVisible(false);
        return;
    }
    const int count = std::ssize(m_AdsIndexUnderBanner);
    for (int tries = 0; tries < count; ++tries) {
        position = (position + 1) % count;
        AdsInterface& adapter = Adapter(m_AdsIndexUnderBanner.at(position));
        if (adapter.isUnderAdsBannerVisible()) return adapter.UnderAdsBannerVisible(true);
    }
} catch (const std::exception& error) {
    Log::Line("{}\n\n\n\n{}\n\n\n\n", m_ShowAdsIndexUnderBanner, error.what());
}

void AdsManager::RebornCheck() {
    // The request is cleared as it is read, so it shows the banner once.
    if (std::exchange(m_isReborn, false)) AdsUnderBannerVisible(true);
}

void AdsManager::SetUpAdsBannerObject() {
    m_SecondNetworkAdManager->SetUpBanner();
}

void AdsManager::DeleteAdsBannerObject() {
    m_SecondNetworkAdManager->DeleteBanner();
}

bool AdsManager::AdsCenterBannerisTouch() const {
    const int position = m_ShowAdsIndexCenterBanner;
    return position != kNone && Adapter(m_AdsIndexCanterBanner.at(position)).isSuccessCenterBanner();
}

bool AdsManager::AdsUnderBannerisTouch() const {
    const int position = m_ShowAdsIndexUnderBanner;
    return position != kNone && Adapter(m_AdsIndexUnderBanner.at(position)).isSuccessUnderBanner();
}

AdsInterface& AdsManager::Adapter(eADS_INDEX index) const {
    // The order must match `eADS_INDEX`, whose values index this array.
    const std::array<AdsInterface*, eMax> adapters = {&*m_NetworkAdManger, &*m_VideoServiceAdsManager,
                                                      &*m_NetworkRewardManager, &*m_SecondNetworkAdManager};
    return *adapters.at(index);
}

bool AdsManager::isAdsSpaceTypeOK(eADS_INDEX index) {
    // Only the first network has to pause: a show at 12:00:00 allows the next from 12:01:00 on.
    return index != eNetwork || m_AdsSpaceTimeCheck[index].AddSeconds(ADS_SPACE_TIME_SEC) <= DeviceTime();
}

int AdsManager::DrawInterstitial(bool isFreeType, bool isReturnFree) const {
    const int count = std::ssize(m_AdsIndexIntersticial);
    for (int step = 1; step <= count; ++step) {
        // Starts after the last position and comes to that one last: from 0 of 2 it tries 1, then
        // 0. From `kNone`, which is -1, it tries 0 first.
        const int position = (m_ShowAdsIndexIntersticial + step) % count;
        const eADS_INDEX index = m_AdsIndexIntersticial.at(position);
        const AdsInterface& adapter = Adapter(index);
        // A true argument waives the matching flag of the adapter; a false one demands it.
        const bool isAccepted =
            (isReturnFree || adapter.isReturnFreeFlag()) && (isFreeType || adapter.isFreeStyleIntersticial());
        if (isAdsSpaceTypeOK(index) && adapter.isShowAdsInterstitial() && isAccepted) return position;
    }
    return kNone;
}

void AdsManager::WatchShow() {
    AdsInterface& adapter = Adapter(m_AdsIndexIntersticial.at(m_ShowAdsIndexIntersticial));
    if (!adapter.isEndShow()) return;
    // Copied before the refresh, so that it does not depend on what the refresh leaves behind.
    m_isResult = adapter.isSuccessInterSticial();
    adapter.RefreshAdsInterSticial();
    Enter(eAdsState::eAdsEndWait);
}

void AdsManager::Enter(eAdsState state) {
    m_State = state;
    // The waits in `OnUpdate` count from entry, so each new state needs the timer at zero.
    m_ProductTimer = 0;
}

}  // namespace fluffin
