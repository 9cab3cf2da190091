/*
 * Fills the pet's speech balloon with remarks, requests and growth news, and keeps it at the pet's
 * face. Remarks pass through i_GetAffectionTextAdvanced(), which turns markers in the text into an
 * icon, before they go to m_Affection alone or as a chain. UpdateDemandPet() raises requests by
 * itself, and starts its count over while the pet is hidden or the balloon is in use.
 */
#include "frame/Controls.h"
#include "frame/consts/Pets.h"
#include "pet/PetModelManager.h"
#include "platform/core/Strings.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr std::string_view kSadMarker = "(;_;)";
constexpr std::string_view kLoveMarker = "♡";
constexpr float kDemandTicks = 300;
constexpr float kNoDemandTicks = 420;

// An entry holds from its level up to that of the next, so the table must start at 0 and rise.
struct GrowthMessage {
    int fromLevel;
    TextKey key;
};
/// Each new trick is announced, and then its gesture is explained.
constexpr GrowthMessage kGrowthMessages[] = {
    {0, TID_PETWAZA_001},  {2, TID_PETWAZA_002},  {4, TID_PETWAZA_003},  {5, TID_PETWAZA_004},  {8, TID_PETWAZA_005},
    {9, TID_PETWAZA_006},  {12, TID_PETWAZA_007}, {13, TID_PETWAZA_008}, {16, TID_PETWAZA_009}, {17, TID_PETWAZA_010},
    {20, TID_PETWAZA_013}, {21, TID_PETWAZA_014}, {24, TID_PETWAZA_015}, {25, TID_PETWAZA_016}, {28, TID_PETWAZA_017},
    {29, TID_PETWAZA_018}, {32, TID_PETWAZA_019}, {33, TID_PETWAZA_020}, {36, TID_PETWAZA_021}, {37, TID_PETWAZA_022},
    {40, TID_PETWAZA_023},
};

}  // namespace

Affections::TextAffectionInfos PetModelManager::i_GetAffectionTextAdvanced(const std::string& text, bool hasHearts,
                                                                           bool isSoliloquy) {
    using Icon = Consts::eAFFECTION_ICON_TYPE;
    Icon icon = Icon::eNONE;
    if (Strings::Contains(text, kLoveMarker)) icon = Icon::eLOVE;
    // Tested last, so the sad icon wins when a text has both markers: "♡Hi(;_;)" becomes "Hi" with
    // eSAD.
    if (Strings::Contains(text, kSadMarker)) icon = Icon::eSAD;
    return {Strings::ReplaceAll(Strings::ReplaceAll(text, kSadMarker, ""), kLoveMarker, ""), hasHearts, icon,
            isSoliloquy};
}

void PetModelManager::i_SetAffectionTextAdvanced(const std::string& text, bool isSoliloquy, bool isBig) {
    const auto line = i_GetAffectionTextAdvanced(text, false, isSoliloquy);
    if (line.m_Txt == Affections::kNoText) {
        Log::Line("なにやってんだあああああああ");
    } else if (isBig) {
        // The big balloon takes the text alone; the icon and isSoliloquy are dropped.
        m_Affection->SetTextBigggggggggAffection(line.m_Txt);
    } else {
        m_Affection->SetTextAffection(line.m_Txt, false, line.m_IconType, isSoliloquy);
    }
}

void PetModelManager::Say(const std::vector<std::string>& lines, bool hasHearts) {
    std::vector<Affections::TextAffectionInfos> chain;
    for (const std::string& line : lines) chain.push_back(i_GetAffectionTextAdvanced(line, hasHearts, false));
    m_Affection->SetConnectTextAffection(chain, false);
}

void PetModelManager::AnswerCall() {
    Say({Text(TID_PET_TALK_040), Text(TID_PET_TALK_041)});
    PlayVoiceAction(eVOICE_TIMING::eCALL);
}

void PetModelManager::FollowWithBalloon() {
    // The pet and the balloon are seen by different cameras, so the point is carried from one to
    // the other through viewport coordinates.
    const Vec3 viewport = m_ThreeDimantionCamera->WorldToViewport(m_NeckTransform->Position());
    const Vec3 face = m_TwoDimentionCamera->ViewportToWorld(viewport);
    m_Affection->SetChaseOffsetPosition(face.x, face.y);
}

// A pet already satisfied in this item makes no request, and the balloon keeps what it shows.
void PetModelManager::DemandPetRequest(eItemTypes type, bool isVisible) {
    if (!isVisible) {
        AffectionBreak();
    } else if (!isSatisfied(type)) {
        m_Affection->SetAffecttionStaticPrinter(type, GetRequestItemCode(type));
    }
}

void PetModelManager::UpdateDemandPet() {
    if (!m_PetModel->isVisible() || !m_Affection->NowAffectionPlanNot()) DemandTime = 0;
    if (!m_PetModel->isVisible()) return;
    // From tick 300 the gauges are tested in each call, so a need that arises at 350 is shown at
    // once. With no need by 420 the count starts over.
    if (!CountTicks(DemandTime, kDemandTicks)) return;

    const int urgent =
        GrowthTable().m_PriorityChart.GetMostPriority(fHangryPoint, fHealthPoint, fHappyPoint, fPurityPoint);
    if (urgent >= 0) {
        // The chart's result serves directly as the item type; a negative one means that nothing
        // is urgent.
        const auto type = static_cast<eItemTypes>(urgent);
        m_Affection->SetRequestAffection(type, GetRequestItemCode(type));
    }
    if (urgent >= 0 || DemandTime >= kNoDemandTicks) DemandTime = 0;
}

void PetModelManager::SetZzzzIcon() {
    m_Affection->SetConnectPopUpList({Consts::eAFFECTIONS::eZzzzz});
    PlayVoiceAction(eVOICE_TIMING::eZzzzzzzz);
}

void PetModelManager::SetSampoBackHome() {
    if (isSatisfied(eItemTypes::eFOOD)) return;
    SetSampoForcingWater();
    i_SetAffectionTextAdvanced(Text(TID_PET_TALK_016), false, false);
}

std::string PetModelManager::SetGlowMessage(int growsLevel) {
    // Finds the first entry above the level and steps back one: level 6 stops at the entry for 8
    // and takes the one for 5. Raising negative levels to 0 ensures that there is an entry to step
    // back to.
    const auto next = std::ranges::upper_bound(kGrowthMessages, std::max(growsLevel, 0), {}, &GrowthMessage::fromLevel);
    return Text(std::prev(next)->key);
}

}  // namespace fluffin
