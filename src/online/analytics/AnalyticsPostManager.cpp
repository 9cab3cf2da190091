/*
 * Turns one event type into custom dimensions and metrics, followed by an event hit and a screen
 * view. `Initialize` must come first, as it fills the two references that the other methods go
 * through. `PostMessage` then looks the type up in `kReports`, sets the player's general state,
 * adds what the table names for that type, and sends. What sets events apart is in the table,
 * apart from the few dimension texts that `OwnDimensionText` takes from the game itself.
 */
#include "online/analytics/AnalyticsPostManager.h"

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "frame/consts/Analytics.h"
#include "frame/data/CommonPetData.h"
#include "online/analytics/CAnalyticsClient.h"
#include "pet/PetModelManager.h"
#include "platform/core/Log.h"

namespace fluffin {
namespace {

using Dimension = Consts::eCustomDimension;
using Metric = Consts::eCustomMetric;
using enum ePostMessageType;

constexpr const char* VIEW_NAME = "Fluffin";

/// What sets one type of event apart from the others.
struct Report {
    enum Kind {
        eCountsOne,
        eCountsValue,
        /// Counts one, but with the screen view.
        eCountsLate,
    };

    ePostMessageType type;
    std::optional<Dimension> dimension;
    std::optional<Metric> metric;
    Kind kind = eCountsOne;
};

// Searched by type and not indexed, so the order of rows is free and the gap in the enum's numbers
// before `eSAMPO_RESULT` does no harm. A type without a row, such as `eMAX`, is dropped without a
// word.
constexpr Report kReports[] = {
    {ePOST_LOGIN, Dimension::ePlayStartDate, Metric::eTodayLoginNum},
    {eSAMPO_COUNT, {}, Metric::eSampoCount},
    {eSAMPO_FAILCOUNT, {}, Metric::eSampoFailCount},
    {eSAMPO_CONTINUECOUNT, {}, Metric::eSampoContinueCount},
    {eSAMPO_VIRUSCOUNT, {}, Metric::eSampoVirusCount},
    {eMINIGAME_PLAYCOUNT, Dimension::eSolidName, Metric::ePlayCount},
    {eMINIGAME_HIGHSCORECOUNT, Dimension::eSolidName, Metric::eHighSocreGetCount},
    {eITEMBUY_POST, Dimension::eSolidName, Metric::eBuyCount, Report::eCountsValue},
    {eITEMUSE_POST, Dimension::eSolidName, Metric::eUseCount},
    {eFREE_LEAD, Dimension::eEventName, Metric::eFreeLeadCount},
    {eSAMPO_RESULT, Dimension::eSampoResult, Metric::eSampoSuccessCount},
    {eADS_COUNT, {}, Metric::eAdsCounter},
    {ePICKUP_COUNT, Dimension::eSolidName, Metric::ePickUpCounter},
    {ePET_END_STATUS, Dimension::ePetParamDetail, {}},
    {ePET_PUTIN_STATUS, Dimension::ePetPutInGlow, Metric::ePutinCounter, Report::eCountsLate},
    {ePET_RESULT_GOLD_ADDER, Dimension::eSampoResult, Metric::ePickUpGoldCounter, Report::eCountsValue},
    {eUSE_GOLD_COUNTER, Dimension::eSolidName, Metric::eUseGoldCounter, Report::eCountsValue},
    {eHOMERUNAWAY_COUNTER, {}, Metric::eHomeRunAwayCounter},
};

}  // namespace

void AnalyticsPostManager::Initialize(PetModelManager& pet) {
    m_Client = Owner().Add<CAnalyticsClient>();
    m_PetInfomationAccesser = pet;
    m_Client->analytics().SendSessionStart();
}

// For example, `eITEMBUY_POST` with a name and value 3 sets `eSolidName` to the name and
// `eBuyCount` to 3, while `eITEMUSE_POST` with the same arguments sets `eUseCount` to 1.
void AnalyticsPostManager::PostMessage(ePostMessageType type, std::string_view name, int value) try {
    const Report* report = std::ranges::find(kReports, type, &Report::type);
    if (!Global::GetInstance().m_isTITLE_FIRST_PUSH || report == std::end(kReports)) return;

    i_BaseInfomationSetter();
    if (report->dimension) SetCustomDimension(*report->dimension, OwnDimensionText(*report->dimension, name));
    const bool isLate = report->kind == Report::eCountsLate;
    if (report->metric && !isLate) SetCustomMetric(*report->metric, report->kind == Report::eCountsValue ? value : 1);
    m_Client->analytics().SendEvent("eventCategory", "eventLabel", "eventAction", 1);
    // Set between the two hits, so the event goes out before this metric is there.
    if (report->metric && isLate) SetCustomMetric(*report->metric, 1);
    m_Client->analytics().SendScreenView(VIEW_NAME);
} catch (const std::length_error& refusal) {
    // A `std::length_error` from any step ends this report only and never reaches the caller.
    // Steps after the throw are skipped, so one thrown while the dimensions are being set means
    // that neither hit is sent.
    Log::Line(refusal.what());
}

// Runs anew for each event, so that gold, play time and the rest are those of the moment of the
// event.
void AnalyticsPostManager::i_BaseInfomationSetter() {
    const Global& global = Global::GetInstance();
    SetCustomDimension(Dimension::eUniqueID, global.UniqueID);
    SetCustomDimension(Dimension::eTotalPlayTime, m_PetInfomationAccesser->GetTotalPlayTime());
    SetCustomDimension(Dimension::eGold, std::to_string(global.Coin));
    SetCustomDimension(Dimension::eLead, std::to_string(global.TotalLife()));
    SetCustomDimension(Dimension::eDetailInfomation, i_PetDetailData());
    SetCustomDimension(Dimension::eTimeInfomation, TimeManager::GetInstance().GetNowTimeText());
    SetCustomDimension(Dimension::ePetName, m_PetInfomationAccesser->GetPetName(true));
}

std::string AnalyticsPostManager::i_PetDetailData() const {
    const Global& global = Global::GetInstance();
    const DateTime now = TimeManager::GetInstance().GetBestKnownTime();
    // The month is padded and the day is not: 5 March gives "03/5".
    const std::string date = fmt::format("{:02}/{}", now.Month(), now.Day());
    const size_t allFurniture = global.m_FunitureOwnerList.size();
    // Until the pet has been named, fixed starting values stand in for its data; only the date and
    // the furniture total are real. This text has a growth field and no friend count, the later
    // one the reverse, so fields are told apart by label, not by position.
    if (!global.m_isNAMEINPUT_END) {
        return fmt::format("{},品種_アメリカンショートヘアー,名前_,飼育日数_1,成長%_0,家具_6/{},リード_1,ゴールド_1",
                           date, allFurniture);
    }
    const PetModelManager& pet = *m_PetInfomationAccesser;
    return fmt::format("{},品種_{},名前_{},飼育日数_{},家具_{}/{},リード_{},ゴールド_{},フレンド人数_{}", date,
                       CommonPetData::getInstance().Breed(pet.GetID()).PetTypeText(), pet.GetPetName(true),
                       pet.GetBreedingDates(), global.GetFunitureOwnerNum(), allFurniture, global.TotalLife(),
                       global.Coin, global.m_FriendList.size());
}

// Three dimensions describe the player or the pet, and for them the caller's `name` is ignored.
// For the others it is sent as it came, even when empty.
std::string AnalyticsPostManager::OwnDimensionText(Dimension dimension, std::string_view name) const {
    switch (dimension) {
    case Dimension::ePlayStartDate:
        return Global::GetInstance().GetPlayStartDate();
    case Dimension::ePetParamDetail:
        return m_PetInfomationAccesser->GetParametwerInfomation();
    case Dimension::ePetPutInGlow:
        return m_PetInfomationAccesser->GetGlowPercent();
    default:
        return std::string(name);
    }
}

// The enumerator's number is the index that the client gets, so renumbering the enum would move
// the data to another dimension.
void AnalyticsPostManager::SetCustomDimension(Dimension index, std::string text) {
    m_Client->analytics().SetCustomDimension(static_cast<int>(index), std::move(text));
}

void AnalyticsPostManager::SetCustomMetric(Metric index, int value) {
    m_Client->analytics().SetCustomMetric(static_cast<int>(index), value);
}

}  // namespace fluffin
