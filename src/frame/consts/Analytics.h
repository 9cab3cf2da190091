#pragma once

namespace fluffin {

/// The slots of the analytics.
namespace Consts {

/// The slots of the analytics dimensions.
enum class eCustomDimension {
    eUniqueID = 1,
    eTotalPlayTime,
    eGold,
    eLead,
    eDetailInfomation,
    eTimeInfomation,
    eSolidName,
    ePlayStartDate,
    eEventName,
    eSampoResult,
    ePetParamDetail,
    ePetPutInGlow,
    ePetName
};

/// The slots of the analytics metrics.
enum class eCustomMetric {
    eTodayLoginNum = 1,
    eSampoCount,
    eSampoFailCount,
    eSampoContinueCount,
    eSampoVirusCount,
    ePlayCount,
    eHighSocreGetCount,
    eBuyCount,
    eUseCount,
    eFreeLeadCount,
    ePayLeadCount,
    eSampoSuccessCount,
    eAdsCounter,
    ePickUpCounter,
    ePutinCounter,
    ePickUpGoldCounter,
    eUseGoldCounter,
    eHomeRunAwayCounter
};

}  // namespace Consts

}  // namespace fluffin
