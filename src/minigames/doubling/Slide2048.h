#pragma once

#include "minigames/doubling/DoublingBoard.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class Slide2048Card;

/// The number doubling game: swipe the cards together until the time is up or the board is blocked.
class Slide2048 : public MiniGameBase {
public:
    Slide2048() : MiniGameBase(eMiniGameIDs::eDoubleUp, {.countdownBelow = ePlay + 1}) {}

    int ShownScore() const override { return m_Score; }
    const DoublingBoard& Board() const { return m_Board; }

private:
    enum Step { eDouble = 5, eCount = 10, eNextPass = 15 };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    std::optional<eSlideAngle> i_NowSlideCheckStatic();
    void MakePass();
    void ShowDoublings();
    void i_AddCard();
    void SlideIn(int cell);
    void ShowNumbers();

    Ref<Slide2048Card> m_CardBase;
    Ref<Object> m_CardRoot;

    std::vector<Ref<Slide2048Card>> m_CardList;  ///< One for each cell.
    DoublingBoard m_Board;
    eSlideAngle rec = eSlideAngle::eLeft;      ///< Of the swipe in progress.
    std::vector<DoublingBoard::Move> m_Moves;  ///< Of the latest pass.
    std::optional<Vec2> m_DonwPos;             ///< Of a press that waits for its release.
    int m_Score = 0;
};

}  // namespace fluffin
