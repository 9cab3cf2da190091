#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A picture plate that runs along its row, whatever step the game is in, until a ball knocks it over.
class FestivalTarget : public Component {
public:
    enum class eTargetAngle { eLeft, eRight, eFallOverWait, eFallOver, eFree };

    static constexpr int kRows = 4;
    static constexpr int kPlatesPerRow = 2;

    /// Starts it as that plate of a row. Row 0 is the nearest and fastest.
    void Place(int row, int plate, int picture);
    /// Takes the place of a plate that was hit, unseen until it comes round to the start of the row.
    void Replace(const FestivalTarget& hit);
    void SetFallOver();

    eTargetAngle GetNowTargetAngle() const { return m_targetAngle; }
    int GetCalcScore() const;
    /// Along x, in a frame.
    float Velocity() const;
    bool isStealth() const { return m_isStealth; }

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Run(int row, float x, int picture);
    bool isRunning() const { return m_targetAngle == eTargetAngle::eLeft || m_targetAngle == eTargetAngle::eRight; }
    void SetStealthMode(bool isStealth);
    void Fall();
    void Fade();

    Ref<Sprite> m_TargetSpr, m_HitEffect, m_ShadowSpr;
    float m_FallOverSpeed = 6;  ///< Degrees a frame.

    eTargetAngle m_targetAngle = eTargetAngle::eFree;
    int m_rowIndex = 0;
    float m_StaticMoverX = 0;  ///< Where it would be, had it not been hit.
    bool m_isStealth = false;
    float m_FallenDegrees = 0;
    float m_ProductCount = 0;  ///< Ticks on the floor.
};

}  // namespace fluffin
