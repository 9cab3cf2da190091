#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "minigames/frame/HighScoreDate.h"
#include "minigames/oddoneout/SpotTheDiff.h"
#include "platform/files/Storage.h"
#include "reliability/Ordeal.h"
#include "support/Gamer.h"
#include "support/Walker.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;

constexpr int kMostFrames = 6000;
constexpr Vec2 kFirstPlus{164, 90};

/// What the player holds at the end of each frame of a path, as its first start plays it.
struct Purse {
    int coins;
    int leads;
    bool operator==(const Purse&) const = default;
};
struct Trace {
    /// The frames witnessed.
    int first = -1;
    int frames = 0;
    std::array<Purse, kMostFrames> purses{};
};

/// Writes down the purse at each frame, or kills the game with SIGKILL at one. Made after the game's own objects,
/// it runs after them in each frame.
class Witness : public Component {
public:
    Trace* trace = nullptr;
    int64_t killAt = -1;

private:
    void OnUpdate() override {
        const int64_t frame = Scene::FrameCount();
        if (frame == killAt) raise(SIGKILL);
        const Global& player = Global::GetInstance();
        if (trace && frame < kMostFrames) {
            trace->purses.at(frame) = {player.Coin, player.TotalLife()};
            if (trace->first < 0) trace->first = static_cast<int>(frame);
            trace->frames = static_cast<int>(frame) + 1;
        }
    }
};

struct RewardPath {
    const char* name;
    SavedGame save;
    /// Plays from the title through the reward and on until it has settled.
    std::function<void(PreparedGame&)> play;
};

void WakeUp(Driver& game) {
    game.Run("tap @TouchStart\nuntil object HouseAdClose\nwait 40\ntap @HouseAdClose");
    game.Run("wait 60\ntap 0 -40\ntap 0 -40\nuntil object Skip\nwait 40\ntap @Skip");
}

/// Taps the morning's windows away until a text shows.
void TapUntil(PreparedGame& game, const std::string& text) {
    for (int tries = 0; !game.FindText(text); ++tries) {
        if (tries == 100) throw DriverError(fmt::format("no text {}", text));
        game.Run("wait 30\ntap 0 0");
    }
}

std::vector<RewardPath> Paths() {
    const DateTime monday{2026, 5, 11, 9, 0, 0};
    std::vector<RewardPath> paths;
    paths.push_back({"streak", {}, [](PreparedGame& game) {
                         WakeUp(game);
                         game.Run("until object Frame/Today 4000\nwait 10\ntap 0 0\nuntil no object Frame/Today 10");
                         game.Wait(120);
                     }});
    paths.push_back({"login bonus", {}, [](PreparedGame& game) {
                         game.Run("tap @TouchStart\nuntil object NoticeClose\nwait 40\ntap @NoticeClose");
                         game.Run("until object Cover\nwait 90\ntap @Frame/Close\nwait 10\ntap @Frame/3");
                         game.Run("tap @Frame/1\nwait 70\ntap @Frame/1\ntap @Frame/Close\nuntil no object Cover 10");
                         game.Wait(60);
                     }});
    paths.back().save.adjust = [](Global& player, auto&) {
        player.m_LoginBonusMemory.clear();
        player.isTodayInfomationNoPrintArray_Two.at(0) = false;
    };
    paths.push_back({"welcome back", {}, [](PreparedGame& game) {
                         WakeUp(game);
                         TapUntil(game, "I missed you so!");
                         game.Wait(300);
                     }});
    paths.back().save.adjust = [monday](Global& player, auto&) { player.m_LastLoginCheckTime = monday.AddDays(-30); };
    paths.push_back({"calendar present", {}, [](PreparedGame& game) {
                         WakeUp(game);
                         TapUntil(game, "Children's Day");
                         game.Run("until object PresentBonus/Box\nuntil no object PresentBonus/Box\nwait 120");
                     }});
    paths.back().save.adjust = [](Global& player, auto&) { player.m_CarenderEventMemory.clear(); };
    paths.back().save.options.clock = {2026, 5, 5, 9, 0, 0};
    paths.push_back({"purchase", {}, [](PreparedGame& game) {
                         game.Enter(eGameState::eMeal);
                         game.Run("wait 40\ntap @ShopButton\nuntil object Checkout 10");
                         game.Tap(kFirstPlus);
                         game.Run("tap @Checkout/Buy\nwait 60");
                     }});
    // The price of a play, and the bonus of a new day's best when the result shows it.
    paths.push_back({"mini game result", {}, [](PreparedGame& game) {
                         HighScoreDate().RewriteHighScore(eMiniGameIDs::eSpotTheDiff, 0);
                         game.Enter(eGameState::eStroke);
                         Gamer gamer(game);
                         gamer.Start(eMiniGameIDs::eSpotTheDiff);
                         const OddQuestion& question = gamer.Game<SpotTheDiff>().Question();
                         for (int answer = 0; answer < 3; ++answer) {
                             int odd = 0;
                             while (!question.isDiff(odd)) ++odd;
                             game.Tap(question.Position(odd));
                             game.Until([&] { return gamer.Game().CurrentStep() == 0 || !gamer.isInPlay(); }, 300,
                                        "the next question");
                         }
                         gamer.AwaitResult();
                         game.Wait(60);
                     }});
    paths.back().save.adjust = [](Global& player, auto&) {
        player.m_FirstTimeTutorialFlags &= ~Global::GAMECENTER_FREE_2;
    };
    // The coins of three mazes, booked at the goal before the result counts them up.
    paths.push_back({"walk goal", {}, [](PreparedGame& game) {
                         game.Enter(eGameState::eStart);
                         Walker walker(game);
                         walker.AwaitMaze();
                         walker.FinishWalk();
                         game.Wait(60);
                     }});
    for (RewardPath& path : paths) {
        if (path.save.options.clock == Driver::Options().clock) path.save.options.clock = monday;
    }
    return paths;
}

/// Each path is played once to the end, and then again, killed at one frame after another. Each next start must
/// find exactly the coins and leads that the player saw at the frame of the kill: a reward shown is saved.
class RewardKills : public testing::TestWithParam<RewardPath> {
protected:
    RewardKills() {
        void* shared = mmap(nullptr, sizeof(Trace), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        trace = new (shared) Trace;
    }
    ~RewardKills() override { munmap(trace, sizeof(Trace)); }

    /// A new data folder each time, which the prepared game fills.
    void Prepare() const {
        fs::remove_all(m_Folder);
        fs::create_directory(m_Folder);
    }

    /// Plays the path in a child process, which dies at `killAt` unless it is -1.
    void Play(int64_t killAt) {
        Prepare();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int status = 0;
            try {
                SavedGame save = GetParam().save;
                save.options.settings.dataFolder = m_Folder;
                PreparedGame game(save);
                Witness& witness = *Object::Create("Witness")->Add<Witness>();
                witness.trace = killAt < 0 ? trace : nullptr;
                witness.killAt = killAt;
                GetParam().play(game);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}\n", error.what());
                status = 1;
            }
            std::_Exit(status);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (killAt < 0) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the path cannot be played";
        } else {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "no kill at frame " << killAt;
        }
    }

    Purse NextStart() const {
        Trace* shared = trace;
        Driver::InOwnProcess([&] {
            Driver::Options options = GetParam().save.options;
            options.settings.dataFolder = m_Folder;
            Driver game(options);
            shared->purses.at(0) = {Global::GetInstance().Coin, Global::GetInstance().TotalLife()};
        });
        return trace->purses.at(0);
    }

    Trace* trace;

private:
    fs::path m_Folder = Driver::ScratchFolder();
};

TEST_P(RewardKills, TheNextStartFindsWhatWasShownAtTheKill) {
    ASSERT_NO_FATAL_FAILURE(Play(-1));
    const Trace played = *trace;
    std::vector<int> changes;
    for (int frame = played.first + 1; frame < played.frames; ++frame) {
        if (played.purses[frame] != played.purses[frame - 1]) changes.push_back(frame);
    }
    ASSERT_FALSE(changes.empty()) << "the path pays nothing";

    // Every frame from just before the first change to well after the last in `./check soak`, a seeded few here.
    const int first = std::max(changes.front() - 5, played.first + 1);
    const int last = std::min(changes.back() + 60, played.frames - 1);
    std::vector<int> kills;
    for (int frame = first; frame <= last; ++frame) kills.push_back(frame);
    const int sample = Setting("FLUFFIN_REWARD_KILLS", 6);
    if (sample > 0 && std::ssize(kills) > sample) {
        std::vector<int> chosen(changes.begin(), changes.end());
        RandomGenerator random(Setting("FLUFFIN_SEED", 1));
        while (std::ssize(chosen) < sample + std::ssize(changes))
            chosen.push_back(kills.at(random.Range(0, std::ssize(kills))));
        kills = chosen;
    }
    for (const int frame : kills) {
        if (HasFailure()) break;
        SCOPED_TRACE(fmt::format("{}: killed at frame {}", GetParam().name, frame));
        ASSERT_NO_FATAL_FAILURE(Play(frame));
        const Purse found = NextStart();
        // The witness kills at the point of the frame where it writes down the purse.
        EXPECT_EQ(std::pair(found.coins, found.leads),
                  std::pair(played.purses[frame].coins, played.purses[frame].leads));
    }
    fmt::print("{}: {} kills between frames {} and {}\n", GetParam().name, kills.size(), first, last);
}

INSTANTIATE_TEST_SUITE_P(, RewardKills, testing::ValuesIn(Paths()), [](const auto& info) {
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

/// The player's record holds the truth of the streak; its own file lacks what a kill, a failed write or a bad disk
/// kept from it.
struct StreakCase {
    const char* name;
    /// The day that the player's record last paid, the streak's length then, and what became of the streak's file.
    DateTime paidDay;
    int paidRun;
    std::function<void(const fs::path& file)> spoil;
    int coins;
};

class StreakKill : public testing::TestWithParam<StreakCase> {};

TEST_P(StreakKill, PaysTheDayThatThePlayersRecordGivesAndNoSecondTime) {
    SavedGame save{.coins = 1000};
    save.options.clock = {2026, 5, 11, 9, 0, 0};
    save.adjust = [](Global& player, auto&) {
        player.m_StreakPaidDay = GetParam().paidDay;
        player.m_StreakPaidRun = GetParam().paidRun;
    };
    PreparedGame game(save);
    const fs::path file = Storage::PathOf("SaveData/ConnectLogin.bin");
    if (GetParam().spoil) GetParam().spoil(file);
    WakeUp(game);
    game.Run(
        fmt::format("until object Frame/Today 4000\nexpect coins {}\nwait 10\ntap 0 0\nuntil no object "
                    "Frame/Today 10\nwait 60\nexpect coins {}",
                    GetParam().coins, GetParam().coins));
}

TEST(StreakSave, AStreakWhosePaymentTheDiskRefusedIsOfferedAgain) {
    SavedGame save{.coins = 1000};
    save.options.clock = {2026, 5, 11, 9, 0, 0};
    save.options.settings.dataFolder = Driver::ScratchFolder();
    save.adjust = [](Global& player, auto&) {
        player.m_StreakPaidDay = DateTime(2026, 5, 10);
        player.m_StreakPaidRun = 3;
    };
    // A folder where the player's record puts its new bytes: that file alone cannot be saved, up to the quit.
    const fs::path blocked = save.options.settings.dataFolder / "SaveData/Global.bin.new";
    Driver::InOwnProcess([&] {
        PreparedGame game(save);
        fs::create_directory(blocked);
        WakeUp(game);
        game.Run("until object Frame/Today 4000\nexpect coins 1040");
    });
    fs::remove(blocked);
    Driver::Options options = save.options;
    options.clock = options.clock.AddMinutes(5);
    Driver game(options);
    game.Run("until object TouchStart\nwait 2");
    WakeUp(game);
    game.Run("until object Frame/Today 4000\nexpect coins 1040");
}

INSTANTIATE_TEST_SUITE_P(
    , StreakKill,
    testing::Values(
        // A kill after the player's record took the coins and their day, before the streak's own file took the day.
        StreakCase{"a kill between its two files", {2026, 5, 11}, 1, {}, 1000},
        // Three days paid, none of them in its file: the fourth day pays 40.
        StreakCase{"its file never saved", {2026, 5, 10}, 3, {}, 1040},
        StreakCase{"its file no plain file",
                   {2026, 5, 10},
                   3,
                   [](const fs::path& file) {
                       fs::create_directory(file);
                       fs::create_directory(file.string() + ".last");
                   },
                   1040},
        StreakCase{"its file unreadable",
                   {2026, 5, 10},
                   3,
                   [](const fs::path& file) {
                       std::ofstream(file) << "";
                       fs::permissions(file, fs::perms::none);
                       // Without its capabilities even root obeys the permissions.
                       __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
                       __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
                       syscall(SYS_capset, &header, none);
                   },
                   1040}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

}  // namespace
}  // namespace fluffin
