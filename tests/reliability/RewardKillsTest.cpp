#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "frame/Global.h"
#include "frame/save/Save.h"
#include "hud/prizes/MagicStarBox.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/oddoneout/SpotTheDiff.h"
#include "pet/PetModelManager.h"
#include "platform/core/Application.h"
#include "platform/files/Storage.h"
#include "platform/net/Backend.h"
#include "reliability/Holdings.h"
#include "reliability/Ordeal.h"
#include "shops/prizes/ConnectLoginRecord.h"
#include "support/Gamer.h"
#include "support/SharedWithChildren.h"
#include "support/Walker.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;

constexpr int kMostFrames = 6000;
constexpr unsigned kMostSeconds = 300;
constexpr Vec2 kFirstPlus{164, 90};
const DateTime kMonday{2026, 5, 11, 9, 0, 0};

/// What the player holds at the end of each frame of a path, as its first start plays it.
struct Trace {
    /// The frames witnessed.
    int first = -1;
    int frames = 0;
    /// The first and the last frame at whose end the reward showed.
    int shown = -1;
    int shownUntil = -1;
    std::array<Holdings, kMostFrames> holdings{};
};

enum class Ending { eKill, eQuit };

/// Writes down what the player holds at the end of each frame, or ends the game at one: with SIGKILL there, or as a
/// player who closes the window.
class Witness : public Component {
public:
    Trace* trace = nullptr;
    const Driver* game = nullptr;
    std::function<bool(const Driver&)> isShown;
    int64_t endAt = -1;
    Ending ending = Ending::eKill;

private:
    // Late, so that every object of the frame has had its turn.
    void OnLateUpdate() override {
        const int64_t frame = Scene::FrameCount();
        if (frame == endAt && ending == Ending::eKill) raise(SIGKILL);
        if (frame == endAt) Application::Quit();
        if (trace && frame < kMostFrames) {
            trace->holdings.at(frame) = Holdings::Of(Global::GetInstance());
            if (trace->first < 0) trace->first = static_cast<int>(frame);
            trace->frames = static_cast<int>(frame) + 1;
            if (isShown && isShown(*game)) {
                if (trace->shown < 0) trace->shown = static_cast<int>(frame);
                trace->shownUntil = static_cast<int>(frame);
            }
        }
    }
};

struct RewardPath {
    const char* name;
    SavedGame save;
    /// Plays from the title through the reward and on until it has settled.
    std::function<void(PreparedGame&)> play;
    /// True while the reward's amount or picture shows; none where the path pays as it is touched.
    std::function<bool(const Driver&)> isShown;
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

/// The days of the streak so far, in its own file.
void SetStreak(const std::vector<DateTime>& days) {
    ConnectLoginRecord streak;
    for (const DateTime day : days) streak.Add(day);
    Save::GetInstance().WriteConnectLogin(streak);
}

auto Showing(std::string name) {
    return [name](const Driver& game) { return game.FindObject(name).has_value(); };
}

auto Saying(std::string text) {
    return [text](const Driver& game) { return game.FindText(text).has_value(); };
}

std::vector<RewardPath> Paths() {
    std::vector<RewardPath> paths;
    paths.push_back({"streak",
                     {},
                     [](PreparedGame& game) {
                         WakeUp(game);
                         game.Run("until object Frame/Today 4000\nwait 10\ntap 0 0\nuntil no object Frame/Today 10");
                         game.Wait(120);
                     },
                     Showing("Frame/Today")});
    // The sixth day spins the roulette, whose prize is paid with the day.
    paths.push_back({"streak roulette",
                     {},
                     [](PreparedGame& game) {
                         WakeUp(game);
                         game.Run("until object Frame/Today 4000\nwait 10\ntap 0 0\nuntil object Wheel 60");
                         game.Run("until no object Wheel 3000\nwait 200");
                     },
                     [](const Driver& game) { return game.FindObject("Frame/Today") || game.FindObject("Wheel"); }});
    paths.back().save.adjust = [](Global&, auto&) {
        SetStreak({kMonday, kMonday.AddDays(1), kMonday.AddDays(2), kMonday.AddDays(3), kMonday.AddDays(4)});
    };
    paths.back().save.options.clock = kMonday.AddDays(5);
    // A Tuesday has the morning roulette; today has counted for the streak already.
    paths.push_back({"roulette",
                     {},
                     [](PreparedGame& game) {
                         WakeUp(game);
                         game.Run("until object Wheel 4000\nuntil no object Wheel 3000\nwait 200");
                     },
                     Showing("Wheel")});
    paths.back().save.adjust = [](Global& player, auto&) {
        player.m_CampainWheelGameRecordTime.clear();
        SetStreak({kMonday.AddDays(1)});
    };
    paths.back().save.options.clock = kMonday.AddDays(1);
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
    paths.push_back({"welcome back",
                     {},
                     [](PreparedGame& game) {
                         WakeUp(game);
                         TapUntil(game, "I missed you so!");
                         game.Wait(300);
                     },
                     Saying("I missed you so!")});
    paths.back().save.adjust = [](Global& player, auto&) { player.m_LastLoginCheckTime = kMonday.AddDays(-30); };
    paths.push_back({"calendar present",
                     {},
                     [](PreparedGame& game) {
                         WakeUp(game);
                         TapUntil(game, "Children's Day");
                         game.Run("until object PresentBonus/Box\nuntil no object PresentBonus/Box\nwait 120");
                     },
                     Showing("PresentBonus/Box")});
    paths.back().save.adjust = [](Global& player, auto&) { player.m_CarenderEventMemory.clear(); };
    paths.back().save.options.clock = {2026, 5, 5, 9, 0, 0};
    // The lesson's stroke, whose lead flies to the status bar.
    paths.push_back({"stroke",
                     {.leads = 3, .hasSeenLessons = false},
                     [](PreparedGame& game) {
                         game.Enter();
                         game.Run("until object CirclingHand\nwait 60");
                         game.Run(
                             "drag 240 0 -80 40 -120 -40 -120 40 -120 -40 -120 40 -120 -40 -120 40 -120 -40 -120 "
                             "40 -120 -40 -120 40 -120 -40 -120 40 -120\nwait 240");
                     },
                     [](const Driver& game) { return bool(game.Find<MagicStarBox>()); }});
    // A friend found on the server, and the presents that come with the news.
    paths.push_back({"friend",
                     {},
                     [](PreparedGame& game) {
                         game.Enter();
                         Backend::SignUp({.name = "2468024680", .password = "friend", .isPublic = true}, {});
                         game.Run("wait 600\ntap @Panel/Friends\nwait 5\ntap @IdField");
                         game.Type("2468024680");
                         game.Run("key enter\ntap @FriendButton\nuntil text \"A new friend\" 600\nwait 60");
                         game.Run("tap @FriendButton\nwait 400");
                     },
                     Saying("A new friend")});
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
    // The coins and items of three mazes, booked at the goal before the result counts them up.
    paths.push_back({"walk goal", {}, [](PreparedGame& game) {
                         game.Enter(eGameState::eStart);
                         Walker walker(game);
                         walker.AwaitMaze();
                         walker.FinishWalk();
                         game.Wait(60);
                     }});
    // The adoption: the pet, its name and its price are the player's from the name's OK, as the purse counts down.
    paths.push_back({"adoption",
                     {},
                     [](PreparedGame& game) {
                         game.Run("tap @TouchStart\nuntil object Kind/Dog\nwait 40\ntap @Kind/Dog\nwait 30");
                         game.Run("drag 20 -30 0 30 0\nwait 30\ntap 0 -120\nwait 10\ntap @Check/Yes\nwait 15");
                         game.Type("Rex");
                         game.Run("wait 2\nkey enter\nwait 2\ntap @Naming/Yes\nuntil state eMainManu\nwait 60");
                     },
                     [](const Driver& game) {
                         const std::vector<Driver::Seen> seen = game.Visible();
                         return std::ranges::any_of(seen, [](const Driver::Seen& one) { return one.text == "600"; });
                     }});
    paths.back().save.adjust = [](Global& player, PetModelManager& pet) {
        player.m_TutrialFlag = Consts::eTUTORIAL_FLAG::eTUTORIAL_START;
        pet.SetPetName("");
    };
    for (RewardPath& path : paths) {
        if (path.save.options.clock == Driver::Options().clock) path.save.options.clock = kMonday;
    }
    return paths;
}

/// Each path is played once to the end, and then again, killed or quit at one frame after another. What the path
/// ends with must be held from the frame at which the reward shows, and each next start must find exactly what the
/// player held at the frame of the kill or the quit: a reward shown is saved.
class RewardKills : public testing::TestWithParam<RewardPath> {
protected:
    /// A new data folder each time, which the prepared game fills.
    void Prepare() const {
        fs::remove_all(m_Folder);
        fs::create_directory(m_Folder);
    }

    /// Plays the path in a child process, which ends at `endAt` unless it is -1.
    void Play(int64_t endAt, Ending ending = Ending::eKill) {
        Prepare();
        trace->first = trace->shown = trace->shownUntil = -1;
        trace->frames = 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A path that goes on playing a game that has quit must fail, not hang.
            alarm(kMostSeconds);
            int status = 0;
            std::optional<PreparedGame> game;
            try {
                SavedGame save = GetParam().save;
                save.options.settings.dataFolder = m_Folder;
                game.emplace(save);
                Witness& witness = *Object::Create("Witness")->Add<Witness>();
                witness.trace = endAt < 0 ? trace : nullptr;
                witness.game = &*game;
                witness.isShown = GetParam().isShown;
                witness.endAt = endAt;
                witness.ending = ending;
                GetParam().play(*game);
            } catch (const std::exception& error) {
                // After a quit the rest of the path finds no game to play.
                if (endAt < 0 || !game || !game->hasQuit()) {
                    fmt::print(stderr, "{}\n", error.what());
                    status = 1;
                }
            }
            if (endAt >= 0 && ending == Ending::eQuit && !(game && game->hasQuit())) status = 2;
            std::_Exit(status);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (endAt < 0) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the path cannot be played";
        } else if (ending == Ending::eKill) {
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "no kill at frame " << endAt;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no quit at frame " << endAt;
        }
    }

    Holdings NextStart() const {
        Trace* shared = trace;
        Driver::InOwnProcess([&] {
            Driver::Options options = GetParam().save.options;
            options.settings.dataFolder = m_Folder;
            Driver game(options);
            shared->holdings.at(0) = Holdings::Of(Global::GetInstance());
        });
        return trace->holdings.at(0);
    }

    SharedWithChildren<Trace> m_Trace;
    Trace* trace = m_Trace.get();

private:
    fs::path m_Folder = Driver::ScratchFolder();
};

TEST_P(RewardKills, TheNextStartFindsWhatWasShownAtTheKillOrQuit) {
    ASSERT_NO_FATAL_FAILURE(Play(-1));
    const auto played = std::make_unique<Trace>(*trace);
    std::vector<int> changes;
    for (int frame = played->first + 1; frame < played->frames; ++frame) {
        if (played->holdings[frame] != played->holdings[frame - 1]) changes.push_back(frame);
    }
    ASSERT_FALSE(changes.empty()) << "the path pays nothing";
    const Holdings& ended = played->holdings[played->frames - 1];
    if (GetParam().isShown) {
        ASSERT_GE(played->shown, 0) << "the reward never showed";
        EXPECT_EQ(played->holdings[played->shown], ended) << "shown at frame " << played->shown << " but not yet paid";
        // The window runs on while the reward shows: the star flies, the wheel turns.
        changes.push_back(played->shown);
        changes.push_back(played->shownUntil);
    }

    // Every frame from just before the first change to well after the last in `./check soak`, a seeded few here.
    const int first = std::max(std::ranges::min(changes) - 5, played->first + 1);
    const int last = std::min(std::ranges::max(changes) + 60, played->frames - 1);
    std::vector<int> frames;
    for (int frame = first; frame <= last; ++frame) frames.push_back(frame);
    const int sample = Setting("FLUFFIN_REWARD_KILLS", 3);
    if (sample > 0 && std::ssize(frames) > sample) {
        std::vector<int> chosen(changes.begin(), changes.end());
        RandomGenerator random(Setting("FLUFFIN_SEED", 1));
        while (std::ssize(chosen) < sample + std::ssize(changes))
            chosen.push_back(frames.at(random.Range(0, std::ssize(frames))));
        frames = chosen;
    }
    for (const Ending ending : {Ending::eKill, Ending::eQuit}) {
        const char* how = ending == Ending::eKill ? "killed" : "quit";
        for (const int frame : frames) {
            if (HasFailure()) break;
            SCOPED_TRACE(fmt::format("{}: {} at frame {}", GetParam().name, how, frame));
            ASSERT_NO_FATAL_FAILURE(Play(frame, ending));
            EXPECT_EQ(NextStart(), played->holdings[frame]);
        }
    }
    fmt::print("{}: {} kills and as many quits between frames {} and {}\n", GetParam().name, frames.size(), first,
               last);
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
    save.options.clock = kMonday;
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
