/*
 * Declares the puzzle's steps, its touch and line state, and the settings it hands to the base
 * class. One Sequence holds these steps together with ePlay, ePause and eResult, so their numbers
 * must not collide.
 */
#pragma once

#include "minigames/frame/MiniGameBase.h"
#include "minigames/match/MatchBoard.h"

namespace fluffin {

class FloatingScores;

/// The row and column game: shift lines to bring three or more equal treats together. A retry keeps the board.
class MatchingPuzzle : public MiniGameBase {
public:
    // Pausing is listed for just the two steps whose handlers ask for the stop button.
    MatchingPuzzle()
        : MiniGameBase(eMiniGameIDs::eMatchPuzzle,
                       {.countdownBelow = kOwnStepsEnd, .isTimeCapped = true, .pauseSteps = {ePlay, ePressed}}) {}

    int ShownScore() const override { return m_Score; }
    const MatchBoard& Board() const { return m_Board; }

private:
    enum Step {
        ePressed = 1,
        eRowDrag = 2,
        eRowGlide = 3,
        eColumnDrag = 4,
        eColumnGlide = 5,
        eCheck = 10,
        eChecked = 11,
        eBurst = 12,
        eFall = 22,
    };
    // Has to stay above every value in Step, the highest being eFall with 22, as it is the bound
    // given to countdownBelow.
    static constexpr int kOwnStepsEnd = 30;

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    void ChooseLine();
    void Drag();
    void Glide();
    void Check();
    void i_SetVanishPuzzle(Sprite& burst, const MatchBoard::MatchPuzzle& item);
    void Burst();
    void Fall();
    void ShowBoard();
    float AlongLine(Vec2 movement) const { return m_Line.isRow ? movement.x : movement.y; }

    Ref<FloatingScores> m_AnimationsText;
    std::vector<Ref<Sprite>> m_Items;
    std::vector<Ref<Sprite>> m_Animations;

    MatchBoard m_Board;
    int m_Score = 0;

    Vec2 m_TouchPos{0};
    Vec2 SEUSE_DistancePos{0};  ///< Where the last drag sound was played.
    MatchBoard::Line m_Line;
    // The last snapped offset; a release leaves it as the start of the glide.
    float m_Offset = 0;
    float m_TargetOffset = 0;
};

}  // namespace fluffin
