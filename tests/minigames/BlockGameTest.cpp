/*
 * Checks the ten by ten block puzzle in two ways: first its board alone, then the running game,
 * which is played with pointer drags until no piece fits. In the game test a copy of the board
 * predicts each move. The piece is placed on the copy first, which tells how many lines it clears,
 * and is then dragged in the game, so that the final score can be compared with the lines counted.
 */
#include "minigames/MiniGameFixture.h"
#include "minigames/blocks/TenToItem.h"
#include "minigames/blocks/TenToTen.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

const PanelInfo& kSingle = PANEL_TYPES.front();
const PanelInfo& kSquare = PANEL_TYPES.back();

TEST(BlockBoard, PiecesFitOnlyOnFreeCellsOfTheBoard) {
    BlockBoard board(std::bitset<100>().set(55));
    board.Place(kSingle, 11);
    // Cells 11 and 55 are taken. Shape 9 still fits at 11, as a shape need not cover the cell it
    // is placed by.
    const struct {
        int shape, place;
        bool fits;
    } cases[] = {{4, 5, true},  {4, 6, false},   {8, 59, true},  {8, 69, false},
                 {9, 11, true}, {10, 11, false}, {18, 33, false}};
    for (const auto& [shape, place, fits] : cases)
        EXPECT_EQ(board.setItemcheck(PANEL_TYPES.at(shape), place), fits) << shape;

    // Together with 55 these cells form a lattice on rows and columns 2, 5 and 7, which leaves no
    // free block of three by three.
    for (const int cell : {22, 25, 27, 52, 57, 72, 75, 77}) board.Place(kSingle, cell);
    EXPECT_FALSE(board.FitsAnywhere(kSquare));
    EXPECT_EQ(BlockBoard::CellAt({-198, 220}), 0);
    EXPECT_FALSE(BlockBoard::CellAt({-176, 220}));
}

TEST(BlockBoard, ACrossCountsTwiceAndItsCellsAreFreeAtOnce) {
    BlockBoard board;
    for (int i = 0; i < 10; ++i) {
        if (i != 5) board.Place(kSingle, 30 + i);
        if (i != 3) board.Place(kSingle, 10 * i + 5);
    }
    // This fills the one cell missing from both row 3 and column 5: 10 + 10 cells less the shared
    // one make 19.
    const BlockBoard::Cleared cross = board.Place(kSingle, 35);
    EXPECT_EQ(std::tuple(cross.rows, cross.columns, cross.frames.size()), std::tuple(1, 1, 19u));

    EXPECT_TRUE(board.Place(kSingle, 35).frames.empty());
    EXPECT_TRUE(board.FrameAt(35));
}

class BlockGame : public MiniGameFixture {
protected:
    void DragPiece(const TenToItem& piece, int place) {
        const Vec2 home = piece.Owner().Position();
        driver.Down(home);
        driver.Move(home);
        // The piece moves by the distance from its own first cell to the target cell, wherever it
        // was gripped.
        driver.Move(home + BlockBoard::kGrid.Position(place) - piece.GetFirstArrayPosition());
        driver.Up();
    }
};

TEST_F(BlockGame, ScoresLinesUntilNothingFits) {
    int lines = 0;
    const int score = PlayThrough<TenToTen>(eTentoTen, [&](TenToTen& game) {
        driver.Wait(20);
        // Place 109 lies one row below the last cell, 99, so the piece must stay in the tray.
        DragPiece(*game.Tray().front(), 109);
        EXPECT_EQ(game.Tray().size(), 3u);

        for (int turn = 0; driver.Wait(30), isInPlay(); ++turn) {
            if (turn == 10) driver.TourShot("TenToTen-play");
            BlockBoard board = game.Board();
            // Play ends once nothing fits, so during play a piece is found here, and the loop
            // below ends at a place for it.
            const TenToItem& piece = **std::ranges::find_if(
                game.Tray(), [&](const Ref<TenToItem>& offer) { return board.FitsAnywhere(offer->Shape()); });
            int place = 0;
            while (!board.setItemcheck(piece.Shape(), place)) ++place;
            const BlockBoard::Cleared cleared = board.Place(piece.Shape(), place);
            lines += cleared.rows + cleared.columns;
            DragPiece(piece, place);
        }
        EXPECT_GT(game.TimeLeft(), 0);
    });
    EXPECT_GT(lines, 0);
    EXPECT_EQ(score, 50 * lines);
}

}  // namespace
}  // namespace fluffin
