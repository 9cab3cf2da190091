/*
 * Holds the steps that the walk's states have in common. BeginWalk resets the round, the virus
 * count and the haul, ShowMaze spreads one layout over floor, walls, items and piece, and Walk
 * then advances the game by a frame and reports the goal. The class keeps no data of its own:
 * everything lives in the managers behind Main(). To leave, the states call RestoreHomeHud first
 * and i_ReturnDogHome on a later frame.
 */
#include "walk/states/WalkState.h"

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "frame/Global.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/TimeManager.h"
#include "frame/ui/CommonWindow.h"
#include "frame/ui/StartTelop.h"
#include "home/UserInterface.h"
#include "home/effects/EffectManager.h"
#include "hud/PlayerUI.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"
#include "walk/field/ItemEffectSP.h"
#include "walk/field/WallManager.h"
#include "walk/rules/Maze.h"
#include "walk/windows/MazeMenu.h"

namespace fluffin {
namespace {

constexpr Vec2 kPopUpRise{0, 20};

void PopUp(eItemCode code, Vec2 position) {
    const int worth = CoinValueOf(code);
    // Plain coins and items without coin value use the pooled effect below; anything else of value
    // gets its own component, which can carry a number.
    if (worth > 0 && code != eItemCode::eITEM_COIN) {
        const auto number = MainResourceManager::CreateComponent<ItemEffectSP>("Main/Component/ItemEffectSP");
        number->Initialize(ItemFrameOf(code), position, position + kPopUpRise);
        // The diamond rises as a picture alone.
        if (code != eItemCode::eITEM_DIAMOND) number->SetNum(worth);
        return;
    }
    // A quick drag can use up the whole pool.
    const auto effect = EffectManager::GetInstance().CreateEffectTypePopupEnd("ItemEffect", "ItemEffect", position,
                                                                              position + kPopUpRise);
    if (effect) effect->sprite->SetFrame(ItemFrameOf(code));
}

}  // namespace

CommonWindow& WalkState::Dialog() {
    return *Main().m_UserInterface->m_CommonWindow;
}

void WalkState::BeginWalk(int firstRound) {
    MainManager& main = Main();
    main.RoundNum = firstRound;
    main.VirusCount = 0;
    Piece().m_Haul = {};
    Floor().m_Stages.SetWeekDayFlagment(TimeManager::GetInstance().m_Time);

    // RestoreHomeHud destroys the menu, so a walk from home creates a new one, while a menu still
    // in place is only initialized again.
    if (!main.m_MazeMenu) main.m_MazeMenu = MainResourceManager::CreateComponent<MazeMenu>("Main/Component/MazeMenu");
    main.m_MazeMenu->Initialize();
    main.m_MainBack->SetFrame(kBackLawn);
    main.m_MainBack->SetVisible(true);
    main.m_MainBack->SetPictureVisible(false);  // The scenery covers all of it.
    main.Hud().SetAllVisible(false);
    main.Pet().AffectionBreak();
    main.Pet().SetPetModelVisible(false);
    main.i_BGMChange(ConvenienceVliable::GetInstance().GetOsampoBgmName());
}

// RoundNum must already be that of the new maze, since both the draw and ShowMaze read it.
void WalkState::i_MazeReboot() {
    ShowMaze(ItemLayout::Draw(*Main().m_maze, Main().RoundNum, Floor().m_Stages, Main().Pet().isCat()));
}

// The layout must have been made from the present m_maze: the walls come from the maze, but start
// and goal come from the layout.
void WalkState::ShowMaze(const ItemLayout& layout) {
    WallManager& walls = *Main().m_WallManager;
    Floor().Initialize(Main().RoundNum);
    walls.Initialize(*Main().m_maze, Main().RoundNum);
    walls.SetStartPositionSetting(layout.m_Start);
    walls.SetGoalPositionSetting(layout.m_Goal);
    Items().Initliaze(layout);
    Piece().Initalize(layout.m_Start, Main().Pet().GetID());
}

void WalkState::ShowStartBanner(StartTelop& banner) {
    if (!banner.Exec()) return;
    banner.Destroy();
    Main().i_ChangeState(eGameState::eMove);
}

bool WalkState::Walk(const PlayerManager::WallTest& isWall) {
    if (Input::isHeld()) Items().SetStartFlashFlag(false);
    Piece().i_PlayerCtrlTouch(isWall);
    Floor().ExecUpdate();

    // Read after the drag, so pickups and the goal test use the chip the piece has just reached.
    const int chip = Piece().Chip();
    Haul& haul = Piece().m_Haul;
    PickUpItem(chip);
    if (Items().TakeVirus(chip)) CatchVirus();
    if (Items().TakeGift(chip)) {
        PlaySe("BIG_GET");
        haul.AddGift(Items().Layout().m_Gift);
    }
    Main().m_MazeMenu->SetCoinText(haul.GetCoinNumNoRemove());
    Main().m_MazeMenu->SetItemText(std::ssize(haul.Gifts()));

    // Tested last, so that whatever lies on the goal chip still gets into the haul.
    if (!Items().CheckGoalPosition(chip)) return false;
    Piece().FakePlayerDefaultPosition();
    return true;
}

void WalkState::PickUpItem(int chip) {
    const eItemCode code = Items().TakeItem(chip);
    // Walk calls this every frame, so an empty chip must leave haul and sound alone.
    if (code == eItemCode::eITEM_NONE) return;
    Piece().m_Haul.SetItemResult(code);
    PlaySe(code == eItemCode::eITEM_COIN ? "COIN_GET" : "BIG_GET");
    PopUp(code, ChipCentre(chip));
}

void WalkState::CatchVirus() {
    PlaySe("MISS_TAKE");
    ++Main().VirusCount;
    // The same VirusDamage figure is quoted to the player in the tutorial.
    Main().Pet().AddHealthPoint(-VirusDamage());
    Main().Pet().SetFlatLimitGrowTime();
    PostAnalytics(ePostMessageType::eSAMPO_VIRUSCOUNT);
}

// The items are not initialized again, so those already taken do not return to the field, and the
// haul is kept.
void WalkState::i_RestartLabyrinth() {
    Piece().Initalize(Items().Layout().m_Start, Main().Pet().GetID());
    Floor().ResetChipNumber(Main().RoundNum);
}

bool WalkState::SpendLead() {
    Global& player = Global::GetInstance();
    // Refuses before anything is paid. The menu text is read back after the payment and needs
    // m_MazeMenu to exist.
    if (player.TotalLife() < 1) return false;
    player.Pay({.leads = -1});
    Main().m_MazeMenu->SetLeadText(player.TotalLife());
    return true;
}

void WalkState::CoverScreen() {
    SceneManager::GetInstance().ClearFade();
    SceneManager::GetInstance().StartFadeIn();
}

void WalkState::RestoreHomeHud() {
    // Walk and SpendLead use this menu, so neither may run again before BeginWalk has created a
    // new one.
    Main().m_MazeMenu.Destroy();
    Main().Hud().SetAllVisible(true);
    // Called once rather than every frame, hence the full step of 1 instead of the small speeds
    // used for gradual fades.
    Main().i_ScreenAlphaFadeOut(1);
    Dialog().SetAllVisible(false);
}

// Only hides the field, and brings back the background picture that BeginWalk had switched off.
void WalkState::i_ReturnDogHome() {
    Items().Hide();
    Piece().SetPleyerVisible(false);
    Main().m_WallManager->WallActivateSwitch(false);
    Floor().MapChipActivateSwtich(false);
    Main().m_MainBack->SetPictureVisible(true);
    Main().i_ChangeState(eGameState::eMainManu);
}

}  // namespace fluffin
