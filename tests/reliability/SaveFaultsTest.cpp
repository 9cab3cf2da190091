#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "../frame/PlayerFixture.h"
#include "Version.h"
#include "frame/save/Save.h"
#include "pet/record/PetRecord.h"
#include "platform/files/File.h"
#include "platform/files/Seal.h"
#include "reliability/Ordeal.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using Faults = File::Faults::Operation;
using Kind = Save::Notice::Kind;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr const char* kGlobalPath = "SaveData/Global.bin";
constexpr const char* kPetPath = "SaveData/PetModel.bin";
constexpr int kOldCoins = 111, kNewCoins = 222;

/// A player saved twice, with 111 coins and a pet called Old, then with 222 coins and a pet called New.
class SaveFaults : public PlayerFixture {
protected:
    SaveFaults() {
        Save save;
        for (const auto& [coins, name] : {std::pair(kOldCoins, "Old"), std::pair(kNewCoins, "New")}) {
            player.Coin = coins;
            save.WriteGlobal(player);
            PetRecord pet;
            pet.FirstGameInit();
            pet.SetPetName(name);
            save.WritePetModel(pet);
        }
        for (const char* path : {kGlobalPath, kPetPath}) {
            m_Files[path] = Storage::Read(path).value();
            m_Files[Storage::LastGenerationOf(path)] = Storage::Read(Storage::LastGenerationOf(path)).value();
        }
    }
    ~SaveFaults() override { File::Faults::Clear(); }

    /// Puts the files back as they were saved, but `path` in place of its current file.
    void Restore(const std::string& path, const std::string& bytes) const {
        for (const auto& [name, saved] : m_Files) {
            std::ofstream(Storage::PathOf(name), std::ios::binary | std::ios::trunc) << (name == path ? bytes : saved);
        }
    }
    const std::string& Saved(const std::string& path) const { return m_Files.at(path); }

    static int LoadedCoins(Save& save) {
        Global read;
        save.LoadGlobal(read);
        return read.Coin;
    }
    static std::string LoadedName(Save& save) {
        PetRecord read;
        save.LoadPetModel(read);
        return read.GetPetName();
    }

private:
    std::map<std::string, std::string> m_Files;
};

TEST_F(SaveFaults, ACutOrFlippedFileGivesBackTheSaveBefore) {
    // `./check soak` cuts at every length and flips many more.
    const int cuts = Setting("FLUFFIN_CUTS", 64);
    const int flips = Setting("FLUFFIN_FLIPS", 250);
    RandomGenerator random(Setting("FLUFFIN_SEED", 1));
    for (const char* path : {kGlobalPath, kPetPath}) {
        const std::string& whole = Saved(path);
        std::vector<std::string> damaged;
        const size_t pieces = cuts > 0 ? static_cast<size_t>(cuts) : whole.size();
        for (size_t piece = 0; piece < pieces; ++piece)
            damaged.push_back(whole.substr(0, whole.size() * piece / pieces));
        for (int flip = 0; flip < flips; ++flip) {
            std::string bytes = whole;
            bytes[random.Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
            damaged.push_back(bytes);
        }
        for (size_t index = 0; index < damaged.size() && !HasFailure(); ++index) {
            SCOPED_TRACE(fmt::format("{} case {} of {} bytes", path, index, damaged[index].size()));
            Restore(path, damaged[index]);
            Save save;
            const bool isPet = path == std::string(kPetPath);
            EXPECT_EQ(std::pair(LoadedCoins(save), LoadedName(save)),
                      std::pair(isPet ? kNewCoins : kOldCoins, std::string(isPet ? "Old" : "New")));
            EXPECT_THAT(save.TakeNotices(), IsEmpty());
            std::string_view record;
            EXPECT_EQ(Seal::Open(Storage::Read(path).value(), record), Seal::State::eSound) << "restored";
        }
    }
}

TEST_F(SaveFaults, WithNoGoodGenerationTheFileIsSetAsideAndThePlayerTold) {
    const std::string cut = Saved(kGlobalPath).substr(0, 40);
    Restore(kGlobalPath, cut);
    Storage::Write(Storage::LastGenerationOf(kGlobalPath),
                   static_cast<char>(sizeof FLUFFIN_VERSION - 1) + std::string(FLUFFIN_VERSION));
    Save save;
    EXPECT_EQ(LoadedCoins(save), 1);
    EXPECT_TRUE(save.isReset("Global.bin"));
    const std::vector<Save::Notice> notices = save.TakeNotices();
    ASSERT_THAT(notices, ElementsAre(Field(&Save::Notice::kind, Kind::eReset)));
    EXPECT_EQ(File::Read(notices[0].setAsidePath), cut);
    EXPECT_EQ(notices[0].setAsidePath, Storage::PathOf("SaveData/Global.bin.damaged"));
    EXPECT_EQ(LoadedName(save), "New");
    EXPECT_FALSE(save.isReset("PetModel.bin"));
}

TEST_F(SaveFaults, AFileFromBeforeTrailersIsReadOnceAsItStands) {
    std::string_view record;
    ASSERT_EQ(Seal::Open(Saved(kGlobalPath), record), Seal::State::eSound);
    const std::string old(record);
    for (const std::string name : {kGlobalPath, "SaveData/Global.bin.last", "SaveData/Sealed"}) Storage::Remove(name);
    Storage::Write(kGlobalPath, old + "left over");
    Save save;
    EXPECT_EQ(LoadedCoins(save), kNewCoins);

    player.Coin = 333;
    save.WriteGlobal(player);
    EXPECT_EQ(Storage::Read("SaveData/Global.bin.last"), Seal::Sealed(old + "left over"));
    // From now on a file without its trailer has been cut, and the one before it is read.
    Storage::Write(kGlobalPath, Storage::Read(kGlobalPath)->substr(0, 100));
    EXPECT_EQ(LoadedCoins(save), kNewCoins);
}

TEST_F(SaveFaults, AReadThatFailsOnceIsTriedAgain) {
    for (const int error : {EIO, EINTR, EAGAIN, EMFILE, ENFILE}) {
        SCOPED_TRACE(std::strerror(error));
        Save save;
        File::Faults::Fail(Faults::eRead, 1, error, 3);
        EXPECT_EQ(LoadedCoins(save), kNewCoins);
        EXPECT_THAT(save.TakeNotices(), IsEmpty());
    }
}

TEST_F(SaveFaults, AReadThatKeepsFailingIsToldAndNothingIsSavedOverIt) {
    for (const int error : {EIO, EINTR, EAGAIN, EMFILE, ENFILE, EACCES}) {
        SCOPED_TRACE(std::strerror(error));
        Save save;
        // The file and then its generation before: with the latter the game plays on.
        File::Faults::Fail(Faults::eRead, 1, error, error == EACCES ? 1 : 4);
        EXPECT_EQ(LoadedCoins(save), kOldCoins);
        File::Faults::Fail(Faults::eRead, 1, error, error == EACCES ? 2 : 8);
        EXPECT_EQ(LoadedName(save), "");
        EXPECT_THAT(save.TakeNotices(),
                    ElementsAre(Field(&Save::Notice::error, error), Field(&Save::Notice::error, error)));

        save.WriteGlobal(player);
        PetRecord pet;
        save.WritePetModel(pet);
        for (const char* path : {kGlobalPath, kPetPath}) EXPECT_EQ(Storage::Read(path), Saved(path));
    }
}

TEST_F(SaveFaults, AFailedWriteIsToldOnceAndHarmsNothing) {
    for (const int error : {ENOSPC, EDQUOT, EROFS, EACCES, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        Save save;
        File::Faults::Fail(Faults::eWrite, 1, error, 2);
        player.Coin = 999;
        save.WriteGlobal(player);
        save.WriteGlobal(player);
        EXPECT_THAT(save.TakeNotices(), ElementsAre(Field(&Save::Notice::error, error)));
        EXPECT_EQ(Storage::Read(kGlobalPath), Saved(kGlobalPath));
        EXPECT_EQ(Storage::Read("SaveData/Global.bin.last"), Saved("SaveData/Global.bin.last"));

        save.WriteGlobal(player);
        EXPECT_EQ(LoadedCoins(save), 999);
        EXPECT_THAT(save.TakeNotices(), IsEmpty());
        Restore(kGlobalPath, Saved(kGlobalPath));
    }
}

TEST_F(SaveFaults, FilesArePrivateAndTheirTemporaryFollowsNoLink) {
    const fs::path outside = Storage::Folder().parent_path() / fmt::format("fluffin-outside-{}", getpid());
    File::WriteSynced(outside, "not the game's", File::IfExists::eReplace, 0644);
    fs::create_symlink(outside, Storage::PathOf("SaveData/Global.bin.new"));
    Save().WriteGlobal(player);
    EXPECT_EQ(File::Read(outside), "not the game's");
    fs::remove(outside);

    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(Storage::PathOf(kGlobalPath)), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(Storage::PathOf("SaveData")), fs::perms::owner_all);
    EXPECT_EQ(mode(Storage::Folder()), fs::perms::owner_all);
}

TEST_F(SaveFaults, AFileOverItsCapIsRefusedBeforeItIsRead) {
    const fs::path path = Storage::PathOf(kGlobalPath);
    fs::resize_file(path, 40ull << 30);  // sparse: it takes no room
    int error = 0;
    EXPECT_FALSE(File::Read(path, error, Save::kMostBytes));
    EXPECT_EQ(error, EFBIG);
    Save save;
    EXPECT_EQ(LoadedCoins(save), kOldCoins);
}

}  // namespace
}  // namespace fluffin
