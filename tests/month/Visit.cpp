/*
 * Acts as the player during one visit, steering the running game by taps and short scripts while
 * noting what was earned and spent. Starting a visit settles the home and records the state the
 * pet was found in. The errands can then be called in turn; those that open other screens return
 * to the home at their end, so the next can start from there. Coins are measured as the difference
 * across an errand. Quit reads the closing figures and ends the game, so it comes last.
 */
#include "month/Visit.h"

#include "frame/Global.h"
#include "frame/consts/Items.h"
#include "frame/consts/Player.h"
#include "frame/data/CommonPetData.h"
#include "minigames/selection/MiniGameFreeTimeWindow.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

using enum Consts::eItemTypes;

/// What the player keeps for care when spending on anything else.
constexpr int kNestEgg = 300;
constexpr int kFirstCatOnSale = 3;
constexpr Rect kPlayField{-200, -260, 400, 440};
/// The shops' windows open one from another, and the player reads each before the next tap, for longer than a double
/// click takes.
constexpr int kReadingPause = 49;

// Ties a kind of item to its gauge and to the name from which the buttons are built: Food gives
// Care/Food at home and FoodTab within the care screens.
struct CareScreen {
    Consts::eItemTypes type;
    std::string name;
    float PetRecord::*gauge;
};

/// Toys come last, as some meals and baths also cheer the pet up.
const std::array<CareScreen, 4> kCareScreens = {{{eFOOD, "Food", &PetRecord::fHangryPoint},
                                                 {eBATH, "Bath", &PetRecord::fPurityPoint},
                                                 {eDRUG, "Health", &PetRecord::fHealthPoint},
                                                 {eTOYS, "Toys", &PetRecord::fHappyPoint}}};

Global& Player() {
    return Global::GetInstance();
}

PetModelManager& Pet() {
    return MainManager::GetInstance().Pet();
}

const CommonPetData& Tables() {
    return CommonPetData::getInstance();
}

// The limit is the need for growing, so care starts well before the question of illness: a gauge
// below it holds growth back.
bool isLow(const CareScreen& screen) {
    return Pet().*screen.gauge < Tables().m_PetGlowData.GrowUpNeedPoint;
}

bool canAfford(int price) {
    // With 300 kept back, a price of 500 needs 800 coins.
    return Player().Coin >= price + kNestEgg;
}

Vec2 AnyPointIn(const Rect& area) {
    return {Random::Range(area.Left(), area.Right()), Random::Range(area.Bottom(), area.Top())};
}

}  // namespace

Visit::Visit(const Driver::Options& options) : m_Driver(options) {
    // The script for a first run is needed while the tutorial has not been started, which is the
    // case on a new data folder.
    if (Player().m_TutrialFlag == Consts::eTUTORIAL_FLAG::eTUTORIAL_START) m_Driver.Run("include first-run.play");

    const int coins = Player().Coin;
    // Settling takes in what waits at home, so the change in coins is what was given as presents.
    m_Resident.Settle();
    m_Notes.presentCoins = Player().Coin - coins;
    m_Notes.lowestGauge = PetRecord::kFullGauge;
    for (const CareScreen& screen : kCareScreens) {
        // The gauges are read before any care, so the note tells how the pet fared since the last
        // visit.
        m_Notes.lowestGauge = std::min(m_Notes.lowestGauge, Pet().*screen.gauge);
    }
}

void Visit::Stroke() {
    if (Player().CheckStrokeRecoveryLife()) m_Resident.StrokeForLead();
}

void Visit::Walk() {
    // A walk uses up a lead, so without one there is nothing to press.
    if (Player().TotalLife() < 1) return;
    const int coins = Player().Coin;
    Press({"Walk", "SanpoGoCheckWindow/Frame/Yes"});
    m_Walker.FinishWalk();
    m_Driver.TapObject("ResultWindowComponent/Frame/Home");
    m_Resident.SitThroughAdUntil(eGameState::eMainManu);
    // Counted before settling, so that coins received at home are not taken for earnings of the
    // walk.
    m_Notes.walkCoins += Player().Coin - coins;
    m_Resident.Settle();
}

void Visit::Care() {
    for (const CareScreen& screen : kCareScreens) {
        // Checked afresh for each screen, since an item given on an earlier one may have filled
        // this gauge too.
        if (!isLow(screen)) continue;
        // The first low gauge opens its screen from the home; later ones are reached by the tabs.
        m_Driver.TapObject(Resident::isHomeIdle() ? "Care/" + screen.name : screen.name + "Tab");
        m_Driver.Wait(20);
        if (Pet().isIll()) TourShot("ill-" + screen.name);
        while (isLow(screen) && GrantWish(screen.type)) ++m_Notes.itemsUsed;
    }
    // If no gauge was low, no screen was opened and there is no way back to take.
    if (Resident::isHomeIdle()) return;
    m_Driver.TapObject("HomeTab");
    m_Resident.Settle();
}

bool Visit::GrantWish(Consts::eItemTypes type) {
    // A lesson keeps the shop shut, and the pet then takes anything.
    const bool isLesson = m_Driver.FindObject("Finger").has_value();
    // In a lesson the item shown is taken by its frame; otherwise it is the one the pet asks for.
    const ItemInfo& item = Tables().Item(type, isLesson ? m_Carer.Icon()->Frame() : Pet().GetRequestItemCode(type));
    if (Player().ItemOwnerShipNum(type, item.m_ItemCode) == 0) {
        // Care may use the last coin, as the nest egg is meant for it. Failing here ends the loop
        // in Care, which would otherwise ask for the same item again.
        if (Player().Coin < item.m_ValuePrice) {
            m_Notes.wasShortOfCoins = true;
            return false;
        }
        m_Carer.Buy(item);
        // An item already owned costs nothing now, so just purchases are added.
        m_Notes.careCoins += item.m_ValuePrice;
    }
    m_Carer.Give(type, item.m_ItemCode);
    return true;
}

void Visit::Play() {
    const int coins = Player().Coin;
    Press({"Arcade"});
    if (m_Driver.Find<MiniGameFreeTimeWindow>()) Press({"CloseOffer"});

    const eMiniGameIDs game = Player().m_EightGamesIDs.at(Random::Range(0, Global::kLineUpSize));
    // An ill pet is turned away with a message, so this path checks and closes it instead of
    // waiting for a game to start.
    if (Pet().isIll()) {
        m_Gamer.TapGame(game);
        m_Driver.Run("expect mode eCHARGE_MODE\nwait 15\ntour month-too-ill-to-play");
        Press({"Message/Yes"});
        ++m_Notes.gamesRefused;
    } else {
        m_Gamer.Start(game);
        Fumble();
        m_Gamer.LeaveBy("Return");
        ++m_Notes.gamesPlayed;
    }
    m_Driver.TapObject("CloseGameCenter");
    m_Notes.gameCoins += Player().Coin - coins;
    m_Resident.Settle();
}

void Visit::Fumble() {
    while (m_Gamer.isInPlay()) {
        m_Driver.Tap(AnyPointIn(kPlayField));
        // The tap may have ended the play, so it is checked again before the drag.
        if (m_Gamer.isInPlay()) m_Driver.Drag(20, {AnyPointIn(kPlayField), AnyPointIn(kPlayField)});
    }
    m_Gamer.AwaitResult();
}

void Visit::BuySecondPet() {
    if (Pet().isPetViewOK() || !canAfford(Tables().Breed(kFirstCatOnSale).m_Value)) return;
    // Kept before the purchase, since the pet at home changes and the hotel list is searched by
    // this name later.
    const std::string firstPet = Pet().GetPetName();

    m_Driver.Run("tap @PetShop\nuntil object Frame/Shop\nwait 30");
    Press({"Frame/Shop", "Frame/Cat", "Panel/Coins", "Check/Frame/Yes"}, kReadingPause);
    m_Driver.Type("Tama");
    m_Driver.Wait(2);
    Press({"Naming/Frame/Yes"}, kReadingPause);
    m_Resident.Settle();
    TourShot("second-pet");

    m_Driver.Run("tap @PetShop\nuntil object Frame/Hotel\nwait 30");
    // The pet at home is left at the hotel first, and then the first pet is picked up in its
    // place.
    Press({"Frame/Hotel", "Frame/Leave", "Frame/Ok"}, kReadingPause);
    m_Driver.Wait(15);
    m_Driver.TapText(firstPet);
    m_Driver.Wait(15);
    Press({"Frame/PickUp", "Frame/Ok", "Frame/Home"}, kReadingPause);
    m_Resident.Settle();
}

void Visit::BuyFurniture() {
    const bool isPieceLeft = Player().GetFunitureNotOwnerNum() > 0;
    // Furniture waits for the same condition that marks the second pet as bought, so it does not
    // use up the savings for that pet.
    if (!Pet().isPetViewOK() || !isPieceLeft || !canAfford(Tables().m_GachaData.m_PlayCoinRates)) return;

    m_Driver.Run("tap @Layout\nuntil state eLayoutChange\nwait 30");
    Press({"RoomLayoutWindow/Gacha", "Frame/Coins"}, kReadingPause);
    m_Driver.Run("until object Lever\nwait 40");
    m_Resident.PullLever();
    m_Driver.Run("until object Message/Ok\nwait 30\ntap @Message/Ok\nuntil object Frame/Coins\nwait 30");
    // The number of the piece is known once the lever has been pulled. The string must outlive the
    // Press below, which gets a bare pointer into it.
    const std::string piece = fmt::format("Won/Piece{}", Player().m_LOtteryFunitureHistory);
    Press({"Frame/Close", "WonTab", piece.c_str(), "RoomLayoutWindow/Enter"}, kReadingPause);
    m_Resident.Settle();
}

// The pause follows each tap, the last one included, so the next step finds the window already
// open.
void Visit::Press(std::initializer_list<const char*> buttons, int pause) {
    for (const char* button : buttons) {
        m_Driver.TapObject(button);
        m_Driver.Wait(pause);
    }
}

VisitNotes Visit::Quit() {
    m_Notes.coins = Player().Coin;
    m_Notes.leads = Player().TotalLife();
    m_Notes.steps = Player().NowCarePointUpCount();
    // Stages are counted from 1 in the notes and from 0 in the game.
    m_Notes.stage = Pet().GetGlow() + 1;
    m_Notes.growth = Pet().GetNowGrowPoint();
    // The pet at home is not among those put in, so it is added as 1.
    m_Notes.pets = 1 + std::ssize(Pet().m_PutinPetInfo);
    m_Notes.furniture = Player().GetFunitureOwnerNum();
    // The figures above come from the running game and must be read before it quits.
    m_Driver.Quit();
    return m_Notes;
}

void Visit::TourShot(const std::string& name) const {
    m_Driver.TourShot("month-" + name);
}

}  // namespace fluffin
