/*
 * Takes one plate through its life. While it runs, OnUpdate moves it and wraps it round. A ball
 * only sets eFallOverWait, and the plate stands still until Festival scores it, lists a
 * replacement and calls SetFallOver. From there Fall and Fade bring it to its end without further
 * help.
 */
#include "actiongames/festival/FestivalTarget.h"

#include "frame/Controls.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

struct Row {
    float z, velocity, firstX, gap;
    int points;
};
constexpr std::array<Row, FestivalTarget::kRows> kRowTable = {{
    {20, -0.1f, 0, 12, 5},
    {25, 0.08f, 6, 12, 10},
    {30, -0.06f, 18, 18, 15},
    {35, 0.04f, 0, 18, 20},
}};
constexpr float kRowEnd = 18;

constexpr float kFlatDegrees = 90;
constexpr int kFlashFrames = 4;
constexpr float kLyingTicks = 180;
constexpr float DELETE_SPEED = 240;

}  // namespace

REGISTER_COMPONENT(FestivalTarget);

void FestivalTarget::Place(int row, int plate, int picture) {
    // The second plate of row 2 starts at 18 + 18 * 1 = 36, beyond the row's end, and runs in
    // leftwards.
    Run(row, kRowTable.at(row).firstX + kRowTable.at(row).gap * plate, picture);
}

void FestivalTarget::Replace(const FestivalTarget& hit) {
    // This x has gone on counting since the hit, so the new plate keeps the old one's place in the
    // row.
    Run(hit.m_rowIndex, hit.m_StaticMoverX, hit.m_TargetSpr->Frame());
    SetStealthMode(true);
}

void FestivalTarget::SetFallOver() {
    m_HitEffect->SetVisible(true);
    m_targetAngle = eTargetAngle::eFallOver;
}

int FestivalTarget::GetCalcScore() const {
    return kRowTable.at(m_rowIndex).points;
}

float FestivalTarget::Velocity() const {
    return kRowTable.at(m_rowIndex).velocity;
}

void FestivalTarget::Bind(Fields& fields) {
    BIND(m_TargetSpr, m_HitEffect, m_ShadowSpr);
    BIND_OPTIONAL(m_FallOverSpeed);
}

void FestivalTarget::OnUpdate() {
    m_StaticMoverX += Velocity();
    const float end = std::copysign(kRowEnd, Velocity());
    // Dividing by the signed end serves both directions: at -18.06 / -18 a leftward plate has come
    // round, and it goes on from 18.
    const bool hasComeRound = m_StaticMoverX / end >= 1;
    if (hasComeRound) m_StaticMoverX = -end;

    if (isRunning()) {
        Owner().SetPosition(Vec2(m_StaticMoverX, 0));
        if (hasComeRound) SetStealthMode(false);
    } else if (m_targetAngle == eTargetAngle::eFallOver) {
        Fall();
    } else if (m_targetAngle == eTargetAngle::eFree) {
        Fade();
    }
}

void FestivalTarget::OnTriggerEnter(Collider& other) {
    // Keeps a second ball from counting the same plate again, and an unseen replacement from being
    // hit.
    if (other.Owner().Tag() != "Ball" || !isRunning() || m_isStealth) return;
    PlaySe("SE_BALL_COL_PLATE");
    m_targetAngle = eTargetAngle::eFallOverWait;
}

void FestivalTarget::Run(int row, float x, int picture) {
    m_rowIndex = row;
    m_StaticMoverX = x;
    m_targetAngle = Velocity() < 0 ? eTargetAngle::eLeft : eTargetAngle::eRight;
    m_TargetSpr->SetFrame(picture);
    Owner().SetPosition(Vec3(x, 0, kRowTable.at(row).z));
}

void FestivalTarget::SetStealthMode(bool isStealth) {
    m_isStealth = isStealth;
    m_TargetSpr->SetVisible(!isStealth);
    m_ShadowSpr->SetVisible(!isStealth);
}

void FestivalTarget::Fall() {
    m_FallenDegrees = std::min(m_FallenDegrees + m_FallOverSpeed, kFlatDegrees);
    const float progress = m_FallenDegrees / kFlatDegrees;
    m_TargetSpr->Owner().SetAngles({m_FallenDegrees, 0, 0});
    m_ShadowSpr->Owner().SetAngles({kFlatDegrees - m_FallenDegrees, 0, 0});
    m_ShadowSpr->SetAlpha(1 - progress);
    if (progress < 1) {
        // Progress is below 1 here, so the frame stays within 0 to 3: at 45 degrees it is 2.
        m_HitEffect->SetFrame(static_cast<int>(progress * kFlashFrames));
    } else {
        m_HitEffect->SetVisible(false);
        m_targetAngle = eTargetAngle::eFree;
    }
}

void FestivalTarget::Fade() {
    if (CountTicks(m_ProductCount, DELETE_SPEED)) Destroy();
    // The plate stays opaque for the first 180 ticks; at 210 its alpha is 1 - 30 / 180, about
    // 0.83.
    m_TargetSpr->SetAlpha(1 - std::max(m_ProductCount - kLyingTicks, 0.f) / kLyingTicks);
}

}  // namespace fluffin
