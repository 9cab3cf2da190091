/*
 * Damages, truncates, swaps or locks the files of a saved game and of the settings, or makes
 * single file calls fail on demand, then loads and saves again to see what survives. The fixture
 * saves twice, so the current files hold 222 coins and the pet New while their ".last" generations
 * hold 111 and Old, and the value that a load gives back tells which generation was read. Most
 * tests spoil a file or arm a fault, act through a Save, and then check the value, the notices and
 * the files left on disk. Faults are armed through static calls and count file calls from that
 * moment, so they come after the set-up that touches files, and the fixture clears them when a
 * test ends.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>

#include <fstream>

#include "../frame/PlayerFixture.h"
#include "Version.h"
#include "frame/save/Save.h"
#include "pet/record/PetRecord.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/BinaryWriter.h"
#include "platform/files/File.h"
#include "platform/files/Seal.h"
#include "platform/files/SettingsFile.h"
#include "reliability/Ordeal.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;
using Faults = File::Faults::Operation;
using Kind = Save::Notice::Kind;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Both are relative to the storage folder. They also serve as keys into the fixture's saved bytes,
// so they must match what Save writes to.
constexpr const char* kGlobalPath = "SaveData/Global.bin";
constexpr const char* kPetPath = "SaveData/PetModel.bin";
// Both differ from 1, the purse of a new game, so the newest save, the one before and a reset can
// be told apart by the coins alone.
constexpr int kOldCoins = 111, kNewCoins = 222;
/// A read fails for good when it fails this many times in a row: each errno is tried again.
constexpr int kEveryTry = 4;

/// The record as the last version that wrote no trailers, 3.0.48, would have headed it.
std::string FromBeforeTrailers(std::string_view record) {
    // The reader works on its own copy and only serves to find where the version string ends. With
    // a record of 500 bytes and 493 remaining after ReadString, the fields begin at byte 7, and
    // they are cut from `record` itself.
    BinaryReader reader{std::string(record)};
    reader.ReadString();
    BinaryWriter header;
    header.WriteString("3.0.48");
    return header.Bytes() + std::string(record.substr(record.size() - reader.Remaining()));
}

/// A player saved twice, with 111 coins and a pet called Old, then with 222 coins and a pet called New.
class SaveFaults : public PlayerFixture {
protected:
    // The order matters: the second write is what turns the first save into the last generation.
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
        // Both generations of both files are kept in memory, four entries in all. value() throws
        // where one is missing, so no test starts without a generation to fall back on.
        for (const char* path : {kGlobalPath, kPetPath}) {
            m_Files[path] = Storage::Read(path).value();
            m_Files[Storage::LastGenerationOf(path)] = Storage::Read(Storage::LastGenerationOf(path)).value();
        }
    }
    // A fault that a test armed but did not use up would otherwise strike the file calls of the
    // next test.
    ~SaveFaults() override { File::Faults::Clear(); }

    /// Puts the files back as they were saved, but `path` in place of its current file.
    void Restore(const std::string& path, const std::string& bytes) const {
        // All four files are rewritten, since a load may have restored or moved any of them.
        // `path` has to be one of the four keys, or `bytes` goes unused without a word. Files
        // under other names, such as copies set aside, stay where they are.
        for (const auto& [name, saved] : m_Files) {
            std::ofstream(Storage::PathOf(name), std::ios::binary | std::ios::trunc) << (name == path ? bytes : saved);
        }
    }
    // Gives a reference and not a copy, because tests keep string views on these bytes after the
    // call. A path outside the four makes at() throw.
    const std::string& Saved(const std::string& path) const { return m_Files.at(path); }

    // Loading is not a mere look: it can restore a file, move one aside and leave notices in
    // `save`, so the place of this call among a test's checks matters. The fresh Global keeps
    // coins of an earlier load from passing for the ones just read.
    static int LoadedCoins(Save& save) {
        Global read;
        save.LoadGlobal(read);
        return read.Coin;
    }
    // Works as LoadedCoins does, side effects included. Where nothing could be read, the name
    // stays the empty one of a fresh record.
    static std::string LoadedName(Save& save) {
        PetRecord read;
        save.LoadPetModel(read);
        return read.GetPetName();
    }

private:
    // Path to bytes as the constructor left them. Nothing changes the map afterwards, which keeps
    // references and views into it valid for the whole test.
    std::map<std::string, std::string> m_Files;
};

// Damages the current file of one kind at a time. That kind must fall back to the save before,
// while the other kind still gives its newest.
TEST_F(SaveFaults, ACutOrFlippedFileGivesBackTheSaveBefore) {
    // `./check soak` cuts at every length and flips many more.
    const int cuts = Setting("FLUFFIN_CUTS", 64);
    const int flips = Setting("FLUFFIN_FLIPS", 250);
    // The seed is fixed unless set, so a failing case comes up again at the same index.
    RandomGenerator random(Setting("FLUFFIN_SEED", 1));
    for (const char* path : {kGlobalPath, kPetPath}) {
        const std::string& whole = Saved(path);
        std::vector<std::string> damaged;
        // A count of 0 stands for every length. Otherwise the lengths are spread evenly: 64 pieces
        // of a 640 byte file are cut at 0, 10, 20 and so on up to 630. The full length is left
        // out, as that file would be whole.
        const size_t pieces = cuts > 0 ? static_cast<size_t>(cuts) : whole.size();
        for (size_t piece = 0; piece < pieces; ++piece)
            damaged.push_back(whole.substr(0, whole.size() * piece / pieces));
        for (int flip = 0; flip < flips; ++flip) {
            std::string bytes = whole;
            // Flips exactly one bit, the smallest damage there is: 1 << 3 is 8, which turns 0x41
            // into 0x49.
            bytes[random.Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
            damaged.push_back(bytes);
        }
        // Stops at the first failure, for the whole test and so for the second path too, to keep
        // thousands of alike cases from flooding the output.
        for (size_t index = 0; index < damaged.size() && !HasFailure(); ++index) {
            SCOPED_TRACE(fmt::format("{} case {} of {} bytes", path, index, damaged[index].size()));
            Restore(path, damaged[index]);
            // A new Save for each case, so that neither notices nor remembered state carry over
            // from the one before.
            Save save;
            // One side is made a std::string, since comparing two char pointers would compare
            // addresses and not text.
            const bool isPet = path == std::string(kPetPath);
            EXPECT_EQ(std::pair(LoadedCoins(save), LoadedName(save)),
                      std::pair(isPet ? kNewCoins : kOldCoins, std::string(isPet ? "Old" : "New")));
            // Falling back to a sound last generation is not worth a notice to the player.
            EXPECT_THAT(save.TakeNotices(), IsEmpty());
            std::string_view record;
            // By now the load must have put a sound file in the place of the damaged one, so the
            // disk is checked and not only the value read.
            EXPECT_EQ(Seal::Open(Storage::Read(path).value(), record), Seal::State::eSound) << "restored";
        }
    }
}

TEST_F(SaveFaults, WithNoGoodGenerationTheFileIsSetAsideAndThePlayerTold) {
    // Kept in a variable because the copy set aside must later match these very bytes.
    const std::string cut = Saved(kGlobalPath).substr(0, 40);
    Restore(kGlobalPath, cut);
    // Leaves the last generation with nothing but a version string, its length in the byte before
    // it, and no trailer. sizeof also counts the closing zero, hence the minus one: a version of
    // five characters gives 6 - 1 = 5.
    Storage::Write(Storage::LastGenerationOf(kGlobalPath),
                   static_cast<char>(sizeof FLUFFIN_VERSION - 1) + std::string(FLUFFIN_VERSION));
    Save save;
    // With neither generation usable, the coins are those of a new game.
    EXPECT_EQ(LoadedCoins(save), 1);
    EXPECT_TRUE(save.isReset("Global.bin"));
    const std::vector<Save::Notice> notices = save.TakeNotices();
    // An ASSERT and not an EXPECT, because the lines below index the first notice and would read
    // past an empty list.
    ASSERT_THAT(notices, ElementsAre(Field(&Save::Notice::kind, Kind::eReset)));
    EXPECT_EQ(File::Read(notices[0].setAsidePath), cut);
    EXPECT_EQ(notices[0].setAsidePath, Storage::PathOf("SaveData/Global.bin.damaged"));
    // The loss of one file must not spread: the pet is read from its own, sound file.
    EXPECT_EQ(LoadedName(save), "New");
    EXPECT_FALSE(save.isReset("PetModel.bin"));
}

TEST_F(SaveFaults, AFileFromBeforeTrailersIsReadOnceAsItStands) {
    // A folder from before trailers has none anywhere.
    for (const auto& file : fs::directory_iterator(Storage::PathOf("SaveData"))) {
        std::string_view record;
        const std::string bytes = File::Read(file).value();
        // Only files that open as sound are rewritten without a trailer; others in the folder have
        // no record to take out.
        if (Seal::Open(bytes, record) == Seal::State::eSound) {
            File::WriteSynced(file, FromBeforeTrailers(record), File::IfExists::eReplace);
        }
        // The last generations and the "Sealed" mark go too, since either would show that trailers
        // were already in use here.
        if (file.path().extension() == ".last" || file.path().filename() == "Sealed") fs::remove(file);
    }
    std::string_view record;
    Seal::Open(Saved(kGlobalPath), record);
    const std::string old = FromBeforeTrailers(record);
    // Bytes after the known fields must not stop the read, and the next save must carry them along
    // into the last generation.
    Storage::Write(kGlobalPath, old + "left over");
    Save save;
    EXPECT_EQ(LoadedCoins(save), kNewCoins);

    player.Coin = 333;
    save.WriteGlobal(player);
    // The old file is given a trailer as it becomes the last generation, with its tail unchanged.
    EXPECT_EQ(Storage::Read("SaveData/Global.bin.last"), Seal::Sealed(old + "left over"));
    // From now on a file without its trailer has been cut, and the one before it is read.
    Storage::Write(kGlobalPath, Storage::Read(kGlobalPath)->substr(0, 100));
    // The fallback holds 222 coins, as it is the old file that was sealed above. 333 would mean
    // that the cut file was believed.
    EXPECT_EQ(LoadedCoins(save), kNewCoins);
}

TEST_F(SaveFaults, WithTheMarkLostATrailerAnywhereTellsACutFile) {
    // Restore puts back just the four saved files, so the mark stays gone through the next line.
    // The trailers in the other files are then what shows that this folder is past the old format.
    Storage::Remove("SaveData/Sealed");
    Restore(kGlobalPath, Saved(kGlobalPath).substr(0, 100));
    Save save;
    EXPECT_EQ(LoadedCoins(save), kOldCoins);
    // The restore has to copy from the last generation and leave it alone, or the one good copy
    // would be at stake.
    EXPECT_EQ(Storage::Read("SaveData/Global.bin.last"), Saved("SaveData/Global.bin.last")) << "not written over";

    // A newer version than any that wrote files without trailers has been cut too, even in an old folder.
    for (const auto& file : fs::directory_iterator(Storage::PathOf("SaveData"))) fs::remove(file);
    // The length byte 6 stands in a literal of its own, because "\x063" would be read as the
    // single byte 0x63. The file is 1 + 6 + 100 = 107 bytes, headed one version later than the
    // 3.0.48 that still wrote no trailers.
    Storage::Write(kGlobalPath,
                   "\x06"
                   "3.0.49" +
                       std::string(100, '\0'));
    EXPECT_EQ(LoadedCoins(save), 1);
    EXPECT_TRUE(save.isReset("Global.bin"));
}

TEST_F(SaveFaults, AReadThatFailsOnceIsTriedAgain) {
    for (const int error : {EIO, EINTR, EAGAIN, EMFILE, ENFILE, EACCES, EPERM, ENOSPC}) {
        SCOPED_TRACE(std::strerror(error));
        Save save;
        // Three reads in a row fail from the first one on and the fourth goes through, so the
        // newest save must still be read and nothing told.
        File::Faults::Fail(Faults::eRead, 1, error, kEveryTry - 1);
        EXPECT_EQ(LoadedCoins(save), kNewCoins);
        EXPECT_THAT(save.TakeNotices(), IsEmpty());
    }
}

TEST_F(SaveFaults, AnUnreadableFileIsMovedAsideAndPlayGoesOnSavingFromTheOneBefore) {
    for (const int error : {EIO, EACCES, EPERM}) {
        SCOPED_TRACE(std::strerror(error));
        // Handing a file its own saved bytes puts all four back as they were, which undoes the 333
        // coins that the previous errno's round saved.
        Restore(kGlobalPath, Saved(kGlobalPath));
        Save save;
        // The four failures use up every try for the current file, and the next read, that of the
        // last generation, succeeds.
        File::Faults::Fail(Faults::eRead, 1, error, kEveryTry);
        EXPECT_EQ(LoadedCoins(save), kOldCoins);
        EXPECT_THAT(save.TakeNotices(), ElementsAre(AllOf(Field(&Save::Notice::kind, Kind::eReadFromLast),
                                                          Field(&Save::Notice::error, error))));
        player.Coin = 333;
        save.WriteGlobal(player);
        // What could not be read lies aside as it was; the generation that was read stays the one before.
        EXPECT_EQ(Storage::Read("SaveData/Global.bin.unreadable"), Saved(kGlobalPath));
        // The save must not push the unreadable file into the last generation, or the only copy
        // known to be readable would be lost.
        EXPECT_EQ(Storage::Read("SaveData/Global.bin.last"), Saved("SaveData/Global.bin.last"));
        // A second Save knows nothing of the first one's trouble, so the 333 must come from the
        // disk.
        Save next;
        EXPECT_EQ(LoadedCoins(next), 333);
        // Frees the name, so that the next errno's file can be moved to the same place.
        Storage::Remove("SaveData/Global.bin.unreadable");
    }
}

TEST_F(SaveFaults, AFileWithoutPermissionIsMovedAsideAndPlayGoesOnSaving) {
    // The statement runs in a child process, so the dropped capabilities do not reach the other
    // tests. Failed expectations in the child would not be reported, so the results are folded
    // into the exit code. _Exit also skips destructors and exit handlers, which keeps the child
    // from tearing down what the parent still uses.
    EXPECT_EXIT(
        {
            fs::permissions(Storage::PathOf(kGlobalPath), fs::perms::none);
            // Without its capabilities even root obeys the permissions.
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
            __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
            syscall(SYS_capset, &header, none);
            Save save;
            const bool isReadFromLast = LoadedCoins(save) == kOldCoins;
            player.Coin = 333;
            save.WriteGlobal(player);
            const bool isKept =
                fs::status(Storage::PathOf("SaveData/Global.bin.unreadable")).permissions() == fs::perms::none;
            const bool isSaved = LoadedCoins(save) == 333;
            std::_Exit(isReadFromLast && isKept && isSaved ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(SaveFaults, WithBothGenerationsUnreadableNothingIsSavedOverEither) {
    for (const int error : {EIO, EACCES}) {
        SCOPED_TRACE(std::strerror(error));
        Save save;
        // Four failed tries for the current file and four for the last generation, eight in all.
        // Both fail, yet only one notice is expected.
        File::Faults::Fail(Faults::eRead, 1, error, 2 * kEveryTry);
        EXPECT_EQ(LoadedName(save), "");
        EXPECT_THAT(save.TakeNotices(), ElementsAre(AllOf(Field(&Save::Notice::kind, Kind::eUnreadable),
                                                          Field(&Save::Notice::error, error))));
        PetRecord pet;
        // An unreadable file may still hold a good pet, so this blank record must not be written
        // over it. With the eight failures spent, the reads below go through again.
        save.WritePetModel(pet);
        for (const std::string path : {kPetPath, "SaveData/PetModel.bin.last"}) {
            EXPECT_EQ(Storage::Read(path), Saved(path));
        }
    }
}

TEST_F(SaveFaults, AFailedWriteIsToldOnceAndHarmsNothing) {
    for (const int error : {ENOSPC, EDQUOT, EROFS, EACCES, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        Save save;
        // One failure for each of the two saves below: a failed write is not repeated within the
        // same call, and the third save finds no fault left.
        File::Faults::Fail(Faults::eWrite, 1, error, 2);
        player.Coin = 999;
        save.WriteGlobal(player);
        save.WriteGlobal(player);
        // Two failed saves in a row give a single notice, not one each.
        EXPECT_THAT(save.TakeNotices(), ElementsAre(Field(&Save::Notice::error, error)));
        EXPECT_EQ(Storage::Read(kGlobalPath), Saved(kGlobalPath));
        EXPECT_EQ(Storage::Read("SaveData/Global.bin.last"), Saved("SaveData/Global.bin.last"));

        // Once a save succeeds, the trouble is over: the new coins are on disk and nothing more is
        // told.
        save.WriteGlobal(player);
        EXPECT_EQ(LoadedCoins(save), 999);
        EXPECT_THAT(save.TakeNotices(), IsEmpty());
        Restore(kGlobalPath, Saved(kGlobalPath));
    }
}

TEST_F(SaveFaults, WithBothGenerationsDamagedBothAreKeptAsideAndWhatIsSaneStays) {
    constexpr int kShiba = 5;
    player.Ruby = 77;
    player.m_StrokeLimitTimer = {2026, 5, 1, 8, 0, 0};
    player.isTodayInfomationNoPrintArray_Two[3] = true;
    player.m_FriendID = "0123456789";
    PetRecord pet;
    pet.FirstGameInit();
    pet.PetID = kShiba;
    pet.SetPetName("Hana");
    // Saved twice so that both generations hold these values. After one save, the last generation
    // would still hold the fixture's own.
    for (int save = 0; save < 2; ++save) {
        Save().WriteGlobal(player);
        Save().WritePetModel(pet);
    }
    for (const char* path : {kGlobalPath, kPetPath}) {
        SCOPED_TRACE(path);
        // Only a checksum byte is flipped, so that every field can still be read.
        std::map<std::string, std::string> damaged;
        for (const std::string& file : {std::string(path), Storage::LastGenerationOf(path)}) {
            damaged[file] = Storage::Read(file).value();
            damaged[file].back() ^= 1;
            Storage::Write(file, damaged[file]);
        }
        Save save;
        Global readPlayer;
        // A value that neither the file nor a new game is expected to hold, so that 77 below can
        // only come from the load.
        readPlayer.Ruby = -1;
        save.LoadGlobal(readPlayer);
        PetRecord readPet;
        save.LoadPetModel(readPet);
        if (path == std::string(kGlobalPath)) {
            // The file holds 222 coins, but with no sound trailer behind them they are not
            // believed, while the fields checked next are salvaged.
            EXPECT_EQ(readPlayer.Coin, 1) << "a new game's purse";
            EXPECT_EQ(std::tuple(readPlayer.Ruby, readPlayer.m_StrokeLimitTimer,
                                 readPlayer.isTodayInfomationNoPrintArray_Two[3], readPlayer.m_FriendID),
                      std::tuple(77, player.m_StrokeLimitTimer, true, "0123456789"));
        } else {
            EXPECT_EQ(std::tuple(readPet.GetID(), readPet.GetPetName()), std::tuple(kShiba, "Hana"));
        }
        EXPECT_EQ(Storage::Read(fmt::format("{}.damaged", path)), damaged[path]);
        EXPECT_EQ(Storage::Read(fmt::format("{}.last.damaged", path)), damaged[Storage::LastGenerationOf(path)]);
        // Later saves write over neither, and the next damage takes new names.
        save.WriteGlobal(readPlayer);
        save.WritePetModel(readPet);
        // The second round of saves matters: it replaces the last generation as well, so a copy
        // kept under either name would show the damage.
        save.WriteGlobal(readPlayer);
        save.WritePetModel(readPet);
        EXPECT_EQ(Storage::Read(fmt::format("{}.last.damaged", path)), damaged[Storage::LastGenerationOf(path)]);
        // Damages both generations anew while the first copies still lie aside, which forces a
        // second pair of names.
        for (const std::string& file : {std::string(path), Storage::LastGenerationOf(path)}) Storage::Write(file, "x");
        Save().LoadGlobal(readPlayer);
        Save().LoadPetModel(readPet);
        EXPECT_EQ(Storage::Read(fmt::format("{}.damaged2", path)), "x");
        EXPECT_EQ(Storage::Read(fmt::format("{}.last.damaged2", path)), "x");
        // Two saves of each file make both generations sound again, with the full values, before
        // the loop turns to the other path.
        Save().WriteGlobal(player);
        Save().WritePetModel(pet);
        Save().WriteGlobal(player);
        Save().WritePetModel(pet);
    }
}

TEST_F(SaveFaults, ADamagedLastGenerationIsSetAsideBeforeASaveTakesItsPlace) {
    // Each is given the sound bytes of the file's own last generation.
    const auto write = [](const fs::path& last, std::string_view bytes) {
        File::WriteSynced(last, bytes, File::IfExists::eReplace);
    };
    // Each entry spoils the last generation in its own way. The folder and the pipe need the name
    // to be free, which the loop below sees to.
    const auto spoilers = std::map<std::string, std::function<void(const fs::path&, std::string)>>{
        {"a folder", [](const fs::path& last, const std::string&) { fs::create_directory(last); }},
        {"a pipe", [](const fs::path& last, const std::string&) { mkfifo(last.c_str(), 0600); }},
        {"flipped",
         [&](const fs::path& last, std::string bytes) {
             bytes[bytes.size() / 2] ^= 1;
             write(last, bytes);
         }},
        {"cut", [&](const fs::path& last, const std::string& bytes) { write(last, bytes.substr(0, 20)); }},
        {"empty", [&](const fs::path& last, const std::string&) { write(last, ""); }},
        {"40 GB",
         [&](const fs::path& last, const std::string&) {
             write(last, "");
             // 40 << 30 is 42,949,672,960 bytes, far past the cap, though the file holds no data.
             fs::resize_file(last, 40ull << 30);
         }},
    };
    for (const char* path : {kGlobalPath, kPetPath}) {
        for (const auto& [name, spoil] : spoilers) {
            SCOPED_TRACE(fmt::format("{}.last {}", path, name));
            const std::string last = Storage::LastGenerationOf(path), aside = last + ".damaged";
            // Done before Restore opens these names for writing: a folder cannot be opened so, and
            // a pipe would wait for a reader. Removing a name that does not exist is no error.
            for (const std::string& file : {last, aside}) fs::remove(Storage::PathOf(file));
            Restore(path, Saved(path));
            // Restore has just written this file again, and creating a folder or a pipe fails
            // where the name is taken.
            fs::remove(Storage::PathOf(last));
            spoil(Storage::PathOf(last), Saved(last));
            // The type is noted before the saves, because that is all that can be compared for a
            // folder, a pipe or a file over the cap.
            const auto status = fs::symlink_status(Storage::PathOf(last));
            int error = 0;
            const std::optional<std::string> damaged = Storage::Read(last, error, Save::kMostBytes);
            Save save;
            PetRecord pet;
            pet.FirstGameInit();
            pet.SetPetName("Later");
            player.Coin = 333;
            // The first save has to move the damaged file aside to make room for the current one;
            // the second then replaces a sound last generation as usual.
            for (int write = 0; write < 2; ++write) {
                path == std::string(kGlobalPath) ? save.WriteGlobal(player) : save.WritePetModel(pet);
            }
            // isSaved goes by the bare file name, without the folder.
            EXPECT_TRUE(save.isSaved(fs::path(path).filename().string()));
            EXPECT_EQ(path == std::string(kGlobalPath) ? std::to_string(LoadedCoins(save)) : LoadedName(save),
                      path == std::string(kGlobalPath) ? "333" : "Later");
            EXPECT_EQ(fs::symlink_status(Storage::PathOf(aside)).type(), status.type());
            if (damaged) {
                EXPECT_EQ(Storage::Read(aside), damaged);
            }
            // The current file was sound all along, so the player lost nothing and is told
            // nothing.
            EXPECT_THAT(save.TakeNotices(), IsEmpty());
            fs::remove(Storage::PathOf(aside));
        }
    }
}

TEST_F(SaveFaults, AFailedWriteIsMadeGoodByTheNextSaveOfAnyFileOrTheQuit) {
    // One failed write and the event that must make up for it.
    struct Case {
        const char* path;
        int error;
        /// What comes after the failed write.
        std::function<void(Save&)> then;
    };
    PetRecord pet;
    pet.FirstGameInit();
    pet.SetPetName("Later");
    const std::vector<Case> cases = {
        {kGlobalPath, ENOSPC, [&](Save& save) { save.WritePetModel(pet); }},
        {kGlobalPath, EIO, [](Save& save) { save.Flush(); }},
        {kPetPath, EROFS, [&](Save& save) { save.WriteGlobal(player); }},
        {kPetPath, EDQUOT, [](Save& save) { save.Flush(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.path, std::strerror(test.error)));
        Restore(kGlobalPath, Saved(kGlobalPath));
        Save save;
        const std::string name = fs::path(test.path).filename();
        player.Coin = 555;
        // Only the first write fails, so what `then` sets off finds the disk working again.
        File::Faults::Fail(Faults::eWrite, 1, test.error, 1);
        test.path == std::string(kGlobalPath) ? save.WriteGlobal(player) : save.WritePetModel(pet);
        EXPECT_EQ(Storage::Read(test.path), Saved(test.path));
        EXPECT_FALSE(save.isSaved(name));
        // Either the other file is saved or Flush is called. The failed file is never handed over
        // a second time, so its content must have been kept by the Save.
        test.then(save);
        EXPECT_TRUE(save.isSaved(name));
        const bool isPet = test.path == std::string(kPetPath);
        EXPECT_EQ(isPet ? LoadedName(save) : std::to_string(LoadedCoins(save)), isPet ? "Later" : "555");
        EXPECT_THAT(save.TakeNotices(), IsEmpty()) << "one fault that was made good is not told";
    }
}

TEST_F(SaveFaults, APipeInPlaceOfAFileIsSetAsideAndNeverWaitedFor) {
    for (const char* path : {kGlobalPath, kPetPath}) {
        SCOPED_TRACE(path);
        // Puts the other three files back; the file itself is removed next, since mkfifo fails on
        // a name that is taken.
        Restore(path, "");
        fs::remove(Storage::PathOf(path));
        // Opening a pipe for reading waits until someone opens it for writing, and here nobody
        // does, so a load that simply opened it would hang the test.
        ASSERT_EQ(mkfifo(Storage::PathOf(path).c_str(), 0600), 0);
        Save save;
        const bool isPet = path == std::string(kPetPath);
        EXPECT_EQ(std::pair(LoadedCoins(save), LoadedName(save)),
                  std::pair(isPet ? kNewCoins : kOldCoins, std::string(isPet ? "Old" : "New")));
        EXPECT_TRUE(fs::is_fifo(Storage::PathOf(fmt::format("{}.damaged", path))));
        fs::remove(Storage::PathOf(fmt::format("{}.damaged", path)));
    }
}

TEST_F(SaveFaults, ACountForARowThatTheTableLacksIsKept) {
    const size_t rows = player.FoodItems.size();
    // Adds two rows and fills only the second. With 30 rows the size becomes 32, row 31 holds 7
    // and row 30 stays at its default, so the comparison below covers the length and the gap too.
    player.FoodItems.resize(rows + 2);
    player.FoodItems[rows + 1] = 7;
    Save save;
    save.WriteGlobal(player);
    Global read;
    save.LoadGlobal(read);
    EXPECT_EQ(read.FoodItems, player.FoodItems);
}

TEST_F(SaveFaults, TheSettingsAreKeptAsTheSaveIs) {
    using State = SettingsFile::Password::State;
    constexpr const char* kSettings = "Settings.txt";
    const SettingsFile::Password first = SettingsFile::BackendPassword();
    ASSERT_EQ(first.state, State::eKept);
    // This write comes after the one that made the password, so a last generation exists by the
    // next line, where value() insists on it.
    ASSERT_TRUE(SettingsFile::Set("window", "10,20,480,800,0"));
    const std::string current = Storage::Read(kSettings).value(), last = Storage::Read("Settings.txt.last").value();
    // Changes the last character of the first match of `at`: '1' ^ 1 is '0', so "window=10,20"
    // becomes "window=00,20". `at` has to occur in `bytes`; with npos the index would wrap round
    // to a byte near the start.
    const auto flip = [](std::string bytes, std::string_view at = "window=1", char bit = 1) {
        bytes[bytes.find(at) + at.size() - 1] ^= bit;
        return bytes;
    };
    // Its first letter in the other case: still a sane password, but not the player's.
    const std::string password =
        "backend-password=" + first.value.substr(0, first.value.find_first_not_of("0123456789") + 1);
    // In ASCII 0x20 separates the cases: 'a' is 0x61 and 'A' is 0x41. For the password 12ab the
    // text searched for ends in "12a", so the result is 12Ab.
    const auto flipPassword = [&](const std::string& bytes) { return flip(bytes, password, 0x20); };
    struct Case {
        const char* name;
        std::function<void()> spoil;
        // What BackendPassword must report on the first call after the damage.
        State state;
        /// Whether the file is left exactly as it was.
        bool isLeftAlone;
        /// The files that are kept aside.
        std::vector<std::string> setAside = {};
    };
    const std::vector<Case> cases = {
        {"a read that fails three times", [] { File::Faults::Fail(Faults::eRead, 1, EIO, 3); }, State::eKept, true},
        {"EIO four times", [] { File::Faults::Fail(Faults::eRead, 1, EIO, 4); }, State::eRestored, true},
        {"no permission", [] { File::Faults::Fail(Faults::eRead, 1, EACCES, kEveryTry); }, State::eRestored, true},
        {"no permission, and no copy",
         [] {
             Storage::Remove("Settings.txt.last");
             File::Faults::Fail(Faults::eRead, 1, EACCES, kEveryTry);
         },
         State::eLost, true},
        {"damaged",
         [&] { Storage::Write(kSettings, flip(current)); },
         State::eRestored,
         false,
         {"Settings.txt.damaged"}},
        // What is left of a damaged file may look sane, but a password is taken only from a sound one.
        {"damaged, and no copy",
         [&] {
             Storage::Write(kSettings, flip(current));
             Storage::Remove("Settings.txt.last");
         },
         State::eLost,
         false,
         {"Settings.txt.damaged"}},
        {"its password damaged in both",
         [&] {
             Storage::Write(kSettings, flipPassword(current));
             Storage::Write("Settings.txt.last", flipPassword(last));
         },
         State::eLost,
         false,
         {"Settings.txt.damaged", "Settings.txt.last.damaged"}},
        {"its copy damaged",
         [&] { Storage::Write("Settings.txt.last", flipPassword(last)); },
         State::eKept,
         false,
         {"Settings.txt.last.damaged"}},
        {"its copy a folder",
         [&] { Storage::Remove("Settings.txt.last"), fs::create_directory(Storage::PathOf("Settings.txt.last")); },
         State::eKept,
         false,
         {"Settings.txt.last.damaged"}},
        {"cut, and its copy damaged",
         [&] {
             Storage::Write(kSettings, current.substr(0, current.find("window")));
             // The appended line makes sure that flip has a "window=1" to find in the copy.
             Storage::Write("Settings.txt.last", flip(last + "window=1\n"));
         },
         State::eKept,
         false,
         {"Settings.txt.last.damaged"}},
        {"lost", [] { Storage::Remove(kSettings); }, State::eRestored, false},
        {"40 GB",
         [&] { fs::resize_file(Storage::PathOf(kSettings), 40ull << 30); },
         State::eRestored,
         false,
         {"Settings.txt.damaged"}},
        {"a pipe",
         [&] { Storage::Remove(kSettings), mkfifo(Storage::PathOf(kSettings).c_str(), 0600); },
         State::eRestored,
         false,
         {"Settings.txt.damaged"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Clears away the copies that earlier cases set aside as well. One left over would push
        // the next to a "damaged2" name, which the last check of the loop rules out.
        for (const auto& entry : fs::directory_iterator(Storage::Folder())) {
            if (entry.path().filename().string().starts_with(kSettings)) fs::remove(entry);
        }
        Storage::Write(kSettings, current);
        Storage::Write("Settings.txt.last", last);
        test.spoil();
        const SettingsFile::Password password = SettingsFile::BackendPassword();
        EXPECT_EQ(password.state, test.state);
        // A lost password comes back empty; in all other cases it has to be the very first one,
        // never a newly made one.
        EXPECT_EQ(password.value, test.state == State::eLost ? "" : first.value);
        // What is left of this case's faults must not strike the checks that follow.
        File::Faults::Clear();
        if (test.isLeftAlone) {
            // Makes the file unreadable once more, for all four tries, so Set has to refuse rather
            // than write a file without the settings it could not read. The read below then finds
            // the faults used up.
            File::Faults::Fail(Faults::eRead, 1, EACCES, kEveryTry);
            EXPECT_FALSE(SettingsFile::Set("window", "0,0,480,800,0"));
            EXPECT_EQ(File::Read(Storage::PathOf(kSettings)), current) << "nothing is written over it";
        } else if (test.state == State::eLost) {
            // Nor is one made at the next start, or a setting's write, while the damaged files lie aside.
            ASSERT_TRUE(SettingsFile::Set("window", "0,0,480,800,0"));
            EXPECT_EQ(SettingsFile::BackendPassword().state, State::eLost);
            EXPECT_EQ(SettingsFile::Get("backend-password"), std::nullopt);
        } else {
            // The file is whole again, with the password, and the damaged one lies beside it.
            EXPECT_EQ(SettingsFile::BackendPassword().state, State::eKept);
            EXPECT_EQ(SettingsFile::Get("backend-password"), first.value);
        }
        for (const std::string& file : test.setAside) EXPECT_TRUE(Storage::Exists(file)) << file;
        // The same damage is met by several calls in a case but must be set aside only once.
        EXPECT_EQ(Storage::Exists("Settings.txt.damaged2"), false);
    }
}

TEST_F(SaveFaults, FilesArePrivateAndTheirTemporaryFollowsNoLink) {
    // Lies beside the storage folder and not in it, with the process id in its name so that test
    // runs at the same time do not share it.
    const fs::path outside = Storage::Folder().parent_path() / fmt::format("fluffin-outside-{}", getpid());
    File::WriteSynced(outside, "not the game's", File::IfExists::eReplace, 0644);
    // Takes the name that a save gives its temporary file. Were the link followed, the save would
    // write over the file outside.
    fs::create_symlink(outside, Storage::PathOf("SaveData/Global.bin.new"));
    Save().WriteGlobal(player);
    EXPECT_EQ(File::Read(outside), "not the game's");
    fs::remove(outside);

    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
    // Read and write for the owner alone, 0600; the folders below are 0700.
    EXPECT_EQ(mode(Storage::PathOf(kGlobalPath)), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(Storage::PathOf("SaveData")), fs::perms::owner_all);
    EXPECT_EQ(mode(Storage::Folder()), fs::perms::owner_all);
}

TEST_F(SaveFaults, EveryStepOfASaveThatFailsLeavesTheNewestSoundFileToRead) {
    // The calls of one save, counted once.
    File::Faults::Sweep(Storage::Folder(), 0, 0);
    player.Coin = 333;
    Save().WriteGlobal(player);
    const std::vector<File::Faults::Counted> calls = File::Faults::AllCounted();
    // Guards against a loop that passes because hardly any call was counted.
    ASSERT_GE(calls.size(), 8u);
    // Sweep counts calls from 1, the vector from 0, hence nth - 1 in the trace.
    for (size_t nth = 1; nth <= calls.size(); ++nth) {
        for (const int error : {EIO, ENOSPC, EACCES}) {
            SCOPED_TRACE(fmt::format("{} of {} with {}", File::Faults::NameOf(calls[nth - 1].call), calls[nth - 1].path,
                                     std::strerror(error)));
            Restore(kGlobalPath, Saved(kGlobalPath));
            // A save that failed halfway may have left its temporary file, which Restore does not
            // touch.
            fs::remove(Storage::PathOf("SaveData/Global.bin.new"));
            Save save;
            // Armed after the files are put back, so that the count starts at the first call of
            // the save itself.
            File::Faults::Sweep(Storage::Folder(), static_cast<int>(nth), error);
            save.WriteGlobal(player);
            File::Faults::Clear();
            // The next start reads the new save where it is whole, or else the one before, never less.
            Save next;
            const int read = LoadedCoins(next);
            // 111 coins would mean that the failure cost two saves, and 1 that it cost the game.
            EXPECT_TRUE(read == 333 || read == kNewCoins) << read;
            // And the next save of any file makes it good.
            PetRecord pet;
            pet.FirstGameInit();
            save.WritePetModel(pet);
            // Reads with yet another Save, so the 333 must have reached the disk and not only the
            // memory of `save`.
            Save later;
            EXPECT_EQ(LoadedCoins(later), 333);
            // A failed call is no damage, so no file may have been set aside as if it were.
            for (const auto& file : fs::directory_iterator(Storage::PathOf("SaveData"))) {
                EXPECT_FALSE(file.path().string().ends_with(".damaged")) << file.path();
            }
        }
    }
}

TEST_F(SaveFaults, ANewerVersionsFileIsKeptAsideBeforeThisOneSavesOverIt) {
    std::string_view record;
    Seal::Open(Saved(kGlobalPath), record);
    BinaryReader reader{std::string(record)};
    reader.ReadString();
    const std::string fields(record.substr(record.size() - reader.Remaining()));
    // Builds a sound file headed by the given version, with the fixture's own fields, so every
    // file made here loads as 222 coins.
    const auto newer = [&](const std::string& version) {
        BinaryWriter writer;
        writer.WriteString(version);
        // Fields that this version does not know follow its own.
        return Seal::Sealed(writer.Bytes() + fields + "fields of " + version);
    };
    const std::string bytes = newer("3.1.0");
    Storage::Write(kGlobalPath, bytes);
    Save save;
    EXPECT_EQ(LoadedCoins(save), kNewCoins);
    // The first save has to keep the newer file under its version; the second shows that later
    // saves leave that copy alone.
    for (int write = 0; write < 2; ++write) save.WriteGlobal(player);
    EXPECT_EQ(Storage::Read("SaveData/Global.bin.3.1.0"), bytes);

    // Of the copies that newer versions left, the three newest by version stay, as of those set aside.
    for (const std::string version : {"3.10.0", "4.0.0", "3.2.0", "3.9.1"}) {
        Storage::Write(kGlobalPath, newer(version));
        Save later;
        EXPECT_EQ(LoadedCoins(later), kNewCoins);
        later.WriteGlobal(player);
    }
    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(Storage::PathOf("SaveData"))) {
        const std::string name = file.path().filename();
        // "Global.bin." has 11 characters, so at(11) is the first one after it. A digit there
        // marks a version's copy, unlike ".last" or ".new".
        if (name.starts_with("Global.bin.") && std::isdigit(static_cast<unsigned char>(name.at(11))))
            kept.push_back(name);
    }
    // Versions are compared number by number, so 3.10.0 outranks 3.9.1 and 3.2.0, and 3.1.0 and
    // 3.2.0 go. Compared as text, 3.10.0 would have been dropped in favour of 3.2.0. The order of
    // writing does not count either, as 3.2.0 came after 4.0.0.
    EXPECT_THAT(kept, UnorderedElementsAre("Global.bin.4.0.0", "Global.bin.3.10.0", "Global.bin.3.9.1"));
    EXPECT_EQ(Storage::Read("SaveData/Global.bin.4.0.0"), newer("4.0.0"));
}

TEST_F(SaveFaults, OnlyTheNewestThreeCopiesAreKeptAsideAndARestoredFileKeepsItsSize) {
    const size_t size = Saved(kPetPath).size();
    for (int start = 0; start < 25; ++start) {
        std::string damaged = Saved(kPetPath);
        // Flips a different byte in each round, 0 to 24, so no two damaged files are alike.
        damaged[start] ^= 1;
        Restore(kPetPath, damaged);
        // LoadedName takes a Save&, to which a temporary cannot bind; the dereferenced pointer
        // can, and its Save lives until the end of the statement.
        EXPECT_EQ(LoadedName(*std::make_unique<Save>()), "Old");
        EXPECT_EQ(Storage::Read(kPetPath)->size(), Saved("SaveData/PetModel.bin.last").size()) << "start " << start;
    }
    std::vector<std::string> aside;
    for (const auto& file : fs::directory_iterator(Storage::PathOf("SaveData"))) {
        if (file.path().string().find(".damaged") != std::string::npos) aside.push_back(file.path().filename());
    }
    std::ranges::sort(aside);
    // The numbers go on from the highest one rather than filling gaps: 25 damaged files end at
    // damaged25, with 23 and 24 beside it. Sorting as text is enough here, as all three have two
    // digits.
    EXPECT_THAT(aside, ElementsAre("PetModel.bin.damaged23", "PetModel.bin.damaged24", "PetModel.bin.damaged25"));
    EXPECT_EQ(Storage::Read("SaveData/PetModel.bin.damaged25")->size(), size);
}

TEST_F(SaveFaults, AFileOverItsCapIsRefusedBeforeItIsRead) {
    const fs::path path = Storage::PathOf(kGlobalPath);
    fs::resize_file(path, 40ull << 30);  // sparse: it takes no room
    int error = 0;
    EXPECT_FALSE(File::Read(path, error, Save::kMostBytes));
    // This errno shows that the size was the reason, and not a read that ran out of memory.
    EXPECT_EQ(error, EFBIG);
    Save save;
    // For a load, a file over the cap counts as damaged, so the save before is read.
    EXPECT_EQ(LoadedCoins(save), kOldCoins);
}

}  // namespace
}  // namespace fluffin
