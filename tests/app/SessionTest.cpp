#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "frame/ui/SaveNoticeWindow.h"
#include "platform/core/Strings.h"
#include "platform/files/File.h"
#include "reliability/Ordeal.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using fs::perms;

class DataFolder : public Ordeal {
protected:
    const fs::path& Folder() const { return options.settings.dataFolder; }

    /// The folder and what it holds, as a copy that kept no modes would leave them, or as a player might.
    void SetModes(perms folders, perms files) const {
        for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
            fs::permissions(entry, entry.is_directory() ? folders : files);
        }
        fs::permissions(Folder(), folders);
    }
};

TEST_F(DataFolder, IsMadeThePlayersAloneAtEachStartHoweverItWasCopied) {
    constexpr perms kPlain =
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    SetModes(kPlain, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    Live([&] { Driver game(options); });

    EXPECT_EQ(fs::status(Folder()).permissions(), perms::owner_all);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
        files += entry.is_regular_file();
        const perms mode = entry.is_directory() ? perms::owner_all : perms::owner_read | perms::owner_write;
        EXPECT_EQ(entry.status().permissions(), mode) << entry.path();
    }
    EXPECT_GT(files, 5) << "the saves, the settings and the server's store";
}

/// However long the game plays on such a folder, it says so once: the notice in the game tells the rest.
TEST_F(DataFolder, ThatCannotBeWrittenIsToldInOneLineInThePlayersLanguage) {
    struct Case {
        const char* name;
        perms folders;
        perms files;
        const char* language;
        const char* said;
    };
    constexpr perms kReadable = perms::owner_read | perms::owner_exec;
    const Case cases[] = {
        {"read only", kReadable, perms::owner_read, "en", "cannot be written, so nothing will be saved."},
        {"read only", kReadable, perms::owner_read, "ja", "には書き込めないため、何も保存されません。"},
        {"not to be entered", perms::none, perms::owner_read, "en", "cannot be opened, so the game starts without"},
        {"not to be entered", perms::none, perms::owner_read, "ja", "を開けないため、保存したものを読まずに始め"},
    };
    const fs::path said = Driver::ScratchFolder() / "stderr.txt";
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", test.name, test.language));
        SetModes(test.folders, test.files);
        Live([&] {
            // Without its capabilities even root obeys the permissions.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
            __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
            syscall(SYS_capset, &header, none);
            const int file = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            dup2(file, STDERR_FILENO);
            close(file);
            options.settings.language = test.language;
            Driver game(options);
            game.Run("until object TouchStart\nwait 2\ntap @TouchStart\nmonkey 900\npause\nresume\nwait 10");
        });
        SetModes(perms::owner_all, perms::owner_read | perms::owner_write);

        std::vector<std::string> lines = Strings::Split(File::Read(said).value_or(""), '\n');
        // The driver's own lines, for the links that it opens in no browser.
        std::erase_if(lines, [](const std::string& line) { return line.empty() || line.starts_with("link: "); });
        ASSERT_EQ(lines.size(), 1u) << File::Read(said).value_or("");
        EXPECT_THAT(lines[0], testing::HasSubstr(Folder().string() + (test.language == std::string("en") ? " " : "")));
        EXPECT_THAT(lines[0], testing::HasSubstr(test.said));
    }
}

/// The built-in server's store takes its space before the saves do, at every start: with the disk all but full, the
/// saves must still land.
TEST_F(DataFolder, OnANearlyFullDiskTheSavesComeBeforeTheServersStore) {
    const fs::path disk = Driver::ScratchFolder() / "disk";
    fs::create_directory(disk);
    const std::string before = File::Read(Folder() / "SaveData/Global.bin").value();
    Live([&] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
            GTEST_SKIP() << "no small disk can be mounted here";
        }
        fs::copy(Folder(), disk / "data", fs::copy_options::recursive);
        struct statvfs free {};
        statvfs(disk.c_str(), &free);
        std::ofstream(disk / "filler") << std::string(free.f_bavail * free.f_frsize - (100 << 10), 'x');
        options.settings.dataFolder = disk / "data";
        options.clock = options.clock.AddDays(1);
        {
            Driver game(options);
            GetHome(game);
            game.Run("pause\nresume\nwait 10");
            const Ref<SaveNoticeWindow> notice = game.Find<SaveNoticeWindow>();
            EXPECT_FALSE(notice && notice->isOpen()) << "a save failed";
        }
        EXPECT_TRUE(File::Read(disk / "data/SaveData/Global.bin") != before) << "the morning was not saved";
        EXPECT_FALSE(fs::exists(disk / "data/Server/server.db-wal"));
    });
}

/// A folder, a pipe or a link in the place of the store's file or of its journal is set aside and never followed, so
/// that the store is kept on the disk again rather than in memory at every start.
TEST_F(DataFolder, WhatBlocksTheServersStoreIsSetAsideAndNeverFollowed) {
    const fs::path server = Folder() / "Server";
    const fs::path victim = Driver::ScratchFolder() / "victim";
    struct Block {
        const char* what;
        const char* file;
        std::function<void(const fs::path&)> plant;
    };
    const Block blocks[] = {
        {"a folder", "server.db", [](const fs::path& at) { fs::create_directory(at); }},
        {"a pipe", "server.db", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a link as its journal", "server.db-journal", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
    };
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.what);
        std::ofstream(victim) << "kept";
        fs::remove_all(server / block.file);
        block.plant(server / block.file);
        Live([&] {
            Driver game(options);
            GetHome(game);
        });
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(server / "server.db")));
        const fs::file_status left = fs::symlink_status(server / block.file);
        EXPECT_TRUE(!fs::exists(left) || fs::is_regular_file(left)) << "still in the way";
        int setAside = 0;
        for (const auto& entry : fs::directory_iterator(server)) {
            setAside += entry.path().filename().string().starts_with(std::string(block.file) + ".damaged");
        }
        EXPECT_GE(setAside, 1);
        EXPECT_EQ(File::Read(victim), "kept");
    }
}

}  // namespace
}  // namespace fluffin
