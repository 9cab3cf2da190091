/*
 * Polls the taps on the menu's buttons and animates them. The game and friend buttons run on
 * counters that never stop, while the walk button's flash and the turn of the care buttons advance
 * when the caller asks for them. The turn needs CategoryButtonProductInitialize first and then
 * Product_CategoryButton each frame until it returns true.
 */
#include "frame/Controls.h"
#include "hud/MainMenuWindow.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

// Care button n rests on frame 20 + n and is held on 24 + n, so button 2 uses 22 and 26.
enum {
    kFriendFrame = 11,
    kFriendWavingFrame = 12,
    kFriendHeldFrame = 13,
    kFirstCareFrame = 20,
    kFirstCareHeldFrame = 24,
    kWalkFrame = 30,
    kWalkFlashFrame = 31,
    kWalkOtherFlashFrame = 32,
    kGameLitFrame = 37,
    kGameFrame = 38,
    kLayoutFrame = 47,
    kLayoutHeldFrame = 48,
};

constexpr float kRingDegreesPerTick = 2;
constexpr float kWalkFlashTicks = 40;
constexpr float CATEGORY_PRODUCT_SPEED = 6;  // degrees per tick
constexpr float kHalfTurn = 180;
constexpr float kBlinkPeriod = 120;
constexpr float kOldFaceLift = 5;

bool isBlinkOn(float count) {
    return Repeat(count, kBlinkPeriod) > kBlinkPeriod / 2;
}

}  // namespace

int MainMenuWindow::TouchCategoryButton() {
    int chosen = kNoButton;
    for (int index = 0; index < kCareButtonCount; ++index) {
        // The loop goes on after a hit so that each button gets its call; if two report a tap in
        // one frame, the later one wins.
        if (FrameButton(m_Buttons.at(index), kFirstCareFrame + index, kFirstCareHeldFrame + index)) chosen = index;
    }
    return chosen;
}

bool MainMenuWindow::TouchPetChangeButton() {
    return TintButton(m_PetFaceIcon);
}

bool MainMenuWindow::TouchCheckWindowButton() {
    return TintButton(m_CheckWindowButton);
}

bool MainMenuWindow::TouchSanpoButton() {
    if (isPressedOver(m_SanpoButton)) m_SanpoButton->Actions().Run("PushAnim");
    return TintButton(m_SanpoButton, kSilent);
}

bool MainMenuWindow::TouchGameButton() {
    return TintButton(m_GameButton, kSilent);
}

bool MainMenuWindow::TouchLayoutButton() {
    return FrameButton(m_LayoutButton, kLayoutFrame, kLayoutHeldFrame, kSilent);
}

bool MainMenuWindow::TouchSSButton() {
    return TintButton(m_SSButton, kSilent);
}

bool MainMenuWindow::TouchFriendButton() {
    return FrameButton(m_FriendButton, kFriendFrame, kFriendHeldFrame, kSilent);
}

void MainMenuWindow::AnimateButtons() {
    // One counter serves as angle and blink clock. A turn takes 360 / 2 = 180 ticks and holds
    // three blinks of 120 degrees, so the wrap at 360 falls between two blinks and causes no jump.
    m_MiniGameButtonCount = Repeat(m_MiniGameButtonCount + kRingDegreesPerTick * Ticks(), 360);
    m_GameButtonOuter->SetRotation(m_MiniGameButtonCount);
    m_GameButton->SetFrame(isBlinkOn(m_MiniGameButtonCount) ? kGameLitFrame : kGameFrame);

    m_MiniFriendButtonCount = Repeat(m_MiniFriendButtonCount + Ticks(), 360);
    const int restFrame = isBlinkOn(m_MiniFriendButtonCount) ? kFriendWavingFrame : kFriendFrame;
    // The held face is chosen here as well, or the waving would overwrite it while the button is
    // down.
    m_FriendButton->SetFrame(isHeldOver(m_FriendButton) ? kFriendHeldFrame : restFrame);
}

void MainMenuWindow::SampoButtonFlashInit() {
    m_SampoButtonFlashCount = 0;
    m_SanpoButton->SetFrame(kWalkFrame);
    m_SanpoButtonText->SetAlpha(1);
}

void MainMenuWindow::SampoButtonFlashActoin() {
    // Each face lasts about half of the 40 ticks, and the text stays hidden until
    // SampoButtonFlashInit shows it again.
    m_SampoButtonFlashCount = Repeat(m_SampoButtonFlashCount + Ticks(), kWalkFlashTicks);
    m_SanpoButton->SetFrame(m_SampoButtonFlashCount <= kWalkFlashTicks / 2 ? kWalkFlashFrame : kWalkOtherFlashFrame);
    m_SanpoButtonText->SetAlpha(0);
}

void MainMenuWindow::CategoryButtonProductInitialize() {
    DestroyAll(m_CategoryButtonDummysList);
    for (const Ref<Sprite>& button : m_Buttons) {
        // The copy must be made before the button's alpha goes to 0, or the old face would be
        // invisible too.
        const Ref<Sprite> dummy = m_CategoryButtonDummysList.emplace_back(Clone(button));
        dummy->SetDepthWithChildren(button->Depth() - kOldFaceLift);
        button->SetAlphaWithChildren(0);
    }
    // The first button's values serve the whole row, so the buttons must share one height and one
    // vertical position.
    m_CategoryButtonBaseHeight = m_Buttons.front()->Position().y;
    m_CategoryButtonBaseSizeY = m_Buttons.front()->Size().y;
    if (const auto pet = PetModelManager::m_PetModelManagerInstance) m_PetFaceIcon->SetFrame(pet->GetID());
    m_CategoryProductSequence = FlipStep::eStart;
    m_CategoryProductCounter = 0;
}

bool MainMenuWindow::Product_CategoryButton() {
    switch (m_CategoryProductSequence) {
    case FlipStep::eStart:
        m_CategoryProductSequence = FlipStep::eTurning;
        break;
    case FlipStep::eTurning:
        TurnCareButtons();
        break;
    case FlipStep::eFinished:
        return true;
    }
    return false;
}

/// The old face of each button rolls away over the top while the new one comes up from below.
void MainMenuWindow::TurnCareButtons() {
    // The cap makes the last progress exactly 1, which ends the turn after 30 ticks at 6 degrees
    // each.
    m_CategoryProductCounter = std::min(m_CategoryProductCounter + CATEGORY_PRODUCT_SPEED * Ticks(), kHalfTurn);
    const float progress = m_CategoryProductCounter / kHalfTurn;
    // At 60 degrees a button 100 high gives a rise of 43 and a height of 50, with the new face one
    // third visible. At 90 degrees both faces are flat.
    const float rise = std::abs(SinDegrees(m_CategoryProductCounter)) * m_CategoryButtonBaseSizeY / 2;
    const float height = std::abs(CosDegrees(m_CategoryProductCounter)) * m_CategoryButtonBaseSizeY;
    const auto place = [&](Sprite& face, float offset, float alpha) {
        face.SetY(m_CategoryButtonBaseHeight + offset);
        face.SetSize({face.Size().x, height});
        face.SetAlphaWithChildren(alpha);
    };
    for (const Ref<Sprite>& button : m_Buttons) place(*button, -rise, progress);
    for (const Ref<Sprite>& dummy : m_CategoryButtonDummysList) place(*dummy, rise, 1 - progress);

    if (progress < 1) return;
    DestroyAll(m_CategoryButtonDummysList);
    m_CategoryProductSequence = FlipStep::eFinished;
}

}  // namespace fluffin
