#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "server/Store.h"

namespace fluffin::server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr size_t kReserve = 64 << 10;
const UtcTime kNow = std::chrono::sys_days(std::chrono::year{2026} / 5 / 4) + 0ms;

class StoreDisk : public testing::Test {
protected:
    ~StoreDisk() override {
        Database::FailOpens(0, 0);
        fs::remove_all(folder);
    }

    const fs::path folder = fs::temp_directory_path() / ("fluffin-store-disk-" + std::to_string(getpid()));
};

// The store of the game's own server and that of a server alone, which shares its disk with nobody.
TEST_F(StoreDisk, AnOpenOfItsFilesThatFailsForAMomentCostsNoSignIn) {
    struct Case {
        const char* name;
        bool isAtStart;
        int times;
    };
    for (const size_t reserve : {kReserve, size_t{0}}) {
        for (const Case& fault : {Case{"at its start", true, 1}, Case{"three times at its start", true, 3},
                                  Case{"at a sign-up and sign-in", false, 1}, Case{"three times then", false, 3}}) {
            SCOPED_TRACE(fmt::format("{}, reserve {}", fault.name, reserve));
            fs::remove_all(folder);
            if (fault.isAtStart) Database::FailOpens(1, fault.times);
            std::optional<Store> store;
            ASSERT_NO_THROW(store.emplace(folder, 1000, 0, std::chrono::minutes(10), reserve));
            if (!fault.isAtStart) Database::FailOpens(1, fault.times);
            ASSERT_TRUE(store->SignUp("mochi", "pw", true, {}, kNow));
            // Each sign-in takes a reader of its own while another holds the first one.
            Database::FailOpens(1, fault.times);
            EXPECT_TRUE(store->LogIn("mochi", "pw", {}, kNow));
        }
    }

    // A disk that stays broken is no moment: the store says so.
    fs::remove_all(folder);
    Database::FailOpens(1, 100);
    EXPECT_ANY_THROW(Store(folder, 1000, 0, std::chrono::minutes(10), kReserve));
}

/// Runs `test` in a process of its own, with a file system of `kilobytes` mounted on the folder, and expects it to
/// end with status 0.
void OnSmallDisk(const fs::path& folder, int kilobytes, const std::function<bool()>& test) {
    fs::create_directories(folder);
    EXPECT_EXIT(
        {
            // Root mounts in a namespace of its own; anyone else may in a user namespace, where the system allows.
            if (unshare(geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}k", kilobytes).c_str()) != 0) {
                fmt::print(stderr, "no small disk can be mounted here\n");
                _exit(2);
            }
            _exit(test() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

size_t FreeBytes(const fs::path& folder) {
    struct statvfs disk {};
    statvfs(folder.c_str(), &disk);
    return static_cast<size_t>(disk.f_bavail) * disk.f_frsize;
}

void Fill(const fs::path& folder, size_t leaving) {
    std::ofstream(folder / "filler", std::ios::binary) << std::string(FreeBytes(folder) - leaving, 'x');
}

TEST_F(StoreDisk, OnANearlyFullDiskTheGamesStoreLeavesItsReserveAndHoldsNoJournal) {
    OnSmallDisk(folder, 1024, [this] {
        Fill(folder, 200 << 10);
        Store store(folder / "Server", 1000, 4096, std::chrono::minutes(10), kReserve);
        const Json big = {{"text", std::string(4000, 'a')}};
        int stored = 0;
        try {
            for (; stored < 1000; ++stored) store.Create("Note", big, "", kNow);
        } catch (const Database::Full&) {
        }
        const bool isJournalLeft = fs::exists(folder / "Server/server.db-wal") ||
                                   fs::exists(folder / "Server/server.db-shm") ||
                                   fs::exists(folder / "Server/server.db-journal");
        fmt::print(stderr, "{} notes stored, {} KB left free\n", stored, FreeBytes(folder) >> 10);
        return stored > 0 && stored < 1000 && FreeBytes(folder) >= kReserve && !isJournalLeft;
    });
}

}  // namespace
}  // namespace fluffin::server
