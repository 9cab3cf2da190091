#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace fluffin {

class AdsInterface;
class MyAdsManager;
class NetworkAdRequestManager;
class NetworkRewardAdRequestManager;
class SecondNetworkAdManager;
class VideoServiceAdsManager;

enum class ePrintType { ePrintType_Normal, ePrintType_CutIn };

/// The one way to show ads. It pays no rewards. For an interstitial, a screen asks `isAdsPrint`, calls `AdsPrint`,
/// polls `isAdsEnd`, reads `isResult` and, within 120 ticks of the end, calls `AdsEndHandling`.
class AdsManager : public Component {
public:
    static AdsManager& GetInstance() { return *m_Instance; }

    /// Whether an interstitial can be offered now.
    bool isAdsPrint(ePrintType type = ePrintType::ePrintType_Normal);
    /// Shows the next interstitial in turn that qualifies; with none, the show ends at once without success.
    void AdsPrint(bool isFreeType, ePrintType type, bool isReturnFree);
    static bool isAdsEnd() { return m_State == eAdsState::eAdsEnd; }
    /// Whether the player went to the advertiser.
    static bool isResult() { return m_isResult; }
    static void AdsEndHandling();
    bool AdsSpaceOverTimeCheck(ePrintType type) const;
    static void CutinAdsRefrashTime();

    void AdsBannerVisible(bool isVisible) { AdsUnderBannerVisible(isVisible); }
    void AdsUnderBannerVisible(bool isVisible);
    /// Asks the next `RebornCheck` to show the bottom banner.
    static void AdsBannerMainLoopRebornPop() { m_isReborn = true; }
    void RebornCheck();
    void SetUpAdsBannerObject();
    void DeleteAdsBannerObject();
    bool AdsCenterBannerisTouch() const;
    bool AdsUnderBannerisTouch() const;

    static inline bool m_isCheatStaticAdsCancel = false;

private:
    enum eADS_INDEX { eNetwork, eVideoService, eNetworkReword, eSecondNetwork, eMax };
    enum class eAdsState {
        eAdsFree,
        eAdsStunbyReady,
        eAdsPrintExec,
        eAdsEndWait,
        eAdsGetCoinAction,
        eAdsGetCoinActionWait,
        eAdsEnd,
    };

    static constexpr int kNone = -1;
    static constexpr std::array m_AdsIndexIntersticial = {eNetwork, eSecondNetwork};
    static constexpr std::array m_AdsIndexCanterBanner = {eSecondNetwork};
    static constexpr std::array m_AdsIndexUnderBanner = {eNetwork};

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    AdsInterface& Adapter(eADS_INDEX index) const;
    static bool isAdsSpaceTypeOK(eADS_INDEX index);
    int DrawInterstitial(bool isFreeType, bool isReturnFree) const;
    void WatchShow();
    void Enter(eAdsState state);

    Ref<Object> m_MotherTransform;
    Ref<NetworkAdRequestManager> m_NetworkAdManger;
    Ref<VideoServiceAdsManager> m_VideoServiceAdsManager;
    Ref<NetworkRewardAdRequestManager> m_NetworkRewardManager;
    Ref<SecondNetworkAdManager> m_SecondNetworkAdManager;
    Ref<MyAdsManager> m_MyAdsManager;

    /// Ticks spent in the present state.
    float m_ProductTimer = 0;
    /// The positions in the three rotations that were used last.
    int m_ShowAdsIndexIntersticial = kNone;
    int m_ShowAdsIndexCenterBanner = kNone;
    int m_ShowAdsIndexUnderBanner = kNone;

    static inline Ref<AdsManager> m_Instance;
    static inline eAdsState m_State = eAdsState::eAdsFree;
    static inline ePrintType m_PrintType = ePrintType::ePrintType_Normal;
    static inline bool m_isResult = false;
    static inline bool m_isReborn = false;
    /// Each adapter's last show, in device time.
    static inline std::array<DateTime, eMax> m_AdsSpaceTimeCheck;
};

}  // namespace fluffin
