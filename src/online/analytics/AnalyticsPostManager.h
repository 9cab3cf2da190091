#pragma once

#include <string_view>

#include "frame/consts/Analytics.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace fluffin {

class CAnalyticsClient;
class PetModelManager;

enum class ePostMessageType {
    ePOST_LOGIN = 0,
    eSAMPO_COUNT,
    eSAMPO_FAILCOUNT,
    eSAMPO_CONTINUECOUNT,
    eSAMPO_VIRUSCOUNT,
    eMINIGAME_PLAYCOUNT,
    eMINIGAME_HIGHSCORECOUNT,
    eITEMBUY_POST,
    eITEMUSE_POST,
    eFREE_LEAD,
    eSAMPO_RESULT = 11,
    eADS_COUNT,
    ePICKUP_COUNT,
    ePET_END_STATUS,
    ePET_PUTIN_STATUS,
    ePET_RESULT_GOLD_ADDER,
    eUSE_GOLD_COUNTER,
    eHOMERUNAWAY_COUNTER,
    eMAX,
};

/// Turns what the player does into analytics hits. Screens reach it through `PostAnalytics`.
class AnalyticsPostManager : public Component {
public:
    /// Connects and starts the session.
    void Initialize(PetModelManager& pet);
    /// Sends an event hit and a screen view at once; nothing, until the player has first left the title.
    /// Only purchases and the two coin counters use `value`.
    void PostMessage(ePostMessageType type, std::string_view name = {}, int value = 0);

private:
    void i_BaseInfomationSetter();
    std::string i_PetDetailData() const;
    std::string OwnDimensionText(Consts::eCustomDimension dimension, std::string_view name) const;
    void SetCustomDimension(Consts::eCustomDimension index, std::string text);
    void SetCustomMetric(Consts::eCustomMetric index, int value);

    Ref<CAnalyticsClient> m_Client;
    Ref<PetModelManager> m_PetInfomationAccesser;
};

}  // namespace fluffin
