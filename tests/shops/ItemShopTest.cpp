/*
 * Plays the item shop inside a running game and checks what the player ends up with: coins, leads,
 * owned items, sounds and the objects on screen. Shopper adds the shop's steps to PreparedGame,
 * and the tests join them with short scripts passed to Run. Taps at fixed positions depend on
 * where the list stands, so the helpers wait before the next step. After a refused purchase the
 * window has to be closed and the main game mode awaited before the shop is used again. ItemShop's
 * tests run in English and Japanese, the others in English alone.
 */
#include <gmock/gmock.h>

#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/SceneManager.h"
#include "frame/consts/Items.h"
#include "frame/consts/Screen.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/Save.h"
#include "online/ads/AdsManager.h"
#include "platform/files/BinaryReader.h"
#include "platform/files/Seal.h"
#include "platform/files/Storage.h"
#include "platform/graphics/Camera.h"
#include "shops/items/ChargeWindow.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;
using testing::Contains;
using testing::ElementsAre;

constexpr int kMilk = 0;
constexpr int kMilkPrice = 20;
constexpr int kMaxFood = 37;
constexpr int kAdCoins = 10;
// These points lie in the first row of the unscrolled list. After a scroll only their x is still
// of use.
constexpr Vec2 kFirstPlus{164, 90};
constexpr Vec2 kFirstMinus{62, 90};

class Shopper : public PreparedGame {
public:
    Shopper(SavedGame save, const std::string& language) : PreparedGame(InLanguage(save, language)) {}

    void OpenShop(eGameState screen = eGameState::eMeal) {
        Enter(screen);
        Run("wait 40\ntap @ShopButton\nuntil object Checkout 10");
    }
    void Buy() { Run("tap @Checkout/Buy\nwait 10"); }
    // Eight drags of 360 units make 2880 in all. Callers need the very end of the list, since they
    // look there for the last article; a much longer list would need more drags.
    void ScrollToEnd() {
        for (int drag = 0; drag < 8; ++drag) Drag(6, {{-60, -240}, {-60, 120}});
        Wait(10);
    }
    // Needs a purse below kMilkPrice, so that buying one milk is refused and the offer opens. A
    // failing ASSERT leaves only this helper, and the calling test goes on.
    void OpenOffer() {
        OpenShop();
        Tap(kFirstPlus);
        Buy();
        ASSERT_TRUE(Main().m_ChargeWindow->CheckEmptyTime());
    }
    void UntilCurrencyWindowCloses() {
        Until([this] { return Main().m_eGameModeState == eMODE_STATE::eMAINGAME_MODE; }, 30);
    }

private:
    // Static because it runs before the base class is constructed: PreparedGame must already
    // receive the save with its language set.
    static SavedGame InLanguage(SavedGame save, const std::string& language) {
        save.options.settings.language = language;
        return save;
    }
};

class ItemShop : public testing::TestWithParam<std::string> {};
// The parameter itself becomes the test's suffix, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, ItemShop, testing::Values("en", "ja"), [](const auto& info) { return info.param; });

TEST_P(ItemShop, RefusesOneTooManyAndSellsForTheLastCoin) {
    Shopper game({.coins = 2 * kMilkPrice}, GetParam());
    game.OpenShop();
    const int stock = game.Player().ItemOwnerShipNum(eFOOD, kMilk);
    // The count starts at zero and must stop there: if it fell to -1, three taps on the plus would
    // show 2 and not 3.
    game.Tap(kFirstMinus);
    for (int i = 0; i < 3; ++i) game.Tap(kFirstPlus);
    game.Run("expect text \"3 x\"\ntour shop-food");

    // Three cost 60 with 40 in the purse, so nothing is sold. The count outlives the refusal: one
    // minus makes it 2, which costs exactly 40.
    game.Buy();
    game.Run("tour shop-out-of-coins\nexpect coins 40\ntap @Offer/Close");
    game.UntilCurrencyWindowCloses();
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eFOOD, kMilk), stock);

    game.Tap(kFirstMinus);
    game.Buy();
    EXPECT_THAT(game.TakeSounds(), Contains("ITEM_BUY"));
    game.Run("expect coins 0\nexpect no object Checkout\nexpect no object AddButton");
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eFOOD, kMilk), stock + 2);
}

TEST_P(ItemShop, WithNothingChosenBuyStillGivesUnderTheFingerButSellsNothing) {
    Shopper game({.coins = 2 * kMilkPrice}, GetParam());
    game.OpenShop();
    const int stock = game.Player().ItemOwnerShipNum(eFOOD, kMilk);
    game.Tap(kFirstMinus);
    const Driver::Seen buy = game.FindObject("Checkout/Buy").value();
    game.Down(buy.rect.Centre());
    EXPECT_EQ(buy.sprite->Tint(), Consts::TOUCH_COLOR);
    // Drops the sounds gathered so far, so that the check below hears only what the release
    // causes.
    game.TakeSounds();
    game.Up();
    game.Wait(10);
    EXPECT_THAT(game.TakeSounds(), testing::Not(Contains("ITEM_BUY")));
    game.Run("expect coins 40\nexpect object Checkout");
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eFOOD, kMilk), stock);
}

TEST_P(ItemShop, TheLastArticleCostsALeadAndTheListKeepsItsPlace) {
    Shopper game({.leads = 1}, GetParam());
    game.OpenShop();
    // A drag that begins on the plus must not count as a tap on it, or "1 x" would appear.
    game.Drag(5, {kFirstPlus, kFirstPlus + Vec2(0, 15)});
    game.Run("wait 60\nexpect no text \"1 x\"");
    game.ScrollToEnd();
    const Vec2 lastPlus(kFirstPlus.x, -180);
    // Two pieces need two leads and there is one. The row keeps its height through the refusal, so
    // a minus at the same y leaves one piece, paid with the last lead.
    game.Tap(lastPlus);
    game.Tap(lastPlus);
    game.Buy();
    game.Run("tour shop-out-of-leads\ntap @Message/Yes");
    game.UntilCurrencyWindowCloses();

    game.Tap({kFirstMinus.x, lastPlus.y});
    game.Buy();
    game.Run("expect leads 0\nexpect coins 1000\ntap @ShopButton\nwait 2");
    EXPECT_EQ(game.Player().ItemOwnerShipNum(eFOOD, kMaxFood), 1);
    EXPECT_TRUE(game.FindText(CommonPetData::getInstance().Item(eFOOD, kMaxFood).Name()));
}

TEST_P(ItemShop, TheLastOfManyPossessionsCanBePicked) {
    const auto ownAll = [](Global& player, auto&) { std::ranges::fill(player.FoodItems, 12); };
    Shopper game({.adjust = ownAll}, GetParam());
    game.OpenShop();
    game.Run("tap @PossessionTab\nwait 2\ntour shop-possessions");
    game.ScrollToEnd();
    game.TapText(CommonPetData::getInstance().Item(eFOOD, kMaxFood).Name());
    game.Run("wait 2\nexpect no object PossessionTab");
    EXPECT_EQ(game.FindObject("UseItemUI/Item").value().sprite->Frame(), kMaxFood);
}

TEST_P(ItemShop, LeavingAScreenTakesItsShopAlong) {
    Shopper game({.breed = kCat}, GetParam());
    // Each further screen is entered while the previous one's shop is still open, so leaving is
    // tested without a tap on Close.
    for (const eGameState screen : {eGameState::eCure, eGameState::eMiniGame, eGameState::eShower}) {
        game.OpenShop(screen);
        game.TourShot(fmt::format("shop-{}", ToInt(screen)));
    }
    game.Enter();
    game.Run("expect no object AddButton\nexpect no object Grip");
    EXPECT_TRUE(game.Main().m_ModelCamera->isEnabled()) << "the room and the pet are drawn again";
    EXPECT_TRUE(game.Main().m_MainCamera->isEnabled());
}

TEST(ItemShopCover, TheRoomAndThePetBehindTheStallAreLeftUndrawnUntilItCloses) {
    Shopper game({}, "en");
    game.OpenShop();
    const MainManager& main = game.Main();
    EXPECT_FALSE(main.m_ModelCamera->isEnabled());
    EXPECT_FALSE(main.m_MainCamera->isEnabled());
    EXPECT_TRUE(main.m_TopCamera->isEnabled());
    game.Run("tap @PossessionTab\nwait 2");
    EXPECT_FALSE(main.m_ModelCamera->isEnabled()) << "nor behind the other tab";
    game.Run("tap @Close\nuntil no object Checkout 10");
    EXPECT_TRUE(main.m_ModelCamera->isEnabled());
    EXPECT_TRUE(main.m_MainCamera->isEnabled());
}

TEST_P(ItemShop, ExchangesAndSavesAtOnceButTheCoinPageSellsNothing) {
    // Leads are held in two counts, here 3 and 10. Frame 4 yields no coins; frames 3 and 2
    // together take 10 leads, first the 3 of Life and then 7 of AddLife, which leaves 3.
    Shopper game({.coins = 0, .leads = 3, .adjust = [](Global& player, auto&) { player.AddLife = 10; }}, GetParam());
    game.Enter();
    game.Run("wait 60\ntap @Top/Exchange\nwait 10\ntour exchange\ntap @Frame/4/Button\nexpect coins 0");
    game.Run("tap @Frame/3/Button\ntap @Frame/2/Button\ntap @Frame/Close\nwait 10\nexpect no object Heap");
    Global saved;
    Save::GetInstance().LoadGlobal(saved);
    EXPECT_THAT((std::array{saved.Coin, saved.Life, saved.AddLife}), ElementsAre(1500, 0, 3));

    game.Main().LeadBuyMode();
    game.Wait(15);
    const std::string earlierMessage = game.FindObject("Message/Text").value().text;
    game.TapObject("Message/Yes");
    game.UntilCurrencyWindowCloses();

    game.Run("tap @CoinShop\nwait 10\ntour coin-page\ntap @Page/7/Button\nwait 15\ntour coin-page-refusal");
    EXPECT_NE(game.FindObject("Message/Text").value().text, earlierMessage);
    game.TapObject("Message/Yes");
    game.UntilCurrencyWindowCloses();
    game.Run("expect coins 1500\nexpect leads 3");
}

TEST_P(ItemShop, SundaysAdPaysTheThirtyItPromises) {
    // 10 May 2026 is a Sunday. The ad then pays three times kAdCoins, and the offer must name the
    // same sum.
    Shopper game({.coins = 0, .options = {.clock = {2026, 5, 10, 9, 0, 0}}}, GetParam());
    game.OpenOffer();
    game.Run("expect text 30\ntour shop-sunday-offer\ntap @Offer/Ad\nwait 10\ntap @AdPoster\nuntil coins 30 300");
    EXPECT_TRUE(game.Main().m_ChargeWindow->CheckEmptyTime());
}

TEST(OutOfCoins, ClosingRightAfterAnAdSettlesIt) {
    Shopper game({.coins = 0}, "en");
    game.OpenOffer();
    // AdClose earns nothing and AdPoster earns kAdCoins. The offer is closed after a wait of 5,
    // far less than the payment takes, so closing happens while the ad is still unsettled.
    for (const auto& [exit, coins] : {std::pair{"AdClose", 0}, {"AdPoster", kAdCoins}}) {
        game.Run(fmt::format("tap @Offer/Ad\nwait 10\ntap @{}\nwait 5\ntap @Offer/Close", exit));
        game.Until([&] { return game.Main().m_eGameModeState == eMODE_STATE::eMAINGAME_MODE; }, 200);
        EXPECT_EQ(game.Player().Coin, coins);
        EXPECT_FALSE(game.Main().isNetworkAdCoinEmptyType);
        game.Run("clock +600\nwait 10");
        // Opens the offer again for the next round and, after the last one, for the walk: 10 coins
        // still do not buy a milk for 20.
        game.Buy();
    }
    game.TapObject("Offer/Walk");
    game.UntilState(eGameState::eStart, 60);
    game.Until([] { return SceneManager::GetInstance().FadeAlpha() <= 0; });
    game.Run("expect leads 4\nexpect no object AddButton");
}

TEST(OutOfCoins, TheAdPaysEightyTicksAfterItHasEnded) {
    Shopper game({.coins = 0}, "en");
    game.OpenOffer();
    game.Run("tap @Offer/Ad\nwait 10\ntap @AdPoster");
    game.Until([] { return AdsManager::isAdsEnd(); });
    int frames = 0;
    // 80 / 62.5 is 1.28 s, or 76.8 frames at 60 a second, so the 77th frame pays. The bound turns
    // an ad that never pays into a wrong count instead of an endless loop.
    for (; game.Player().Coin == 0 && frames < Driver::kPatience; ++frames) game.Wait();
    EXPECT_EQ(frames, 77) << "80 ticks of 1/62.5 s, counted from the end of the ad";
}

TEST(OutOfCoins, WithoutALeadThereIsNoWalk) {
    Shopper game({.coins = 0, .leads = 0}, "en");
    game.OpenOffer();
    game.Run("tap @Offer/Walk\nuntil text \"enough leashes\" 20\nwait 10\ntap @Message/Yes");
    game.UntilCurrencyWindowCloses();
    game.Run("expect leads 0\nexpect state eMeal");
}

TEST(OutOfCoins, TheRecordKeepsTheTimeOfTheFirstStart) {
    Shopper game({}, "en");
    BinaryReader file(Storage::Read("SaveData/CharageData.bin").value());
    // The fields are read in their stored order, so the string has to be read, though its value is
    // not used, to reach the time behind it.
    file.ReadString();
    EXPECT_LT(file.ReadDateTime(), DateTime(2026, 5, 4, 9, 0, 1));
    EXPECT_EQ(file.ReadInt32(), 5);
    EXPECT_EQ(file.Remaining(), Seal::kSize) << "the record ends before its trailer";
}

}  // namespace
}  // namespace fluffin
