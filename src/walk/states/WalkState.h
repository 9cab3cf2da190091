#pragma once

#include "frame/IState.h"
#include "frame/MainManager.h"
#include "walk/field/LabyrinthManager.h"
#include "walk/field/MapItemManager.h"
#include "walk/field/PlayerManager.h"

namespace fluffin {

class CommonWindow;
class StartTelop;

/// What the states of the walk share: setting up a maze, walking in it and leaving it.
class WalkState : public IState {
public:
    void Exit() override {}

protected:
    static MainManager& Main() { return MainManager::GetInstance(); }
    static LabyrinthManager& Floor() { return LabyrinthManager::GetInstance(); }
    static MapItemManager& Items() { return *Main().m_ItemManager; }
    static PlayerManager& Piece() { return *Main().m_PlayerManager; }
    static CommonWindow& Dialog();

    /// Swaps the home for the outdoors, with empty pockets.
    static void BeginWalk(int firstRound);
    /// Draws a maze for the present round and shows it.
    static void i_MazeReboot();
    /// Shows the generator's maze with these items, and the piece on its start.
    static void ShowMaze(const ItemLayout& layout);
    /// One frame of the start banner; once it has gone, the piece may walk.
    static void ShowStartBanner(StartTelop& banner);

    /// One frame of dragging the piece and picking up what it meets; true when it stands on the goal.
    static bool Walk(const PlayerManager::WallTest& isWall);
    /// Back to the start of the same maze. What was picked up stays picked up.
    static void i_RestartLabyrinth();
    /// Takes a lead; false when there is none.
    static bool SpendLead();

    /// Covers the screen, whatever fade was running.
    static void CoverScreen();
    /// Brings back the home's status bar in place of the walk's, and lifts the dimming.
    static void RestoreHomeHud();
    /// Clears the field and goes to the home screen.
    static void i_ReturnDogHome();

private:
    static void PickUpItem(int chip);
    static void CatchVirus();
};

}  // namespace fluffin
