/*
 * Lets one frame pass, then moves the field by a fixed amount each frame and hands over to eMove.
 */
#include "walk/states/StateMapScrool.h"

namespace fluffin {
namespace {

constexpr float kScrollPerFrame = 22.4f;
constexpr int kScrollFrames = 20;

}  // namespace

REGISTER_STATE(eScrool, StateMapScrool);

void StateMapScrool::Enter() {
    m_Step = Step::eStart;
    m_Frames = 0;
}

void StateMapScrool::Exec() {
    if (m_Step == Step::eStart) {
        m_Step = Step::eScrolling;
        return;
    }
    Floor().ObjectScroll(kScrollPerFrame);
    // Passes on the 21st scroll, so the field moves 21 × 22.4 = 470.4 in all.
    if (++m_Frames > kScrollFrames) Main().i_ChangeState(eGameState::eMove);
}

}  // namespace fluffin
