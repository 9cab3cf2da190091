/*
 * Declares the step machine that links the touch input, the board's rules and the sprites of the
 * tile joining game. A round keeps its state in the board, the two touched cells and the current
 * step.
 */
#pragma once

#include <optional>

#include "minigames/connect/ShisenBoard.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class AnswerMarks;

/// The connection game: clear the board by joining equal tiles with lines of at most two turns.
class Shisen : public MiniGameBase {
public:
    Shisen()
        : MiniGameBase(eMiniGameIDs::eShisen,
                       {.countdownBelow = kOwnStepsEnd, .isTimeCapped = true, .pauseSteps = {ePlay}}) {}

    static Vec2 CellPosition(int cell);
    const ShisenBoard& Board() const { return m_Board; }

private:
    // Both steps must stay below kOwnStepsEnd, which the constructor hands to the base class as
    // countdownBelow.
    enum Step { eJoined = 10, eShowingPath = 11 };
    static constexpr int kOwnStepsEnd = 20;

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    void Shuffle();
    std::optional<int> TouchPanel();
    void Choose(int cell);
    void Select(std::optional<int> cell);
    void BlinkCursor();
    void Join(int firstCell, int secondCell, const ShisenBoard::Path& path);
    void i_LineSet(int firstCell, const ShisenBoard::Path& path);
    void RemovePair();
    void ShowBoard();

    Ref<Sprite> m_ShuffleButton;
    Ref<AnswerMarks> m_Marks;
    // The index is the cell number, with a hidden sprite for each empty cell.
    std::vector<Ref<Sprite>> m_PuzzlePieces;
    std::vector<Ref<Sprite>> m_Lines;
    Ref<Sprite> m_Cursol;

    ShisenBoard m_Board;
    std::optional<int> FirstTouchIndex;
    // Meaningful only from Join until RemovePair.
    int SecondTouchIndex = 0;
};

}  // namespace fluffin
