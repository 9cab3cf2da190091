#pragma once

#include "actiongames/pipes/PipeBoard.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

/// Turn the pipes until the water reaches the pet's dish. The time left is the score.
class PipeConnect : public MiniGameBase {
public:
    PipeConnect()
        : MiniGameBase(eMiniGameIDs::ePipeConnect,
                       {.countdownBelow = eOpeningValve, .isTimeCapped = true, .pauseSteps = {ePlay}}) {}

    const PipeBoard& Board() const { return m_Board; }
    /// The cells go on below the board, where the goal pipe is.
    Vec2 CellPosition(int cell) const;

    /// A new puzzle, with water in its goal cell.
    void DebugReset();
    /// Shows the maze's own way with water.
    void DebugRootVisible(bool isVisible);

private:
    enum Step {
        eOpeningValve = 30,
        eFilling = 35,
        ePouring = 36,
        eDraining = 37,
        eSettingOff = 41,
        eWalking = 42,
        eDrinking = 43,
    };

    void Bind(Fields& fields) override;
    void Build() override { CreatePipe(); }
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void CreatePipe();
    void Play();
    void TouchPipes();
    std::optional<int> PointToPipeIndex(Vec2 point) const;
    void ShowPipes();
    void OpenValve();
    void CreateProductionPipes();
    void RunWater(bool isFilling, Step next);

    Ref<Sprite> m_OriginalPipe;
    Ref<Sprite> m_Valbe, m_ValbePipe;
    Ref<Sprite> m_Goal, m_GoalPipe;
    Ref<Sprite> m_Water;
    Ref<Object> m_PipesRoot, m_GoalRouteRoot;

    PipeBoard m_Board;
    std::vector<Ref<Sprite>> m_Pipes;
    std::vector<Ref<Sprite>> m_ProductionSprites;  ///< The water in the pipes, from the valve to the goal.
    int m_CurrentPipeIndex = 0;                    ///< Frames since the water began to fill or to drain.
};

}  // namespace fluffin
