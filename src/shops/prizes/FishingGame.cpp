/*
 * Plays the fishing scene as a chain of steps that OnUpdate advances one frame at a time. The pond
 * grows out of a point, the fish and the bait fade in, the line goes down, the fish rush at the
 * bait, and the first fish then leaps up as the prize. The steps share m_ProductCount, which Enter
 * clears at each change. Initialize has to come before the catch, since Splash uses the pet and
 * item it stored. Nothing is paid here.
 */
#include "shops/prizes/FishingGame.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "shops/prizes/FishCtrl.h"
#include "shops/prizes/FishFoodObject.h"
#include "shops/prizes/FishingEmblem.h"

namespace fluffin {
namespace {

constexpr float START_LENGTH = 40;
constexpr float kFullLength = 320;
constexpr float ACCEL_RATE = 1.1f;

// In ticks.
constexpr float AUGU_FRAME = 25;
constexpr float kFadeTicks = 12.5f;
constexpr float kSwimTicks = 180;
constexpr float kLowerTicks = 30;
constexpr float kPauseTicks = 30;
constexpr int kTicksPerSplashFrame = 3;

constexpr float kAlphaPerTick = 1.f / 50;
constexpr int kSplashFrames = 5;

/// Each breed has two pictures: waiting for a bite, and holding up the catch.
int PetFrame(int breed, bool hasCaught) {
    // Breed 3 waits in frame 6 and holds its catch in frame 7.
    return 2 * breed + (hasCaught ? 1 : 0);
}

}  // namespace

REGISTER_COMPONENT(FishingGame);

void FishingGame::Bind(Fields& fields) {
    BIND(m_FishingBack, m_PetPicture, m_FishFoodObject, m_Fishs, m_ExeplosionEffect, m_Emblem);
}

void FishingGame::Initialize(int PetID, Consts::eItemTypes LotType, int LotIndex, std::string_view itemName) {
    m_GetPetID = PetID;
    m_LotteryItemTypeInit = LotType;
    m_LotteryItemIndexInit = LotIndex;
    m_PetPicture->SetFrame(PetFrame(PetID, false));
    m_Emblem->SetEmblemText(itemName);
}

void FishingGame::GrimmWorld(float x, float y) {
    // Kept as well as applied, because Zoom works out each later position from this starting
    // point.
    m_VecAction = {x, y};
    m_FishingBack->SetPosition(m_VecAction);
    m_FishingBack->SetSize({1, 1});
    GrimmAlpha(0);
}

void FishingGame::GrimmAlpha(float alpha) {
    m_FishFoodObject->SetAlpha(alpha);
    for (const Ref<FishCtrl>& fish : m_Fishs) fish->SetAlpha(alpha);
}

void FishingGame::OnStart() {
    int kind = Random::Range(0, FishCtrl::kKindCount - 1);
    // Counting on from a random kind and wrapping gives neighbours in the list different kinds, as
    // long as there is more than one.
    for (const Ref<FishCtrl>& fish : m_Fishs) fish->SetInitialize(kind++ % FishCtrl::kKindCount);
    m_FishFoodObject->i_LineChangeLength(START_LENGTH);
}

void FishingGame::OnUpdate() {
    switch (m_ProductSequence) {
    case Step::eZoom:
        Zoom();
        break;
    case Step::eFadeIn:
        FadeIn();
        break;
    case Step::eSwim:
        if (CountTicks(m_ProductCount, kSwimTicks)) Enter(Step::eLowerLine);
        break;
    case Step::eLowerLine:
        LowerLine();
        break;
    case Step::ePause:
        if (CountTicks(m_ProductCount, kPauseTicks)) StartRush();
        break;
    case Step::eSplash:
        Splash();
        break;
    case Step::eLeap:
        // Splash has already started this fish on its leap, so the question now concerns that
        // second move.
        if (!m_Fishs.at(0)->isMoveEnd()) break;
        m_Emblem->SetVisible(true);
        Enter(Step::eWaitTouch);
        break;
    case Step::eWaitTouch:
        if (Input::isReleased()) Enter(Step::eFinished);
        break;
    case Step::eFinished:
        break;
    }
}

void FishingGame::Enter(Step step) {
    m_ProductSequence = step;
    m_ProductCount = 0;
}

void FishingGame::Zoom() {
    // The rate grows by a tenth per frame from 0.01, so the zoom starts slowly and ends fast. At
    // one tick per frame the count is 0.1 * (1.1^n - 1) after n frames, which passes 25 at about
    // frame 58.
    m_ProductCount += Ticks() * m_NowAccel;
    m_NowAccel *= ACCEL_RATE;
    const float zoomed = Clamp01(m_ProductCount / AUGU_FRAME);
    m_FishingBack->SetPosition(m_VecAction * (1 - zoomed));
    m_FishingBack->SetSize(m_FishingBack->BaseSize() * zoomed);
    if (m_ProductCount >= AUGU_FRAME) Enter(Step::eFadeIn);
}

void FishingGame::FadeIn() {
    const bool isDone = CountTicks(m_ProductCount, kFadeTicks);
    // The alpha climbs only to about 12.5 / 50 = 0.25 during the fade, and the last frame sets it
    // to full.
    GrimmAlpha(isDone ? 1 : m_ProductCount * kAlphaPerTick);
    if (isDone) Enter(Step::eSwim);
}

void FishingGame::LowerLine() {
    const bool isDown = CountTicks(m_ProductCount, kLowerTicks);
    // Set before the early return, so that on the last frame the fish turn towards the bait where
    // it finally hangs. Halfway, at 15 ticks, the length is 40 + 280 / 2 = 180.
    m_FishFoodObject->i_LineChangeLength(Lerp(START_LENGTH, kFullLength, m_ProductCount / kLowerTicks));
    if (!isDown) return;
    for (const Ref<FishCtrl>& fish : m_Fishs) {
        fish->SetStopFish();
        fish->i_AngleChange(m_FishFoodObject->GetFishFoodPosition());
    }
    Enter(Step::ePause);
}

void FishingGame::StartRush() {
    // Read once, so that the fish and the splash share one point.
    const Vec2 bait = m_FishFoodObject->GetFishFoodPosition();
    for (const Ref<FishCtrl>& fish : m_Fishs) fish->SetSpeedUpMoveTarget(bait);
    m_ExeplosionEffect->SetPosition(bait);
    m_ExeplosionEffect->SetVisible(true);
    Enter(Step::eSplash);
}

void FishingGame::Splash() {
    m_ProductCount += Ticks();
    // The pictures loop for as long as the slowest fish needs: 7 ticks show frame 2, and 15 ticks
    // are back at frame 0.
    m_ExeplosionEffect->SetFrame(static_cast<int>(m_ProductCount) / kTicksPerSplashFrame % kSplashFrames);
    if (!std::ranges::all_of(m_Fishs, [](const Ref<FishCtrl>& fish) { return fish->isMoveEnd(); })) return;

    m_ExeplosionEffect->SetVisible(false);
    m_FishFoodObject->SetActive(false);
    m_PetPicture->SetFrame(PetFrame(m_GetPetID, true));
    // The list must hold at least one fish, as at(0) throws on an empty one.
    m_Fishs.at(0)->SetVisible(true, false);
    m_Fishs.at(0)->SetUpperFish({0, 0}, m_LotteryItemTypeInit, m_LotteryItemIndexInit);
    Enter(Step::eLeap);
}

}  // namespace fluffin
