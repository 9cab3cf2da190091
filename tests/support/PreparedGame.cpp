/*
 * Makes a save by playing a short earlier game in a separate process: finished-tutorial progress
 * is written into the live singletons, and quitting stores it. The Driver base then starts a
 * second game on the same data folder. Prepare runs before that base is constructed, so the two
 * games are linked only by the options it returns. Once the START button shows, Enter leads from
 * the title to whichever state a test needs.
 */
#include "support/PreparedGame.h"

#include "frame/Global.h"
#include "frame/SceneManager.h"
#include "frame/TimeManager.h"
#include "frame/consts/Player.h"
#include "frame/consts/ToInt.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

// If FRIEND_TUTORIAL is a single bit, this sets that bit and each one below it: a value of 8 would
// give 15.
constexpr int kAllLessons = Global::FRIEND_TUTORIAL * 2 - 1;
constexpr int kSpecialItemNotices = 5;
constexpr int kUpdateNotices = 32;

void WaitForStartButton(Driver& driver) {
    driver.Run("until object TouchStart\nwait 2");
}

void FinishTutorial(const SavedGame& save, Global& player, PetModelManager& pet) {
    pet.SetFirstPetModel(save.breed);
    pet.SetFirstContactNum();
    pet.SetPetName("Mochi");

    player.m_TutrialFlag = Consts::eTUTORIAL_FLAG::eTUTORIAL_TUTORIAL_END;
    player.m_isNAMEINPUT_END = true;
    player.m_isTITLE_FIRST_PUSH = true;
    player.m_FirstTimeTutorialFlags = save.hasSeenLessons ? kAllLessons : Global::HOMEMENU_TUTORIAL;
    player.Coin = save.coins;
    player.Life = save.leads;
}

void TakeTodaysPresents(Global& player) {
    const TimeManager clock = TimeManager::GetInstance();
    // The clock's two readings can fall on different dates, so the presents are marked as taken
    // under both.
    for (const DateTime now : {clock.m_Time, clock.GetLagMixTime()}) {
        player.LoginBonusTimeSet(now);
        player.CarenderEventTimeSet(now);
        player.LoginDurationTimeSet(now);
        player.RecordWheelGameTime(now.Date());
    }
    player.m_LastLoginCheckTime = clock.GetLagMixTime();
    player.m_isTodayReviews = true;
    player.m_SpecialItemWindowPrintCount = kSpecialItemNotices;
    player.m_isSpecialEventItemGet = true;
    player.isTodayInfomationNoPrintArray_Two.fill(true);
    player.m_UpdateInfomationFlagList.assign(kUpdateNotices, true);
}

/// Plays an earlier life of the game, whose quitting writes the files.
Driver::Options Prepare(const SavedGame& save) {
    Driver::Options options = save.options;
    // The folder is settled here and not in the child, because the returned options must name the
    // folder that the child wrote to.
    if (options.settings.dataFolder.empty()) options.settings.dataFolder = Driver::ScratchFolder();
    Driver::InOwnProcess([&] {
        Driver driver(options);
        WaitForStartButton(driver);
        Global& player = Global::GetInstance();
        PetModelManager& pet = MainManager::GetInstance().Pet();
        FinishTutorial(save, player, pet);
        TakeTodaysPresents(player);
        if (save.adjust) save.adjust(player, pet);
    });
    options.clock = options.clock.AddSeconds(1);
    return options;
}

}  // namespace

PreparedGame::PreparedGame(const SavedGame& save) : Driver(Prepare(save)) {
    WaitForStartButton(*this);
}

void PreparedGame::Enter(eGameState state) {
    // Called from any state but the title, Enter skips this and only changes state; if that state
    // is already current, it just waits.
    if (Main().m_eGameState == eGameState::eTitle) {
        Main().i_PetHouseBreaking();
        if (Main().BedShadow) Main().BedShadow->SetVisible(false);
        Main().Hud().SetNormalPosition();
        Pet().SetDefaultPositon();
        Main().i_ChangeState(eGameState::eMainManu);
        Wait(2);
        Until([] { return SceneManager::GetInstance().IsFinishFade(); });
    }
    if (Main().m_eGameState != state) Main().i_ChangeState(state);
    Wait();
}

void PreparedGame::UntilState(eGameState state, int frames) {
    Until([&] { return Main().m_eGameState == state; }, frames, fmt::format("state {}", ToInt(state)));
}

Global& PreparedGame::Player() const {
    return Global::GetInstance();
}

}  // namespace fluffin
