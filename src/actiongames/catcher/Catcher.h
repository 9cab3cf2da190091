#pragma once

#include "actiongames/catcher/FlightItem.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class AnswerMarks;

/// The catching game: press each flying toy's button before it crosses the line, or the pet gets it first.
class Catcher : public MiniGameBase {
public:
    Catcher() : MiniGameBase(eMiniGameIDs::eCatcher, {.pauseSteps = {ePlay}}) {}

    int ShownScore() const override { return m_CatchCount; }
    /// The oldest first.
    const std::vector<FlightItem>& ToysInFlight() const { return m_FlightItemActiveList; }

private:
    enum Step { eMissed = 20, ePetJumping = 25, ePetPosing = 26 };

    void Bind(Fields& fields) override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    void ItemResporn(const ToyThrow& toyThrow);
    bool CheckMiss();
    void Catch(int button);
    void ReturnToPool(std::vector<FlightItem>::iterator toy);
    void StartEndScene();
    void JumpIn();

    std::vector<Ref<Sprite>> m_Buttons;
    Ref<AnswerMarks> m_Effecters;
    Ref<Sprite> EndSprite;
    Ref<Sprite> EndThrowSprite;

    ThrowSchedule m_Schedule;
    std::vector<FlightItem> m_FlightItemList;  ///< Free to be thrown.
    std::vector<FlightItem> m_FlightItemActiveList;
    int m_CatchCount = 0;
    bool m_hasLasted = false;
};

}  // namespace fluffin
