/*
 * Plays the banner's three timed steps. `Start` has to come before `Exec`, since it makes the
 * sprite. `Exec` adds up ticks, and `GoTo` zeroes the count for each new step. Once the banner has
 * gone, `Exec` keeps returning true until the next `Start`.
 */
#include "frame/ui/StartTelop.h"

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"

namespace fluffin {
namespace {

constexpr Vec2 kFullSize{416, 80};
constexpr float kAppearTicks = 20;
constexpr float kRestTicks = 60;
constexpr float kBurstTicks = 15;
constexpr float kBurstGrowthPerTick = 8;

}  // namespace

void StartTelop::Start() {
    if (!m_StartTelop) m_StartTelop = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/Telop");
    m_StartTelop->SetAlpha(0);
    m_StartTelop->SetVisible(true);
    GoTo(Step::eAppearing);
}

bool StartTelop::Exec() {
    m_ProductCount += Ticks();
    switch (m_Step) {
    case Step::eAppearing: {
        // Capped, so that the banner stops exactly at full size and the comparison below can hold.
        // At 10 ticks it is 406 by 70 with alpha 0.5.
        const float ticks = std::min(m_ProductCount, kAppearTicks);
        Show(kFullSize - kAppearTicks + ticks, ticks / kAppearTicks);
        if (ticks == kAppearTicks) GoTo(Step::eResting);
        break;
    }
    case Step::eResting:
        if (m_ProductCount >= kRestTicks) GoTo(Step::eBursting);
        break;
    case Step::eBursting:
        // At 15 ticks the banner is 536 by 200 and fully transparent.
        Show(kFullSize + kBurstGrowthPerTick * m_ProductCount, 1 - m_ProductCount / kBurstTicks);
        if (m_ProductCount < kBurstTicks) break;
        m_StartTelop->SetVisible(false);
        return true;
    }
    return false;
}

void StartTelop::Show(Vec2 size, float alpha) {
    m_StartTelop->SetSize(size);
    m_StartTelop->SetAlpha(alpha);
}

void StartTelop::GoTo(Step step) {
    m_Step = step;
    m_ProductCount = 0;
}

}  // namespace fluffin
