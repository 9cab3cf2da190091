#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>

#include "frame/consts/Pets.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/oddoneout/SpotTheDiff.h"
#include "platform/files/File.h"
#include "reliability/Holdings.h"
#include "reliability/Ordeal.h"
#include "support/Gamer.h"
#include "support/SharedWithChildren.h"
#include "support/Walker.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using File::Faults::Call;

constexpr int kMostCalls = 20'000;
constexpr unsigned kMostSeconds = 300;
constexpr Vec2 kFirstPlus{164, 90};
const DateTime kFirstMorning{2026, 5, 4, 9, 0, 0};
/// The errnos of a single fault; 0 kills the game at the call instead.
constexpr std::array kErrors = {EIO, ENOSPC, EINTR, EACCES, 0};

std::string NameOfError(int error) {
    return error == 0 ? "kill" : strerrorname_np(error);
}

/// One life of the scripted day: a start of the game, the play, and its quit.
struct Life {
    const char* name;
    DateTime clock;
    std::function<void(Driver&)> play;
};

void Include(Driver& game, std::initializer_list<const char*> parts) {
    for (const char* part : parts) game.Run(fmt::format("include parts/{}.play", part));
}

/// From the home screen straight to another.
void Enter(eGameState state) {
    MainManager::GetInstance().i_ChangeState(state);
}

/// The news and then the login box, when the morning gives it.
void ReadNewsAndLoginBox(Driver& game) {
    Include(game, {"read-news"});
    game.Until([&] { return game.FindObject("LoginBonus/Frame") || game.FindObject("HouseAdClose"); });
    if (!game.FindObject("LoginBonus/Frame")) return;
    game.Run("wait 20\ntap @Frame/0\nwait 120\ntap @Frame/Close");
}

void PlayAMiniGame(Driver& game) {
    HighScoreDate().RewriteHighScore(eMiniGameIDs::eSpotTheDiff, 0);
    Enter(eGameState::eStroke);
    game.Wait(30);
    Gamer gamer(game);
    // A day's pass for every game, for a lead.
    game.Run("until text \"1 leash\"\nwait 20\ntap \"1 leash\"\nwait 90");
    // A pet that has been fed, washed and given its medicine is fit to play.
    PetModelManager& pet = MainManager::GetInstance().Pet();
    for (float* gauge : {&pet.fLovePower, &pet.fHappyPoint, &pet.fHangryPoint, &pet.fPurityPoint, &pet.fHealthPoint,
                         &pet.fPhysicalPoint}) {
        *gauge = PetRecord::kFullGauge;
    }
    pet.m_PetBadStatus = Consts::eBadStatus::eNONE;
    gamer.Start(eMiniGameIDs::eSpotTheDiff);
    const OddQuestion& question = gamer.Game<SpotTheDiff>().Question();
    for (int answer = 0; answer < 3; ++answer) {
        int odd = 0;
        while (!question.isDiff(odd)) ++odd;
        game.Tap(question.Position(odd));
        game.Until([&] { return gamer.Game().CurrentStep() == 0 || !gamer.isInPlay(); }, 300, "the next question");
    }
    gamer.AwaitResult();
    game.Wait(60);
}

/// A first run that quits in the guided walk's maze, the start after it, and the next morning.
std::vector<Life> Day() {
    return {
        {"first run", kFirstMorning,
         [](Driver& game) {
             Include(game, {"choose-dog", "name-dog", "notices", "tutorial-stroke"});
             game.Wait(30);
         }},
        {"lessons again", kFirstMorning.AddMinutes(10),
         [](Driver& game) {
             ReadNewsAndLoginBox(game);
             Include(game, {"wake-up", "tutorial-stroke-again", "tutorial-walk", "tutorial-meal", "tutorial-arcade"});
         }},
        {"next morning", kFirstMorning.AddDays(1),
         [](Driver& game) {
             ReadNewsAndLoginBox(game);
             Include(game, {"wake-up"});
             game.Run("until text \"10 GOLD present\"\nwait 20\ntap 0 0\nuntil object WheelManager/Emblem");
             game.Run("until no object WheelManager/Emblem\nuntil object PresentBonus/Box\n");
             game.Run("until no object PresentBonus/Box\nwait 300");
             Enter(eGameState::eMeal);
             game.Run("wait 40\ntap @ShopButton\nuntil object Checkout 10");
             game.Tap(kFirstPlus);
             game.Run("tap @Checkout/Buy\nwait 60\ntap @HomeTab\nuntil state eMainManu\nwait 30");
             Enter(eGameState::eStart);
             Walker walker(game);
             walker.AwaitMaze();
             walker.FinishWalk();
             game.Wait(60);
             Enter(eGameState::eMainManu);
             game.Wait(60);
             PlayAMiniGame(game);
         }},
    };
}

/// What a life leaves for the parent: kept in memory that the child shares.
struct Record {
    /// At the end of the last frame that ran: what the player last saw.
    Holdings shown;
    /// What a clean start finds.
    Holdings found;
    bool hasShown = false;
    bool isPlayedThrough = false;
    int calls = 0;
    /// For each call of the play without a fault, what the end of its frame showed: a kill may come after a payment
    /// of its frame was saved, and before the frame showed it.
    std::array<Holdings, kMostCalls> endOfFrame{};
    std::array<Call, kMostCalls> counted{};
    std::array<std::array<char, 48>, kMostCalls> paths{};
};

/// Writes what the player holds at the end of each frame.
class Witness : public Component {
public:
    Record* record = nullptr;

private:
    void OnLateUpdate() override {
        record->shown = Holdings::Of(Global::GetInstance());
        record->hasShown = true;
        const size_t calls = std::min<size_t>(File::Faults::AllCounted().size(), kMostCalls);
        for (; framed < calls; ++framed) record->endOfFrame.at(framed) = record->shown;
    }

    size_t framed = 0;
};

/// A fault: the `nth` call of a life fails with `error`, or is killed there with 0.
struct Fault {
    int nth;
    int error;
};

/// Plays each life once on a fresh folder, keeping a copy of the folder before each and the calls that each makes;
/// then plays one life again from its copy with one fault, and starts the game once more to see what it holds.
class Sweep : public testing::TestWithParam<int> {
protected:
    static Driver::Options OptionsOf(const Life& life, const fs::path& folder, int index) {
        Driver::Options options;
        options.settings.dataFolder = folder;
        options.clock = life.clock;
        options.seed = 1 + static_cast<uint64_t>(index);
        return options;
    }

    /// Plays the life in a child; false when its play broke off.
    bool Play(const Life& life, int index, const fs::path& folder, std::optional<Fault> fault) {
        record->hasShown = record->isPlayedThrough = false;
        record->calls = 0;
        const pid_t child = fork();
        if (child == 0) {
            alarm(kMostSeconds);
            File::Faults::Sweep(folder, fault ? fault->nth : 0, fault ? fault->error : 0);
            try {
                Driver game(OptionsOf(life, folder, index));
                Object::Create("Witness")->Add<Witness>()->record = record;
                life.play(game);
                game.Quit();
                record->isPlayedThrough = true;
            } catch (const std::exception& error) {
                // With a fault the play may go another way: what was shown stays the measure.
                fmt::print(stderr, "{}{}: {}\n", life.name,
                           fault ? fmt::format(", the {}th call with {}", fault->nth, NameOfError(fault->error)) : "",
                           error.what());
            }
            const auto& counted = File::Faults::AllCounted();
            record->calls = static_cast<int>(std::min<size_t>(counted.size(), kMostCalls));
            for (int at = 0; at < record->calls; ++at) {
                record->counted.at(at) = counted[at].call;
                auto& path = record->paths.at(at);
                path = {};
                counted[at].path.copy(path.data(), path.size() - 1);
            }
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return record->isPlayedThrough;
    }

    /// What a clean start finds.
    Holdings Start(const Life& life, int index, const fs::path& folder) {
        Record* shared = record;
        Driver::InOwnProcess([&] {
            Driver::Options options = OptionsOf(life, folder, index);
            options.clock = options.clock.AddMinutes(30);
            const Driver game(options);
            shared->found = Holdings::Of(Global::GetInstance());
        });
        return record->found;
    }

    static void CopyFolder(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }

    SharedWithChildren<Record> m_Record;
    Record* record = m_Record.get();
};

struct Tally {
    int held = 0;
    int lost = 0;
};

TEST_P(Sweep, OneFaultAtAnyCallOfTheDayCostsNothingThatWasShown) {
    const std::vector<Life> day = Day();
    const int index = GetParam();
    const Life& life = day.at(index);
    const fs::path scratch = Driver::ScratchFolder();
    const fs::path played = scratch / "played", before = scratch / "before", faulted = scratch / "faulted";
    fs::create_directory(played);
    // The lives before this one, as the day plays them, and this one's calls.
    for (int earlier = 0; earlier < index; ++earlier) ASSERT_TRUE(Play(day[earlier], earlier, played, {}));
    CopyFolder(played, before);
    ASSERT_TRUE(Play(life, index, played, {})) << "the day cannot be played";
    const int calls = record->calls;
    ASSERT_GT(calls, 0);
    const std::vector<Call> counted(record->counted.begin(), record->counted.begin() + calls);
    std::vector<std::string> paths;
    for (int at = 0; at < calls; ++at) {
        const std::string path = record->paths[at].data();
        paths.push_back(path.empty() ? "the data folder" : path);
    }
    const std::vector<Holdings> endOfFrame(record->endOfFrame.begin(), record->endOfFrame.begin() + calls);

    // A fault before the first frame has shown nothing of this life: the one before it must stay.
    CopyFolder(before, faulted);
    const Holdings atStart = Start(life, index, faulted);

    // Every call with every fault in `./check soak`, a seeded sample here.
    std::vector<Fault> faults;
    for (int nth = 1; nth <= calls; ++nth) {
        for (const int error : kErrors) faults.push_back({nth, error});
    }
    const int sample = Setting("FLUFFIN_SWEEP", 12);
    if (sample > 0 && std::ssize(faults) > sample) {
        RandomGenerator random(Setting("FLUFFIN_SEED", 1) + index);
        std::vector<Fault> chosen;
        while (std::ssize(chosen) < sample) chosen.push_back(faults.at(random.Range(0, std::ssize(faults))));
        faults = chosen;
    }

    const auto started = std::chrono::steady_clock::now();
    std::map<std::string, Tally> byCall, byError;
    Tally all;
    int brokenOff = 0;
    for (const Fault& fault : faults) {
        CopyFolder(before, faulted);
        const bool isPlayedThrough = Play(life, index, faulted, fault);
        brokenOff += !isPlayedThrough;
        const bool hasShown = record->hasShown;
        const Holdings lastShown = record->shown;
        const Holdings found = Start(life, index, faulted);
        const Holdings& shown = hasShown ? lastShown : atStart;
        const bool isHeld = found == shown || (fault.error == 0 && found == endOfFrame.at(fault.nth - 1));
        const std::string call(File::Faults::NameOf(counted.at(fault.nth - 1)));
        for (Tally* tally : {&all, &byCall[call], &byError[NameOfError(fault.error)]}) {
            ++(isHeld ? tally->held : tally->lost);
        }
        EXPECT_TRUE(isHeld) << fmt::format("{}: the {}th call, {} of {}, with {}", life.name, fault.nth, call,
                                           paths.at(fault.nth - 1), NameOfError(fault.error))
                            << "\nshown " << shown << "\nfound " << found;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    fmt::print("sweep {}: {} calls, {} faults, {} held, {} lost, {} plays broken off, in {} s\n", life.name, calls,
               faults.size(), all.held, all.lost, brokenOff, seconds);
    // One line for each call and each fault, which `./check soak` adds up over the lives.
    for (const auto& [name, tally] : byCall) {
        fmt::print("sweep by {} {} faults {} held {} lost\n", name, tally.held + tally.lost, tally.held, tally.lost);
    }
    for (const auto& [name, tally] : byError) {
        fmt::print("sweep by {} {} faults {} held {} lost\n", name, tally.held + tally.lost, tally.held, tally.lost);
    }
    fmt::print("sweep by all {} faults {} held {} lost\n", faults.size(), all.held, all.lost);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::Range(0, 3), [](const auto& info) {
    std::string name = Day().at(info.param).name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

}  // namespace
}  // namespace fluffin
