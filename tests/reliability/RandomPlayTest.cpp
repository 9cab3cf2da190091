#include <malloc.h>

#include "drive/GameProbe.h"
#include "drive/Monkey.h"
#include "frame/Global.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "minigames/frame/MiniGameCatalog.h"
#include "pet/PetModelManager.h"
#include "reliability/Ordeal.h"

/// There only under AddressSanitizer, whose heap the C library does not know.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace fluffin {
namespace {

constexpr int kGameCount = ToInt(eMiniGameIDs::eSnakeGame) + 1;
/// Random touches that don't leave a screen in this time never will.
constexpr int kLongestStayFrames = 300'000;
constexpr int kFramesBetweenClockJumps = 10'000;
constexpr int kLongestJumpSeconds = 30 * 3600;
constexpr int kFramesBetweenPictures = 150;
constexpr size_t kFewestVisitsToJudge = 6;
constexpr int kMostObjectsGained = 50;
constexpr int kMostMegabytesGained = 40;

struct Start {
    std::string name;
    eGameState state = eGameState::eMainManu;
    /// None for a new player.
    std::optional<SavedGame> save = SavedGame{.coins = 20'000, .leads = 30};
    std::optional<eMiniGameIDs> game;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

void Neglect(Global&, PetModelManager& pet) {
    pet.fHangryPoint = pet.fHappyPoint = pet.fPurityPoint = pet.fHealthPoint = 5;
}

/// Every present, notice and question of the morning is due.
void StayAway(Global& player, PetModelManager& pet) {
    const DateTime longAgo = Clock::Now().AddDays(-42);
    player.m_PlayStartDate = player.m_LastLogInTime = player.m_LastLoginCheckTime = pet.FirstMeetTime = longAgo;
    player.m_LoginBonusMemory = player.m_CarenderEventMemory = player.m_MonthbyMonthLoginMemory = "";
    player.m_CampainWheelGameRecordTime.clear();
    player.m_UpdateInfomationFlagList.clear();
    player.m_SpecialItemWindowPrintCount = 0;
    player.m_isTodayReviews = player.m_isSpecialEventItemGet = false;
    pet.Glow = 1;
}

void Spoil(Global& player, PetModelManager& pet) {
    pet.DEBUG_ADDDDD();
    pet.Glow = PetProfile::kLastStage;
    pet.m_PutinPetInfo.assign(3, {pet, "Tama"});
    player.SetStepItemNum(9);
    player.m_PetFreeTicket = 1;
    for (auto* stock : {&player.FoodItems, &player.DrugItems, &player.ToysItems, &player.BathItems}) {
        std::ranges::fill(*stock, 9);
    }
}

std::vector<Start> Starts() {
    using enum eGameState;
    const SavedGame spoilt{.coins = 90'000, .leads = 30, .adjust = Spoil};
    std::vector<Start> starts = {
        {"NewPlayer", eTitle, std::nullopt},
        {"Lessons", eTitle, SavedGame{.hasSeenLessons = false}},
        {"Penniless", eMainManu, SavedGame{.coins = 0, .leads = 0}},
        {"Ill", eTitle, SavedGame{.adjust = Neglect}},
        {"Morning", eTitle, SavedGame{.adjust = StayAway}},
        {"Spoilt", eTitle, spoilt},
        {"Home"},
        {"Meal", eMeal, spoilt},
        {"Cure", eCure, spoilt},
        {"Toys", eMiniGame, spoilt},
        {"Shower", eShower, spoilt},
        {"PetShop", ePetShopZwei, spoilt},
        {"Layout", eLayoutChange},
        {"Walk", eStart},
        {"GameCentre", eStroke},
    };
    for (int number = 0; number < kGameCount; ++number) {
        const auto id = static_cast<eMiniGameIDs>(number);
        starts.push_back({.name = std::string(MiniGameEntryOf(id).className), .state = eStroke, .game = id});
    }
    return starts;
}

/// The state, and the mini game or the window over it.
std::string Place() {
    const MainManager& main = MainManager::GetInstance();
    const GameProbe probe = GameProbe::Take().value();
    if (main.m_eGameModeState != eMODE_STATE::eMAINGAME_MODE) return probe.mode;
    if (main.m_eGameState != eGameState::eMiniGameCtrl) return probe.state;
    return std::string(MiniGameEntryOf(main.m_PlayMiniGameID).className);
}

int HeapMegabytes() {
    const auto sanitized = __sanitizer_get_current_allocated_bytes;
    return static_cast<int>((sanitized ? sanitized() : mallinfo2().uordblks + mallinfo2().hblkhd) >> 20);
}

/// What was gained from each third of a run to the next. Taking a third's lowest reading leaves out what comes and goes
/// with windows, and taking the smaller gain what is loaded once.
int SteadyGain(std::span<const int> readings) {
    const size_t third = readings.size() / 3;
    const auto lowest = [&](size_t part) { return std::ranges::min(readings.subspan(part * third, third)); };
    return std::min(lowest(1) - lowest(0), lowest(2) - lowest(1));
}

class RandomPlay : public testing::TestWithParam<Start> {
protected:
    RandomPlay() : m_Random(Setting("FLUFFIN_SEED", 1) + std::hash<std::string>()(GetParam().name)) {}

    /// The seed also chooses the language, the breed and the day of the year.
    void Begin(const Start& start) {
        Driver::Options options{.settings = {.language = m_Random.Next(2) ? "en" : "ja"}, .seed = m_Random.Bits()};
        options.clock = options.clock.AddHours(m_Random.Next(365 * 24));
        if (!start.save) {
            m_Game = std::make_shared<Driver>(options);
            return;
        }
        SavedGame save = *start.save;
        save.options = options;
        save.breed = m_Random.Next(Consts::kBreedCount);
        const auto game = std::make_shared<PreparedGame>(save);
        m_Game = game;
        if (start.state != eGameState::eTitle) game->Enter(start.state);
        if (start.game) m_Game->Wait(60);
    }

    /// Tries the depths of the starting screen until it is left by accident. A mini game is then opened again.
    void Stay(int endFrame) {
        const std::optional<eMiniGameIDs> game = GetParam().game;
        MainManager& main = MainManager::GetInstance();
        const eGameState start = game ? eGameState::eMiniGameCtrl : main.m_eGameState;
        while (Scene::FrameCount() < endFrame) {
            if (game && Place() == "eStroke") {
                main.m_PlayMiniGameID = *game;
                main.i_ChangeState(start);
            }
            if (main.m_eGameState != start) return;
            Act(main.m_eGameModeState == eMODE_STATE::eMAINGAME_MODE ? Roaming::eStay : Roaming::eWander);
        }
    }

    /// Goes on until the screen where the time ran out has been left too, and until home has been seen often enough
    /// to judge growth.
    void Wander(int endFrame) {
        while (Scene::FrameCount() < endFrame || m_ObjectsAtHome.size() < kFewestVisitsToJudge) {
            if (Scene::FrameCount() > endFrame + kLongestStayFrames) throw DriverError("home is never reached");
            LeaveScreen();
            if (Place() != "eMainManu") continue;
            m_ObjectsAtHome.push_back(static_cast<int>(Scene::ObjectCount()));
            m_MegabytesAtHome.push_back(HeapMegabytes());
        }
    }

    /// Kept apart, because the renderer's memory comes and goes by more than a leak would add.
    void PlayAndDraw(int frames) {
        for (int left = frames / kFramesBetweenPictures; left > 0; --left) {
            PlayAtRandom(*m_Game, kFramesBetweenPictures);
            Screen::CapturePng();
        }
    }

    void ExpectNoGrowth() const {
        ASSERT_GE(m_ObjectsAtHome.size(), kFewestVisitsToJudge);
        const int objects = SteadyGain(m_ObjectsAtHome);
        const int megabytes = SteadyGain(m_MegabytesAtHome);
        fmt::print("gained {} objects and {} MB\n", objects, megabytes);
        EXPECT_LE(objects, kMostObjectsGained) << testing::PrintToString(m_ObjectsAtHome);
        EXPECT_LE(megabytes, kMostMegabytesGained) << testing::PrintToString(m_MegabytesAtHome);
    }

    std::shared_ptr<Driver> m_Game;
    std::map<std::string, int64_t> m_FramesByPlace;

private:
    /// A window over the screen is no way out of it. Each lesson of the tutorial counts as a screen.
    void LeaveScreen() {
        const auto screen = [] {
            return std::pair(MainManager::GetInstance().m_eGameState, Global::GetInstance().m_TutrialFlag);
        };
        const auto first = screen();
        for (const int64_t end = Scene::FrameCount() + kLongestStayFrames; screen() == first; Act(Roaming::eWander)) {
            if (Scene::FrameCount() > end) throw DriverError("the screen cannot be left");
        }
    }

    void Act(Roaming roaming) {
        int64_t& framesHere = m_FramesByPlace[Place()];
        const int64_t before = Scene::FrameCount();
        PlayAtRandom(*m_Game, 1, roaming);
        if (m_Game->hasQuit()) throw DriverError("the game quit");
        framesHere += Scene::FrameCount() - before;
        if (Scene::FrameCount() / kFramesBetweenClockJumps > before / kFramesBetweenClockJumps) {
            m_Game->Run(fmt::format("pause\nclock +{}\nresume", m_Random.Next(kLongestJumpSeconds)));
        }
    }

    RandomGenerator m_Random;
    std::vector<int> m_ObjectsAtHome;
    std::vector<int> m_MegabytesAtHome;
};

TEST_P(RandomPlay, FindsNoFaultNoTrapAndNoGrowth) {
    Begin(GetParam());
    const int frames = Setting("FLUFFIN_FRAMES", 1000);
    try {
        Stay(frames / 2);
        Wander(frames);
        PlayAndDraw(frames / 10);
    } catch (const DriverError& error) {
        const std::string shot =
            fmt::format("{}fluffin-{}-{}.png", testing::TempDir(), GetParam().name, Setting("FLUFFIN_SEED", 1));
        m_Game->Shot(shot);
        FAIL() << fmt::format("{}, frame {}: {}\nThe screen is in {}", Place(), Scene::FrameCount(), error.what(),
                              shot);
    }
    ExpectNoGrowth();
    for (const auto& [place, count] : m_FramesByPlace) fmt::print("played {} {}\n", place, count);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(Starts()), testing::PrintToStringParamName());

}  // namespace
}  // namespace fluffin
