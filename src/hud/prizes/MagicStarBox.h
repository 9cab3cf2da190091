#pragma once

#include "hud/prizes/SparklingReward.h"

namespace fluffin {

class PathFollower;
class Spline;

/// Shows leads that have been paid flying to the status bar, which counts them once they arrive, and destroys itself.
class MagicStarBox : public SparklingReward {
public:
    /// The flight follows the template's path, whatever the target.
    void SetTargetPositionAndActionStart(Ref<Sprite> target, int leads);
    /// The leads paid that the status bar does not count yet.
    static int LeadsInFlight() { return m_LeadsInFlight; }

private:
    enum class Step { eIdle = 0, eFlying = 10, eShrinking = 20, eFading = 200 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Fly();
    void Arrive();

    Ref<Sprite> m_LeadIcon;
    Ref<Spline> m_LinePath;
    Ref<Object> m_Trail;
    Ref<PathFollower> m_ControlPath;  ///< Carries the trail.
    Ref<PathFollower> m_contoller;    ///< Carries the icon.
    Step m_ProductSeq = Step::eIdle;
    float m_ProductCount = 0;
    float m_Speed = 0.001f;  ///< In fractions of the path per tick.
    int addLife = 0;

    static inline int m_LeadsInFlight = 0;
};

}  // namespace fluffin
