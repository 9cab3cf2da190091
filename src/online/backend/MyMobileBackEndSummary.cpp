/*
 * Keeps one backend record that sums up the player's save. SendWorldRunking looks it up by the
 * player's UniqueID, signing in first when needed, and SaveSummary receives the search result,
 * fills in current values and saves them.
 */
#include "online/backend/MyMobileBackEnd.h"

#include "frame/Global.h"
#include "frame/data/CommonPetData.h"
#include "pet/PetModelManager.h"
#include "platform/core/Log.h"
#include "platform/net/Backend.h"

namespace fluffin {
namespace {

constexpr const char* kSummaryClass = "Infomation";

void SaveSummary(const Backend::Result& found) {
    MyMobileBackEnd::Heed(found);
    const Global& global = Global::GetInstance();
    const PetModelManager& pet = *PetModelManager::m_PetModelManagerInstance;
    Backend::Record summary{.className = kSummaryClass};
    // The id of a found record ties the save to that record; when the search finds none, the id
    // keeps its default.
    if (!found.records.empty()) summary.id = found.records.front().id;
    summary.fields = {
        {"UniqueID", global.UniqueID},
        {"MyID", global.m_FriendID},
        {"PetName", pet.GetPetName(true)},
        {"PetType", CommonPetData::getInstance().Breed(pet.GetID()).PetTypeText()},
        {"Funiture", fmt::format("{} / {}", global.GetFunitureOwnerNum(), global.m_FunitureOwnerList.size())},
        {"PlayStartDay", global.m_PlayStartDate.ToString()},
        {"CampaignFuniture", global.GetFunitureSeriesHowMuch(global.m_NowFunitureCampainSeriaesIndex)},
    };
    Backend::Save(summary, &MyMobileBackEnd::Heed);
}

}  // namespace

void MyMobileBackEnd::SendWorldRunking() {
    Log::Line("Send!");
    // Held in a lambda because it either runs at once or is handed to SignIn; UniqueID is read
    // when it runs.
    const auto send = [] { Backend::Find(kSummaryClass, "UniqueID", Global::GetInstance().UniqueID, &SaveSummary); };
    // Only the player's own summary can be found and changed.
    if (Backend::SignedInUser().empty() && !Global::GetInstance().m_FriendID.empty()) return SignIn(send);
    send();
}

}  // namespace fluffin
