#pragma once

#include "home/care/StateCare.h"

namespace fluffin {

class Object;
class Shawors;

/// The bathroom, where the item is rubbed on the pet until the wash is done.
class StateShower : public StateCare {
public:
    StateShower();

    void Enter() override;
    void Exit() override;

private:
    float Gauge() const override;
    void ShowRoom() override;
    void ApplyEffect() override;
    void Browse(int code) override;
    bool ExecOffer() override;
    bool ExecUse() override;

    void Rub();
    void StartTreatment();
    void FinishRubbing();
    void ExecNotRubbing();

    Ref<Object> m_Bubble;  ///< The effect of this drag.
    Ref<Shawors> m_Shawors;
    float m_WashCount = 0;     ///< It outlasts the drag and the visit.
    float m_NadeNotCount = 0;  ///< The ticks until the pet can be stroked again.
    float m_count = 0;         ///< The ticks for which the shower has run.
};

}  // namespace fluffin
