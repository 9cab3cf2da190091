#pragma once

#include "minigames/frame/MiniGameBase.h"
#include "minigames/frame/pieces/CentredGrid.h"
#include "minigames/slide/SlideBoard.h"

namespace fluffin {

/// The sliding puzzle: put a picture of 3 x 3 or 4 x 4 pieces back together, the faster the better.
class SlidePuzzle : public MiniGameBase {
public:
    SlidePuzzle()
        : MiniGameBase(eMiniGameIDs::eSlidePuzzle,
                       {.countdownBelow = eRevealStart, .isTimeCapped = true, .pauseSteps = {ePlay}}) {}

    const SlideBoard& Board() const { return m_Board; }
    Vec2 CellPosition(int cell) const { return m_Grid.Position(cell); }

private:
    enum Step { eDragging = 1, eGliding = 2, eRevealStart = 10, eRevealing = 11, eAdmiring = 12 };

    void Bind(Fields& fields) override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void CreatePieces(std::string_view prototype);
    void Play();
    void Catch(int piece);
    void Drag();
    void Glide();
    void StartReveal();
    Vec2 RestingPlace(int piece) const { return CellPosition(m_Board.NowIndex(piece)); }

    Ref<Sprite> m_SlideBack;
    std::vector<Ref<Sprite>> m_Piece;
    Ref<Sprite> m_BaseSprite;  ///< The whole picture: first the model, then the reward.

    SlideBoard m_Board;
    CentredGrid m_Grid;
    bool m_isSolved = false;

    int m_CatchPieceIndex = 0;
    Vec2 m_AdvancedMode{0};  ///< The one direction in which the caught piece can move.
    Vec2 m_touchPosMemo{0};
    Vec2 Velosity{0};  ///< Of the glide, per frame.
};

}  // namespace fluffin
