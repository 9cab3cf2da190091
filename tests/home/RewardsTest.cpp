/*
 * Plays the home screen's reward effects inside a whole running game and checks what the player
 * would see at given frames. The fixture enters the home and lets it settle; each test then
 * creates one effect from a template, starts it and waits for it by polling its end flags. The
 * balance is raised by the test itself where coins or leads are involved, so the effects are
 * judged by how the counters follow.
 */
#include <gmock/gmock.h>

#include "frame/Global.h"
#include "home/effects/CoinPresent.h"
#include "home/effects/CoinThorwer.h"
#include "home/effects/EffectManager.h"
#include "home/effects/PresentBonus.h"
#include "hud/PlayerUI.h"
#include "hud/prizes/MagicPetFreeTicket.h"
#include "hud/prizes/MagicStarBox.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

class Rewards : public testing::Test {
protected:
    Rewards() {
        game.Enter();
        game.Wait(90);
    }

    PreparedGame game;
};

TEST_F(Rewards, TenPopUpsRiseAtOnceAndAreThenReused) {
    const auto popUp = [] {
        return EffectManager::GetInstance().CreateEffectTypePopupEnd("ItemEffect", "ItemEffect", {5, 0}, {90, 20});
    };
    // Held so that this one can be watched later; with the nine from the loop it makes ten, and
    // the eleventh request must come back empty.
    const Ref<Effect> first = popUp();
    for (int i = 1; i < 10; ++i) ASSERT_TRUE(popUp());
    EXPECT_FALSE(popUp());

    game.Wait(19);
    EXPECT_TRUE(first->sprite->isShown());
    game.Wait(2);
    EXPECT_FALSE(first->sprite->isShown());
    // The pop-up keeps its x of 5 and has risen from 0 to 20 when it hides, some time between
    // frames 19 and 21.
    EXPECT_EQ(first->sprite->Position(), Vec2(5, 20));
    EXPECT_TRUE(popUp());
}

TEST_F(Rewards, TheCoinPrizeLetsTheCounterCatchUpAndPaysNothing) {
    PlayerUI& hud = game.Main().Hud();
    // The balance goes from 1000 to 1234 before the prize exists, so coins still at 1234 in the
    // end show that the prize added none.
    game.Player().Coin += 234;
    const auto prize = Templates::Instantiate<CoinPresent>("Main/Component/CoinPresent");
    prize->SetTargetPosition(hud.m_CoinThrowTarget->Position(), hud, 234);
    game.Until([&] { return prize->isTimming(); }, 90);
    // The flag answers true once: Until used up that answer, and the next call must get false.
    EXPECT_FALSE(prize->isTimming());
    game.Run("wait 40\ntour reward-coins\nexpect no text 1234");
    game.Until([&] { return prize->isEndAnimation(); }, 330);
    game.Run("expect text 1234\nexpect coins 1234");
    EXPECT_FALSE(game.Find<CoinThorwer>());
}

TEST_F(Rewards, APresentsItemsFlyToTheButtonsOfTheirKinds) {
    // The four targets share one height, so x alone tells which button an item reached.
    const Vec2 food{-150, -300}, toys{-50, -300}, bath{50, -300}, drug{150, -300};
    const auto box = Templates::Instantiate<PresentBonus>("Main/Component/PresentBonus");
    box->SetTargetPositionAndItemType(food, toys, bath, drug, CalenderEvent::eGET_ITEM_ID::eITEM_ITEMS, false);
    game.Run("wait 165\ntour reward-present");
    game.Until([&] { return box->isEndAnimation(); }, 520);

    std::vector<std::pair<int, float>> arrivals;
    for (const Object* child : box->Owner().Children()) {
        // An item counts as arrived when it has sunk to the buttons' height of -300, give or take
        // less than one unit.
        if (child->Position().y < -299) arrivals.emplace_back(child->Get<Sprite>()->Frame(), child->Position().x);
    }
    // The comparison includes the order of the children. Frame 4 appears under three kinds, so a
    // frame means something only together with its x.
    EXPECT_EQ(arrivals,
              (decltype(arrivals){
                  {4, food.x}, {9, food.x}, {4, toys.x}, {0, toys.x}, {1, bath.x}, {4, bath.x}, {2, drug.x}}));
}

TEST_F(Rewards, TheStarBoxShowsPaidLeadsAtTheCounterAsItArrives) {
    const Ref<Sprite> counter = game.Main().Hud().m_DummySprite;
    const auto shown = [&] { return game.FindObject("Leads/Number").value().text; };
    // The player owns 8 leads from here on, while the counter has to go on showing 5 until the
    // box's lead reaches it.
    game.Player().Pay({.leads = 3});
    const auto box = Templates::Instantiate<MagicStarBox>("Main/Component/MagicStarBox");
    box->SetTargetPositionAndActionStart(counter, 3);
    game.Run("wait 100\ntour reward-lead\nwait 40\nexpect leads 8");
    EXPECT_EQ(shown(), "5");
    game.Until([&] { return shown() == "8"; }, 30, "the leads counted");
    EXPECT_TRUE(counter->Contains(box->Owner().Find("Lead")->Position()));
    game.Run("wait 180\nexpect leads 8");
    // The reference turns false once the box has destroyed itself.
    EXPECT_FALSE(box);
    EXPECT_EQ(shown(), "8");
}

TEST_F(Rewards, TheTicketWaitsForItsOwnerAndThenDestroysItself) {
    const auto ticket = Templates::Instantiate<MagicPetFreeTicket>("Main/Component/MagicalPetFreeTicket");
    ticket->SetInitilize(MagicPetFreeTicket::kTicketFrame);
    EXPECT_FALSE(ticket->isEndAction());
    game.Run("wait 400\ntour reward-ticket");
    ticket->ExecAction();
    EXPECT_TRUE(ticket->isEndAction());

    ticket->SetFinalAction({100, 300});
    game.Until([&] { return ticket->isSpecialEndCheck(); }, 80);
    // The end check has to come first, because afterwards the reference is empty and nothing may
    // be called through it.
    game.Until([&] { return !ticket; }, 90);
}

}  // namespace
}  // namespace fluffin
