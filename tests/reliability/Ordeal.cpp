/*
 * Sets up a saved game with two pets and offers the steps that tests repeat on it. The constructor
 * plays a first life in a process of its own, so later lives share only the data folder and
 * `options` with it. GetHome then brings a life past its title, and ExpectBothPets and SaveFiles
 * look at what survived.
 */
#include "reliability/Ordeal.h"

#include "drive/Monkey.h"
#include "pet/PetModelManager.h"
#include "platform/files/File.h"

namespace fluffin {
namespace {

constexpr int kLongestMorningFrames = 60'000;

void AdoptTwo(Global&, PetModelManager& pet) {
    PutInPetInfo guest{pet, "Tama"};
    // Differs from the pet at home in kind and name, so ExpectBothPets notices a swap.
    guest.PetID = kCat;
    pet.m_PutinPetInfo.push_back(guest);
}

}  // namespace

int Setting(const char* variable, int shortForm) {
    const char* text = std::getenv(variable);
    // Text that doesn't start with a number makes stoi throw; "12x" gives 12.
    return text ? std::stoi(text) : shortForm;
}

Ordeal::Ordeal() {
    options.settings.dataFolder = Driver::ScratchFolder();
    options.seed = Setting("FLUFFIN_SEED", 1);
    Live([&] { PreparedGame game({.coins = kCoins, .adjust = AdoptTwo, .options = options}); });
    // Only after the first life, so that the next one starts a minute later.
    options.clock = options.clock.AddMinutes(1);
}

void Ordeal::Live(const std::function<void()>& life) {
    Driver::InOwnProcess([&] {
        life();
        // Failures recorded in the child's memory don't reach the parent's test, so they leave as
        // an exception.
        if (HasFailure()) throw DriverError("an expectation failed");
    });
}

void Ordeal::GetHome(Driver& game) {
    game.Run("until object TouchStart\nwait 2\ntap @TouchStart");
    while (MainManager::GetInstance().m_eGameState != eGameState::eMainManu) {
        // Counts the frames of the whole life, not just those since the tap.
        if (Scene::FrameCount() > kLongestMorningFrames || game.hasQuit()) throw DriverError("the pet never got up");
        PlayAtRandom(game, 1);
    }
}

void Ordeal::ExpectBothPets() {
    const PetModelManager& pet = MainManager::GetInstance().Pet();
    EXPECT_EQ(std::tuple(pet.PetID, pet.GetPetName()), std::tuple(kDog, "Mochi"));
    // ASSERT returns here, before an empty list is indexed.
    ASSERT_EQ(pet.m_PutinPetInfo.size(), 1u);
    EXPECT_EQ(std::tie(pet.m_PutinPetInfo[0].PetID, pet.m_PutinPetInfo[0].Name), std::tuple(kCat, "Tama"));
}

std::map<std::string, std::string> Ordeal::SaveFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(options.settings.dataFolder / "SaveData")) {
        files[file.path().filename()] = File::Read(file).value();
    }
    return files;
}

}  // namespace fluffin
