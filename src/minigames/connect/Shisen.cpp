/*
 * Runs a round of the tile joining game as a chain of steps. In ePlay a frame handles one action
 * at most, and a pressed tile goes from TouchPanel to Choose, which asks the board for a path.
 * Join draws that path, eShowingPath keeps it on screen, and RemovePair then empties both cells
 * before play goes on or ends. The board decides what is a tile, so ShowBoard has to follow each
 * change to it.
 */
#include "minigames/connect/Shisen.h"

#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "minigames/frame/pieces/AnswerMarks.h"
#include "minigames/frame/pieces/Pieces.h"

namespace fluffin {
namespace {

constexpr int kPointsPerSecondNum = 1;

constexpr float PanelSize = 64;
constexpr Vec2 kFirstCell{-224, -370};

constexpr std::string_view kSheet = "ShisenUI";
constexpr int LINE_INDEX = 15;
constexpr int CURSOR_INDEX = 16;
// One sprite covers one cell's step. Three straight parts on a board of 8 by 12 cells take at most
// 11 + 7 + 11 = 29 steps, so no path runs out of sprites.
constexpr int kLineCount = 30;
constexpr float kCursorDepth = -1;
constexpr float kLineDepth = -2;

constexpr float kShuffleCostTicks = 300;
constexpr float kPathTicks = 15;
constexpr float kBlinkTicks = 60;
constexpr float kBlinkOnTicks = 40;

void Dress(Sprite& sprite, int frame, float depth) {
    sprite.SetFrame(frame);
    sprite.SetSize(sprite.PictureSize());
    sprite.SetDepth(depth);
}

}  // namespace

REGISTER_COMPONENT(Shisen);

// Cell 10 is column 2 of row 1, which gives x = -224 + 128 = -96 and y = -370 + 64 = -306.
Vec2 Shisen::CellPosition(int cell) {
    const int column = cell % ShisenBoard::kWidth;
    const int row = cell / ShisenBoard::kWidth;
    return kFirstCell + PanelSize * Vec2(column, row);
}

void Shisen::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_ShuffleButton, m_Marks);
}

void Shisen::Build() {
    m_PuzzlePieces = CreateHiddenSprites(kSheet, ShisenBoard::kCellCount);
    for (int cell = 0; cell < ShisenBoard::kCellCount; ++cell) m_PuzzlePieces[cell]->SetPosition(CellPosition(cell));

    m_Cursol = CreateSprite(kSheet);
    Dress(*m_Cursol, CURSOR_INDEX, kCursorDepth);
    m_Lines = CreateHiddenSprites(kSheet, kLineCount);
    for (const Ref<Sprite>& line : m_Lines) Dress(*line, LINE_INDEX, kLineDepth);
}

void Shisen::StartPlay() {
    Select(std::nullopt);
    m_Board.i_CardShuffle();
    ShowBoard();
}

void Shisen::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eJoined:
        GoTo(eShowingPath);
        break;
    case eShowingPath:
        // The pair stays on the board until the wait is over, so the lines are seen joining two
        // visible tiles.
        if (!Wait(kPathTicks)) break;
        RemovePair();
        GoTo(m_Board.isCleared() ? eResult : ePlay);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome Shisen::FinishPlay() {
    const bool isCleared = m_Board.isCleared();
    return {.score = SecondsLeft() * Num(kPointsPerSecondNum),
            .state = isCleared ? eFinishState::eGreat : eFinishState::eTIME_OUT,
            .isSuccess = isCleared};
}

void Shisen::Play() {
    if (isTimeUp()) {
        Select(std::nullopt);
        GoTo(eResult);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    } else if (TintButton(m_ShuffleButton, kSilent)) {
        Shuffle();
    } else {
        // Blinking comes before the choice, so that Select or Join has the last word on whether
        // the cursor shows.
        if (FirstTouchIndex) BlinkCursor();
        if (const std::optional<int> cell = TouchPanel()) Choose(*cell);
    }
}

void Shisen::Shuffle() {
    // The selected tile may get another picture, so the selection can't outlive the shuffle.
    Select(std::nullopt);
    m_Board.i_ShuffleCard();
    ShowBoard();
    m_Time -= kShuffleCostTicks;
}

/// Tints the tile under a resting finger, and gives the tile that has just been pressed.
std::optional<int> Shisen::TouchPanel() {
    const std::optional<int> cell = PieceUnderPointer(m_PuzzlePieces);
    // Clearing every tint on each call also resets the tile that the finger has just left.
    for (const Ref<Sprite>& piece : m_PuzzlePieces) piece->SetTint(Consts::DEFAULT_COLOR);
    if (Input::isPressed()) return cell;

    if (cell && Input::isHeld()) m_PuzzlePieces[*cell]->SetTint(Consts::TOUCH_COLOR);
    return std::nullopt;
}

void Shisen::Choose(int cell) {
    PlaySe("CARD_OPEN");
    // With no selection, or with a different picture, the pressed tile becomes the new selection.
    // A tile always matches itself, so the second press on the same cell is caught next, before a
    // path is searched.
    if (!FirstTouchIndex || m_Board.Picture(cell) != m_Board.Picture(*FirstTouchIndex)) return Select(cell);
    if (cell == FirstTouchIndex) return Select(std::nullopt);

    const ShisenBoard::Path path = m_Board.i_VanishCheck(*FirstTouchIndex, cell);
    if (path.empty()) return Select(std::nullopt);
    Join(*FirstTouchIndex, cell, path);
}

void Shisen::Select(std::optional<int> cell) {
    FirstTouchIndex = cell;
    m_Cursol->SetVisible(cell.has_value());
    if (cell) m_Cursol->SetPosition(CellPosition(*cell));
    // Restarting the count makes a new cursor begin with its visible phase: 40 ticks on, then 20
    // off.
    m_ProductCnt = 0;
}

void Shisen::BlinkCursor() {
    m_ProductCnt = Repeat(m_ProductCnt + Ticks(), kBlinkTicks);
    m_Cursol->SetVisible(m_ProductCnt < kBlinkOnTicks);
}

void Shisen::Join(int firstCell, int secondCell, const ShisenBoard::Path& path) {
    SecondTouchIndex = secondCell;
    // The cursor is hidden directly because Select(std::nullopt) would also forget the first cell,
    // which RemovePair still needs.
    m_Cursol->SetVisible(false);
    m_Marks->SetActionStart(true, CellPosition(firstCell));
    m_Marks->SetActionStart(true, CellPosition(secondCell));
    PlaySe("TRUE");
    i_LineSet(firstCell, path);
    GoTo(eJoined);
}

void Shisen::i_LineSet(int firstCell, const ShisenBoard::Path& path) {
    Vec2 point = CellPosition(firstCell);
    int used = 0;
    for (const ShisenBoard::RootInfos& segment : path) {
        const Vec2 stride = PanelSize * Vec2(segment.root_Dir);
        for (int step = 0; step < segment.Step; ++step) {
            Sprite& line = *m_Lines.at(used++);
            // Each line sits midway between two cells. Going right from x = -96, the first is at
            // -64 and the next cell at -32. The unrotated sprite serves vertical steps.
            line.SetPosition(point + stride / 2.0f);
            line.SetRotation(stride.x == 0 ? 0 : 90);
            line.SetVisible(true);
            point += stride;
        }
    }
}

void Shisen::RemovePair() {
    if (FirstTouchIndex) m_Board.SetPicture(*FirstTouchIndex, ShisenBoard::kEmpty);
    m_Board.SetPicture(SecondTouchIndex, ShisenBoard::kEmpty);
    Select(std::nullopt);
    // i_LineSet starts again from the first sprite and hides none, so leftovers of a longer path
    // must go now.
    HidePieces(m_Lines);
    ShowBoard();
}

void Shisen::ShowBoard() {
    for (int cell = 0; cell < ShisenBoard::kCellCount; ++cell) {
        m_PuzzlePieces[cell]->SetVisible(m_Board.isTile(cell));
        // An empty cell holds kEmpty, which is -1 and no frame, so it is only hidden.
        if (m_Board.isTile(cell)) m_PuzzlePieces[cell]->SetFrame(m_Board.Picture(cell));
    }
}

}  // namespace fluffin
