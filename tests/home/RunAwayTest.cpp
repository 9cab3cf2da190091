/*
 * Checks the screen shown when the pet has run away: searching brings it home, giving it up leads
 * to the pet shop, and a player without coins is not offered the shop. The fixture sets the
 * runaway state by hand and then goes through the title, so the start button itself has to choose
 * eHomeRunAway.
 */
#include <gtest/gtest.h>

#include "pet/PetModelManager.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

class RunAway : public testing::TestWithParam<const char*> {
protected:
    RunAway() {
        game.Pet().Glow = 1;
        // Set before the title is entered, since the tap on START is what leads to the runaway
        // screen.
        game.Pet().m_IsHomeRunAway = true;
        game.Main().i_PetHouseBreaking();
        game.Main().BedShadow->SetVisible(false);
        game.Main().i_ChangeState(eGameState::eTitle);
        game.Run("wait 1\nuntil text START\nwait 2\ntap @TouchStart\nuntil state eHomeRunAway 20\nwait 10");
    }

    // The coins matter: with none, the NewPet button tapped below would be missing.
    PreparedGame game{{.coins = 9000, .options = {.settings = {.language = GetParam()}}}};
};

TEST_P(RunAway, APetThatIsFoundComesHomeSmall) {
    game.Run("tour run-away\ntap @Search\nwait 20\ntour run-away-found\ntap @Found/Ok\nuntil state eMainManu");
    // The fixture set this to 1, so the return home has to clear it.
    EXPECT_EQ(game.Pet().Glow, 0);
    EXPECT_EQ(game.Pet().GetPetName(), "Mochi");
}

TEST_P(RunAway, APetThatIsGivenUpLeavesTheHomeEmpty) {
    game.Run("tap @NewPet\nuntil state ePetShopZwei 30\nwait 60");
    EXPECT_FALSE(game.Pet().isPetPutinOK() || game.Pet().isPetTapOutOK());
}

// A suite of its own, because GoogleTest does not let TEST and TEST_P share a suite name.
TEST(RunAwayWithoutCoins, OffersNoShopThatCouldNotBeLeft) {
    PreparedGame game({.coins = 0});
    game.Enter(eGameState::eHomeRunAway);
    game.Run("wait 10\nexpect object Search\nexpect no object NewPet");
}

INSTANTIATE_TEST_SUITE_P(Languages, RunAway, testing::Values("en", "ja"));

}  // namespace
}  // namespace fluffin
