/*
 * Drags the piece after the finger and turns the drag into steps. Each frame `i_PlayerCtrlTouch`
 * measures from the chip's centre to the finger, leans the picture that way and lets `MovePlayer2`
 * take at most one step. `ChipNum` is the true position and the picture only decorates it. Walls
 * come from the caller's test, walked chips from `LabyrinthManager`.
 */
#include "walk/field/PlayerManager.h"

#include <algorithm>

#include "walk/field/FieldLayers.h"
#include "walk/field/LabyrinthManager.h"

namespace fluffin {
namespace {

constexpr Vec2 kNormalSize{48};
constexpr Vec2 kHeldSize{80};
/// A step needs the finger to be farther than this from the chip's centre, along the step.
constexpr float SAFETY_DISTANCE = 32;
constexpr float kLongestLean = 32;
/// Lifts the picture out from under the finger.
constexpr Vec2 kLift{0, 22};
/// Above this lie the buttons.
constexpr float kTouchTop = 336;

}  // namespace

void PlayerManager::Initalize(int chip, int breed) {
    if (!FalsePlayer) FalsePlayer = CreateOnField("Main/Prototypes/Player", kItemLayer, ChipCentre(chip));
    FalsePlayer->Owner().Find("Face")->Get<Sprite>()->SetFrame(breed);
    ChipNum = chip;
    // Reads `ChipNum`, so that must be set before. It also moves a sprite kept from an earlier
    // round.
    FakePlayerDefaultPosition();
    SetPleyerVisible(true);
}

void PlayerManager::FakePlayerDefaultPosition() {
    FalsePlayer->SetLocalPosition(ChipCentre(ChipNum));
    FalsePlayer->SetSize(kNormalSize);
}

void PlayerManager::i_PlayerCtrlTouch(const WallTest& isWall) {
    const Vec2 pointer = Input::Position();
    if (!Input::isHeld() || pointer.y < kMazeBottom || pointer.y > kTouchTop) {
        FakePlayerDefaultPosition();
        return;
    }
    const Vec2 centre = ChipCentre(ChipNum);
    // The layers have moved down by the scroll while `ChipCentre` has not, so the scroll is added
    // back to the finger.
    const Vec2 toFinger = pointer + Vec2(0, LabyrinthManager::GetInstance().Scroll()) - centre;
    // Each axis is limited by itself: a finger at (50, -10) from the centre leans the picture by
    // (32, -10), and the lift makes that (32, 12).
    FalsePlayer->SetLocalPosition(centre + glm::clamp(toFinger, -kLongestLean, kLongestLean) + kLift);
    FalsePlayer->SetSize(kHeldSize);
    MovePlayer2(toFinger, isWall);
}

void PlayerManager::MovePlayer2(Vec2 toFinger, const WallTest& isWall) {
    struct Pull {
        Side side;
        float distance;
    };
    std::array pulls = {Pull{toFinger.y > 0 ? Side::eUpper : Side::eLower, std::abs(toFinger.y)},
                        Pull{toFinger.x > 0 ? Side::eRight : Side::eLeft, std::abs(toFinger.x)}};
    // The stronger pull goes first; a tie stays vertical.
    if (pulls[1].distance > pulls[0].distance) std::swap(pulls[0], pulls[1]);

    for (const Pull& pull : pulls) {
        // A blocked side passes the turn to the weaker pull: at (50, 40) with a wall on the right,
        // the piece goes up.
        if (pull.distance <= SAFETY_DISTANCE || !isOpen(pull.side, isWall)) continue;
        LabyrinthManager& floor = LabyrinthManager::GetInstance();
        // Closes the chip being left, so it must run before `ChipNum` changes.
        floor.SetNotChip(ChipNum);
        ChipNum = ChipBeyond(ChipNum, pull.side);
        floor.SetChipAnimation(ChipNum);
        return;
    }
}

bool PlayerManager::isOpen(Side side, const WallTest& isWall) const {
    return !isWall(ChipNum, side) && LabyrinthManager::GetInstance().CheckGoChipNum(ChipBeyond(ChipNum, side));
}

bool PlayerManager::i_CheckMateCheck(const WallTest& isWall) const {
    return std::ranges::none_of(kSides, [&](Side side) { return isOpen(side, isWall); });
}

}  // namespace fluffin
