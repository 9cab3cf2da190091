#include "actiongames/festival/FestivalArrow.h"

#include "platform/graphics/Camera.h"

namespace fluffin {
namespace {

/// How far in front of the camera the pointer is taken to be.
constexpr float kPointerDistance = 5;
constexpr float kAimGain = 1.5f;
constexpr Vec3 kLyingFlat{90, 0, 0};

}  // namespace

REGISTER_COMPONENT(FestivalArrow);

void FestivalArrow::i_AngleUpdate() {
    ArrowTarget.x = kAimGain * m_Camera->ScreenToWorld({Input::ScreenPosition(), kPointerDistance}).x;
    const Vec3 way = (ArrowTarget - Owner().Position()) * Vec3(1, 0, 1);
    Owner().SetRotation(LookRotation(way) * FromEuler(kLyingFlat));
}

void FestivalArrow::Bind(Fields& fields) {
    BIND(m_Arrow, m_Camera);
}

}  // namespace fluffin
