/*
 * Drives the real game to its title, clears that away by hand, and checks what the pet's balloon
 * shows in English and Japanese. A remark is started through PetModelManager, and Listen then
 * polls the balloon until the talk is over. The remarks share one pet, so their order in the test
 * matters.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "frame/MainManager.h"
#include "pet/PetModelManager.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

/// The pet in its room on 1 April, with the title out of the way.
class BalloonTalkTest : public testing::TestWithParam<const char*> {
protected:
    BalloonTalkTest() {
        m_Driver.Run("until text \"START\"");
        // The manager is switched off and the title's Exit called directly, which clears the title
        // without moving on to another state.
        MainManager::GetInstance().SetEnabled(false);
        MainManager::GetInstance().StateAs<IState>(eGameState::eTitle).Exit();
        Pet().SetFirstPetModel(1);
        Pet().SetPetModelVisible(true);
    }

    static PetModelManager& Pet() { return MainManager::GetInstance().Pet(); }

    /// The lines that the balloon shows until it falls silent.
    std::vector<std::string> Listen(const std::string& shot) {
        std::vector<std::string> heard;
        m_Driver.Wait(30);
        m_Driver.TourShot(shot);
        m_Driver.Until([&] {
            const auto label = m_Driver.FindObject("Balloon/Text");
            // A line stays up for many frames, so it is noted only when it differs from the last
            // one. Two equal lines in a row would count as one.
            if (label && (heard.empty() || heard.back() != label->text)) heard.push_back(label->text);
            return !Pet().m_Affection->isNowTalkTime();
        });
        return heard;
    }

    Driver m_Driver{{.settings = {.language = GetParam()}, .clock = {2026, 4, 1, 9}}};
};

TEST_P(BalloonTalkTest, RemarksReachTheBalloonInOrder) {
    Pet().SetTodayFirstLoginTalk();
    const std::vector<std::string> greeting = Listen("talk-greeting");
    // An ASSERT, because the next check reads greeting[0].
    ASSERT_EQ(greeting.size(), 4u);
    EXPECT_EQ(greeting[0], Text(TID_PET_TALK_017, {{"[MONTH]", 4}, {"[DAY]", 1}}));

    Pet().SetGaugeUpEventText(4);
    const std::string thanks = Text(TID_MAIN_MENU_031, {{"[NUM]", 1}});
    EXPECT_EQ(Listen("talk-growth"), (std::vector{thanks, Text(TID_PETWAZA_003)}));
    Pet().isOverGrow = true;
    Pet().SetGaugeUpEventText(4);
    // One call uses the flag up.
    EXPECT_FALSE(Pet().isOverGrow);

    Pet().SetCalenderEventText(Text(TID_PET_BONUS_014));
    EXPECT_EQ(Listen("talk-present"), std::vector{Text(TID_PET_BONUS_014)});

    Pet().m_Talk.m_NowTalkType = PetTalk::Type::eTrivia;
    Pet().SetterLoopText();
    EXPECT_EQ(Listen("talk-trivia").size(), 2u) << "the English trivia come from the web host";
}

INSTANTIATE_TEST_SUITE_P(Languages, BalloonTalkTest, testing::Values("en", "ja"));

}  // namespace
}  // namespace fluffin
