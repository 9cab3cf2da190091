#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "drive/Monkey.h"
#include "frame/Global.h"
#include "frame/ui/SaveNoticeWindow.h"
#include "pet/PetModelManager.h"
#include "reliability/Ordeal.h"
#include "support/SharedWithChildren.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;

/// What the process that is to be killed tells the test. Saves are numbered, and each file holds its save's number.
struct Progress {
    std::atomic<int> begun;
    std::atomic<int> finished;
    std::atomic<bool> isPlaying;
};

class Kills : public Ordeal {
protected:
    [[noreturn]] void PlayAndSaveForEver() {
        Driver game(options);
        progress.isPlaying = true;
        for (;;) {
            game.Wait(Random::Range(1, 10));
            Global::GetInstance().Ruby = MainManager::GetInstance().Pet().m_BadSampoCount = ++progress.begun;
            game.Pause();
            progress.finished = progress.begun.load();
            game.Resume();
        }
    }

    /// Either while the game starts, or soon after that.
    void KillOnce(bool isWhileStarting) {
        progress.isPlaying = false;
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) [&]() noexcept { PlayAndSaveForEver(); }();

        int status = 0;
        if (!isWhileStarting) {
            while (!progress.isPlaying) {
                ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game did not start";
                std::this_thread::sleep_for(1ms);
            }
            m_StartTime = std::chrono::steady_clock::now() - start;
        }
        std::this_thread::sleep_for((isWhileStarting ? m_StartTime : 100ms) * m_Random.Range(0.f, 1.f));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the game ended by itself";
    }

    /// The next start finds each file old or new, and nothing to warn of. Its own save evens the numbers again.
    void ExpectOldOrNew() {
        Driver game(options);
        int& playerNumber = Global::GetInstance().Ruby;
        int& petNumber = MainManager::GetInstance().Pet().m_BadSampoCount;
        for (const int number : {playerNumber, petNumber}) {
            EXPECT_THAT(number, AnyOf(progress.finished.load(), progress.begun.load()));
        }
        EXPECT_EQ(Global::GetInstance().Coin, kCoins);
        ExpectBothPets();
        EXPECT_THAT(Log::Recent(), Each(Not(AnyOf(HasSubstr("cannot be read"), HasSubstr("kept in memory")))));
        progress.finished = playerNumber = petNumber = progress.begun;
    }

    SharedWithChildren<Progress> m_Progress;
    Progress& progress = *m_Progress;

private:
    RandomGenerator m_Random{options.seed};
    std::chrono::nanoseconds m_StartTime{};
};

TEST_F(Kills, LeaveEachFileOldOrNew) {
    const int kills = Setting("FLUFFIN_KILLS", 5);
    int duringSaves = 0;
    for (int number = 0; number < kills; ++number) {
        ASSERT_NO_FATAL_FAILURE(KillOnce(number % 5 == 4));
        duringSaves += progress.begun != progress.finished;
        Live([&] { ExpectOldOrNew(); });
    }
    fmt::print("{} kills, {} of them while saving\n", kills, duringSaves);
}

class BadDisk : public Ordeal {
protected:
    /// The game is playable on that disk, changes no file, and finds its pets at the next start.
    /// A folder that could not be written from the start is told of at the start alone.
    void ExpectNothingLost(const std::function<void()>& spoilDisk, std::string_view reason, bool isToldAtQuit) {
        const auto before = SaveFiles();
        Live([&] {
            spoilDisk();
            Driver game(options);
            ExpectBothPets();
            GetHome(game);
            // The first failed save is told once; the next ones are not.
            game.Run("pause\nresume\nwait 10");
            const Ref<SaveNoticeWindow> notice = game.Find<SaveNoticeWindow>();
            ASSERT_TRUE(notice && notice->isOpen());
            EXPECT_TRUE(game.FindText(fmt::format("The game could not be saved. {}", reason)));
            game.Run("tap @Frame/Ok\nwait 10\npause\nresume\nwait 10");
            EXPECT_FALSE(notice->isOpen());
            game.Run("monkey 600");
            // What the quit could not save is told once more, as the game closes.
            game.Quit();
            EXPECT_EQ(game.QuitWord(),
                      isToldAtQuit
                          ? fmt::format("The game could not be saved as it closed. {}\nWhat was saved before is kept.",
                                        reason)
                          : "");
        });
        const auto after = SaveFiles();
        for (const char* name : {"Global.bin", "PetModel.bin"}) EXPECT_EQ(after.at(name), before.at(name)) << name;
        // Small files may still fit; nothing is left half-way or set aside.
        EXPECT_THAT(after, Each(Key(Not(AnyOf(HasSubstr(".new"), HasSubstr(".damaged"))))));

        SetWritable(true);
        Driver game(options);
        ExpectBothPets();
        EXPECT_EQ(Global::GetInstance().Coin, kCoins);
    }

    void SetWritable(bool isWritable) const {
        const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
        const fs::path& folder = options.settings.dataFolder;
        fs::permissions(folder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
    }
};

TEST_F(BadDisk, AFullOneCostsNothingThatWasSaved) {
    ExpectNothingLost(
        [] {
            // Writes break off after their first bytes.
            const rlimit limit{100, 100};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        },
        "The disk is full.", true);
}

TEST_F(BadDisk, AReadOnlyOneCostsNothingThatWasSaved) {
    ExpectNothingLost(
        [&] {
            SetWritable(false);
            // Without its capabilities even root obeys the permissions.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
            __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
            syscall(SYS_capset, &header, none);
        },
        "The data folder cannot be written.", false);
}

}  // namespace
}  // namespace fluffin
