#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "frame/Global.h"
#include "frame/consts/Player.h"
#include "frame/ui/SaveNoticeWindow.h"
#include "pet/PetModelManager.h"
#include "reliability/Ordeal.h"

namespace fluffin {
namespace {

namespace fs = std::filesystem;

/// The saved player of `Ordeal`, whose files are damaged as a crash or a disk damages them, and who then starts the
/// game on the next morning.
class DamagedStarts : public Ordeal {
protected:
    DamagedStarts() {
        // One more start and quit, so that each file's generation before is that player too.
        Live([&] { Driver game(options); });
        m_Saved = SaveFiles();
        options.clock = options.clock.AddDays(1);
    }

    /// Puts every file back as it was saved, but `name` as `bytes`, and leaves out the names in `missing`.
    void Spoil(const std::string& name, const std::string& bytes, const std::set<std::string>& missing = {}) const {
        const fs::path folder = options.settings.dataFolder / "SaveData";
        fs::remove_all(folder);
        fs::create_directory(folder);
        for (const auto& [file, saved] : m_Saved) {
            if (!missing.contains(file))
                std::ofstream(folder / file, std::ios::binary) << (file == name ? bytes : saved);
        }
    }

    /// The game finds both pets, every coin and a player who has adopted.
    void ExpectNothingLost() {
        Live([&] {
            Driver game(options);
            ExpectBothPets();
            EXPECT_EQ(Global::GetInstance().Coin, kCoins);
            EXPECT_EQ(Global::GetInstance().m_TutrialFlag, Consts::eTUTORIAL_FLAG::eTUTORIAL_TUTORIAL_END);
        });
    }

    std::map<std::string, std::string> m_Saved;
};

TEST_F(DamagedStarts, CutOrFlippedFilesCostNothingOfTheSaveBefore) {
    // `./check soak` cuts each file at every 1/64 of its length and flips many more bits.
    const int cuts = Setting("FLUFFIN_START_CUTS", 8);
    const int flips = Setting("FLUFFIN_START_FLIPS", 8);
    RandomGenerator random(options.seed);
    int starts = 0;
    for (const char* name : {"Global.bin", "PetModel.bin"}) {
        const std::string& whole = m_Saved.at(name);
        std::vector<std::string> damaged;
        for (int piece = 0; piece < cuts; ++piece) damaged.push_back(whole.substr(0, whole.size() * piece / cuts));
        for (int flip = 0; flip < flips; ++flip) {
            std::string bytes = whole;
            bytes[random.Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
            damaged.push_back(bytes);
        }
        for (const std::string& bytes : damaged) {
            if (HasFailure()) break;
            SCOPED_TRACE(fmt::format("{} damaged at start {}", name, ++starts));
            Spoil(name, bytes);
            ExpectNothingLost();
        }
    }
    fmt::print("{} damaged starts\n", starts);
}

TEST_F(DamagedStarts, ALostPlayersRecordNeverPutsThePetUpForAdoption) {
    // Not a byte of the record is left, but the pet is.
    Spoil("", "", {"Global.bin", "Global.bin.last"});
    Live([&] {
        Driver game(options);
        ExpectBothPets();
        EXPECT_EQ(Global::GetInstance().m_TutrialFlag, Consts::eTUTORIAL_FLAG::eTUTORIAL_TUTORIAL_END);
        GetHome(game);
        EXPECT_GT(Global::GetInstance().Coin, 0);
    });
}

TEST_F(DamagedStarts, APipeInPlaceOfAFileIsSetAsideAndTheStartGoesOn) {
    for (const char* name : {"SaveData/Global.bin", "SaveData/PetModel.bin", "Settings.txt"}) {
        SCOPED_TRACE(name);
        Spoil("", "");
        const fs::path path = options.settings.dataFolder / name;
        fs::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        ExpectNothingLost();
        EXPECT_TRUE(fs::is_fifo(path.string() + ".damaged"));
        fs::remove(path.string() + ".damaged");
    }
}

TEST_F(DamagedStarts, TheTitleWaitsWhileTheNoticeIsOpen) {
    // Neither generation of the pet's file can be read, so the player is told; a START under the notice would open
    // the morning's windows beneath it.
    Spoil("PetModel.bin", "", {"PetModel.bin.last"});
    Live([&] {
        Driver game(options);
        game.Run("until object TouchStart\nwait 30");
        const Ref<SaveNoticeWindow> notice = game.Find<SaveNoticeWindow>();
        ASSERT_TRUE(notice && notice->isOpen());
        game.Run("tap @TouchStart\nwait 30\nexpect state eTitle\ntap @Frame/Ok\nwait 30");
        EXPECT_FALSE(notice->isOpen());
        game.Run("tap @TouchStart\nuntil no state eTitle 300");
    });
}

}  // namespace
}  // namespace fluffin
