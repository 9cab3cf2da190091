/*
 * Implements the steps that the game tests share: entering the game centre, starting, pausing,
 * playing, reading the result, retrying and leaving. PlayThroughAny runs them in a fixed order
 * around the test's own play function and compares coins and sprites before and after. Waiting is
 * done in frames through the driver, with a limit on each wait for a condition.
 */
#include "minigames/MiniGameFixture.h"

#include "frame/Global.h"
#include "frame/data/games/ItemMiniGame.h"
#include "online/ads/AdsManager.h"
#include "platform/core/Resources.h"
#include "platform/core/Strings.h"
#include "platform/files/File.h"

namespace fluffin {
namespace {

constexpr int kResultRunning = 101;
/// Long enough for a coin shower and for effects to end.
constexpr int kSettleFrames = 600;

/// Everything is found by name, so the tests also run, and take their screenshots, with FLUFFIN_LANG=ja.
SavedGame SaveWith(int coins) {
    SavedGame save;
    save.coins = coins;
    if (const char* language = std::getenv("FLUFFIN_LANG")) save.options.settings.language = language;
    return save;
}

int NumberAt(const Driver& driver, const std::string& path) {
    // A missing object or a text without a number throws, which fails the test instead of passing
    // as zero.
    return std::stoi(driver.FindObject(path).value().text);
}

/// Counts the sprites of the scene by name, hidden ones included.
std::map<std::string, int> SpriteCensus(const Driver& driver) {
    std::map<std::string, int> census;
    for (const Ref<Sprite>& sprite : driver.All<Sprite>()) ++census[sprite->Owner().Name()];
    return census;
}

}  // namespace

// The base is initialised before the member driver, so Gamer's constructor may keep the reference
// but must not use the driver yet.
MiniGameFixture::MiniGameFixture() : Gamer(driver), driver(SaveWith(kCoins)) {
    AdsManager::m_isCheatStaticAdsCancel = true;
    // These tests bring their own changes of day, and with them the first offer of free time.
    driver.Player().m_FirstTimeTutorialFlags &= ~Global::GAMECENTER_FREE_2;
    driver.Enter(eGameState::eStroke);
}

// Gives the live counter itself, so callers copy it into an int before a step whose cost or gain
// they want to measure.
int& MiniGameFixture::Coins() {
    return Global::GetInstance().Coin;
}

int MiniGameFixture::PlayThroughAny(eMiniGameIDs id, const std::function<void()>& play) {
    const std::string name(MiniGameEntryOf(id).className);
    const int price = MiniGameInfoOf(id).m_ValuePrice;
    // Taken before the start, so that sprites left behind by the game show up as a difference
    // after leaving.
    const std::map<std::string, int> census = SpriteCensus(driver);
    const int coinsAtStart = Coins();

    Start(id);
    EXPECT_EQ(Coins(), coinsAtStart - price);
    PauseAndResume();
    play();
    AwaitFinishTelop();
    driver.TourShot(name + "-finish");
    const int score = AwaitResultAndCheckBonus(id);
    driver.TourShot(name + "-result");

    const int coinsAtRetry = Coins();
    // The second play gets no touches and ends by the clock. It shows that a retry costs the price
    // again and reaches a result too.
    Retry();
    EXPECT_EQ(Coins(), coinsAtRetry - price);
    AwaitResultAndCheckBonus(id);

    const int coinsAtEnd = Coins();
    LeaveBy("Return");
    // Effects still on screen would count as leftovers in the census, so they get time to end
    // first.
    driver.Wait(kSettleFrames);
    EXPECT_EQ(Coins(), coinsAtEnd);
    EXPECT_EQ(SpriteCensus(driver), census);
    return score;
}

/// Coins are paid, once, exactly when the result shows a bonus line.
int MiniGameFixture::AwaitResultAndCheckBonus(eMiniGameIDs id) {
    // Read before the result appears, so a payment made while waiting for it is included.
    const int coins = Coins();
    const int score = AwaitResult();
    const std::optional<Driver::Seen> bonus = driver.FindObject("BonusAmount");
    // Leaves time for a late or second payment, which would then break the sum below.
    driver.Wait(30);
    // The amount starts after the first two characters of the text.
    EXPECT_EQ(Coins() - coins, bonus ? std::stoi(bonus->text.substr(2)) : 0);
    // An earlier play may have set a higher best, so the score is only a lower bound.
    EXPECT_GE(NumberAt(driver, "DaysBest/Number"), score);
    EXPECT_GE(Global::GetInstance().GetMinigameRankingScore(id), score);
    return score;
}

void MiniGameFixture::Pause() {
    // Taps go on because the button may not be taken at first. If 500 taps do not help, the wait
    // below reports it.
    for (int taps = 0; taps < 500 && isInPlay(); ++taps) driver.TapObject("Pause");
    driver.Until([&] { return Game().isStopGame(); }, 60, "the pause window");
}

void MiniGameFixture::PauseAndResume() {
    Pause();
    const float time = Game().TimeLeft();
    driver.Wait(30);
    EXPECT_EQ(Game().TimeLeft(), time);
    driver.TapObject("PauseWindow/Resume");
    driver.Until([&] { return isInPlay(); }, 60, "play to go on");
}

void MiniGameFixture::AwaitStep(int step) {
    const MiniGameBase& game = Game();
    // The second condition ends the wait when the clock stops the play meanwhile. A return
    // therefore does not prove that the game is in the asked step.
    driver.Until([&] { return game.CurrentStep() == step || game.CurrentStep() >= kFirstSharedStep; },
                 Driver::kPatience, "a step");
}

void MiniGameFixture::TapAndWait(Vec2 position) {
    driver.Tap(position);
    AwaitStep(0);
}

void MiniGameFixture::ReplaceResource(const std::string& path, const std::string& text) {
    const std::filesystem::path root = Driver::ScratchFolder();
    std::filesystem::create_directories((root / path).parent_path());
    File::WriteSynced(root / path, text, File::IfExists::eReplace);
    Resources::AddRoot(root);
}

void MiniGameFixture::SwitchOn(const std::string& path, const std::string& field) {
    // This is a plain text replacement: each match in the file is changed, and a file without a
    // match is written as it was.
    ReplaceResource(path, Strings::ReplaceAll(Resources::Read(path).value(), field + ": false", field + ": true"));
}

void MiniGameFixture::AwaitFinishTelop() {
    const MiniGameBase& game = Game();
    driver.Until([&] { return game.CurrentStep() >= kResultRunning; }, kLongestPlayFrames, "the end of the play");
    driver.Wait(20);
}

}  // namespace fluffin
