/*
 * Switches a chip between plain floor and footprint, with a short bounce that `SetUpdown` starts
 * and `ExecUpdate` carries on each frame.
 */
#include "walk/field/LabyrinthChip.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr int kFramesPerRound = 2;
constexpr float ENDTIME = 20;
constexpr float kBounceGrowth = 0.2f;

}  // namespace

void LabyrinthChip::SetReset(int round) {
    // Round 2 has its plain floor at frame 4 and its footprint at 5.
    Number = round * kFramesPerRound;
    m_isClosed = false;
    m_Updown = false;
    ChipSpr->SetScale(1);
    ChipSpr->SetFrame(Number);
}

void LabyrinthChip::SetUpdown() {
    if (ChipSpr->Frame() == Number + 1) return;
    ChipSpr->SetFrame(Number + 1);
    m_ProductCount = 0;
    m_Updown = true;
}

void LabyrinthChip::ExecUpdate() {
    if (!m_Updown) return;
    m_Updown = !CountTicks(m_ProductCount, ENDTIME);
    // Halfway, at 10 of 20, the scale peaks at 1.2; the end sets exactly 1.
    ChipSpr->SetScale(m_Updown ? 1 + kBounceGrowth * std::sin(kPi * m_ProductCount / ENDTIME) : 1);
}

}  // namespace fluffin
