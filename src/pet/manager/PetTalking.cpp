/*
 * Decides when the pet speaks and hands its lines to the balloon. UpdateTalkPet() counts the quiet
 * time and then calls SetterLoopText(), while greetings, presents and growth news have methods of
 * their own that speak at once. Greetings and presents also call i_SetStaticFineCount() first, so
 * the pet looks well as it speaks.
 */
#include "frame/Controls.h"
#include "frame/consts/Pets.h"
#include "pet/PetModelManager.h"
#include "talk/PetTalk.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr float kTalkIntervalTicks = 300;
// How long the pet looks well while it says these, whatever its gauges.
constexpr float kGreetingFrames = 60;
constexpr float kWelcomeFrames = 120;
constexpr float kPresentFrames = 10;

constexpr int kGrowthLeads = 1;
constexpr const char* kFriendThanks = "友達を紹介してくれて\nありがとう！\n300ゴールドを\nプレゼントするよ";

std::vector<Affections::TextAffectionInfos> MakeChain(const std::vector<std::string>& lines, bool isSoliloquy) {
    std::vector<Affections::TextAffectionInfos> chain;
    for (const std::string& line : lines) {
        chain.push_back(PetModelManager::i_GetAffectionTextAdvanced(line, false, isSoliloquy));
    }
    return chain;
}

void Speak(PetModelManager& pet, const PetTalk::Remark& remark, bool isSoliloquy) {
    // With nothing to say, the balloon keeps what it shows.
    if (remark.lines.empty()) return;
    if (remark.isChain) {
        pet.m_Affection->SetConnectTextAffection(MakeChain(remark.lines, isSoliloquy), isSoliloquy);
    } else {
        pet.i_SetAffectionTextAdvanced(remark.lines.front(), isSoliloquy, false);
    }
}

void AnnouncePresent(PetModelManager& pet, const std::string& text, bool isBig) {
    pet.AffectionBreak();
    pet.i_SetStaticFineCount(kPresentFrames);
    pet.i_SetAffectionTextAdvanced(text, false, isBig);
}

}  // namespace

void PetModelManager::SetterLoopText() {
    // Leaves before TalkTime is reset, so a pet that stops being silent need not wait another 300
    // ticks.
    if (m_Talk.m_NowTalkType == PetTalk::Type::eSilent) return;
    const PetTalk::Remark remark =
        m_Talk.Next({fHangryPoint, fHealthPoint, fHappyPoint, fPurityPoint}, PetTalk::m_isCheatTalk);
    // A complaining pet must not look well, so isStaticFine is dropped before it speaks.
    if (remark.isComplaint) {
        isStaticFine = false;
        m_PetModel->SetBadActionCheck(true);
    }
    Speak(*this, remark, false);
    TalkTime = 0;
}

void PetModelManager::i_SetSoliloquyText() {
    Speak(*this, PetTalk::Monologue(), true);
}

void PetModelManager::SetTodayFirstLoginTalk() {
    i_SetStaticFineCount(kGreetingFrames);
    const std::vector<std::string> lines = PetTalk::GreetingOfTheDay();
    if (lines.size() == 1) {
        // A single greeting goes to the balloon as it is: its icon is fixed here, and markers in
        // the text are not read.
        m_Affection->SetTextAffection(lines.front(), true, Consts::eAFFECTION_ICON_TYPE::eLOVE, false);
        return;
    }
    std::vector<Affections::TextAffectionInfos> chain = MakeChain(lines, false);
    // Only the first balloon of the chain has the effect. front() needs a list that holds at least
    // one line.
    chain.front().m_UseEffect = true;
    m_Affection->SetConnectTextAffection(chain, false);
}

void PetModelManager::SetNormalLogInMessage() {
    i_SetStaticFineCount(kWelcomeFrames);
    Say({PetTalk::Welcome()});
}

void PetModelManager::SetCalenderEventText(const std::string& text) {
    AnnouncePresent(*this, text, true);
}

void PetModelManager::SetLoginLongSpanText(const std::string& text) {
    AnnouncePresent(*this, text, false);
}

void PetModelManager::SetFriendPresent() {
    AnnouncePresent(*this, kFriendThanks, false);
}

void PetModelManager::SetGaugeUpEventText(int growLevel) {
    const std::string thanks = Text(TID_MAIN_MENU_031, {{"[NUM]", kGrowthLeads}});
    // Read and cleared together, so overgrowth leaves out the growth message one time only.
    if (std::exchange(isOverGrow, false)) {
        Say({thanks});
    } else {
        Say({thanks, SetGlowMessage(growLevel)});
    }
}

bool PetModelManager::UpdateTalkPet() {
    if (!m_PetModel->isVisible()) {
        TalkTime = 0;
        return false;
    }
    // The interval starts over while the balloon is in use, so the 300 ticks run from the end of
    // one remark and not from its start.
    if (!m_Affection->NowAffectionPlanNot()) TalkTime = 0;
    if (CountTicks(TalkTime, kTalkIntervalTicks)) SetterLoopText();
    return false;
}

}  // namespace fluffin
