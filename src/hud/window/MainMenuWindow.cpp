/*
 * Sets up the main menu and slides its pieces on and off the screen. OnCreate reads the resting
 * positions from the sprites, and the hide and pop methods and the named actions work from these,
 * so nothing drifts however often the menu moves. The care gauges and the growth bar are filled
 * from the pet's record on request, and the gauge strip starts as a row of parts. Each frame then
 * updates the hand icon, the note and the button animations as the flags allow.
 */
#include "hud/MainMenuWindow.h"

#include "frame/consts/Screen.h"
#include "hud/GaugeLook.h"
#include "hud/window/GrowGaugeParts.h"
#include "pet/record/PetRecord.h"

namespace fluffin {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kGameAway{270, 0};
constexpr Vec2 kLayoutAway{240, 0};
constexpr Vec2 kLayoutFarAway{320, 0};
constexpr Vec2 kHandAway{-240, 0};

/// The growth bar spans the first two stages.
constexpr float kStagesOnBar = 2;

Action SlideTo(Vec2 position) {
    return Action::MoveTo(position, kSlideSeconds, Ease::QuadOut);
}

}  // namespace

REGISTER_COMPONENT(MainMenuWindow);

void MainMenuWindow::Bind(Fields& fields) {
    BIND(m_MainFrame, m_Buttons, m_Gauge, m_GaugeText, m_GlowGauge, m_PetFaceIcon, m_GrowGaugePartsBase);
    BIND(m_SanpoButton, m_SanpoButtonText, m_GameButton, m_GameButtonOuter, m_LayoutButton, m_SSButton);
    BIND(m_FriendButton, m_FriendSubWindow);
    BIND(m_HandIconBase, m_HandIcon, m_HandLeadIcon, m_HandIconTimeText, m_HandIconTimeBIGText);
    BIND(m_CheckWindow, m_CheckWindowText, m_CheckWindowButton, m_GaugeWindow, m_GaugeWindowText);
    BIND(m_SubMenuWindow, m_SubMenuAlpha, m_SubMenuButtons, m_SubMenuCloseButton);
}

void MainMenuWindow::OnCreate() {
    for (int slot = 0; slot < GROWGAUGE_RANGE; ++slot) AppendPart();
    i_GrowGaugeReSettings(true);

    // The positions must be read before SetHidePosition moves the sprites, and before
    // CreateActions, which fixes the end of each slide from them.
    MAINFRAME_BASEPOS = m_MainFrame->Position();
    SAMPOBUTTON_BASEPOS = m_SanpoButton->Position();
    MINIGAME_BASEPOS = m_GameButton->Position();
    LAYOUTBUTTON_BASEPOS = m_LayoutButton->Position();
    HANDICON_BASEPOS = m_HandIconBase->Position();
    SetHidePosition();
    m_MainFrame->SetAlpha(0);
    CreateActions();
    UpdateHandIcon();
}

void MainMenuWindow::OnUpdate() {
    // Thank clears this flag and the last step of the growth show sets it again, so the hand icon
    // is not updated in between.
    if (isActiveActions) UpdateHandIcon();
    if (isNowActiveWindow()) UpdateNote();
    AnimateButtons();
}

void MainMenuWindow::CreateActions() {
    m_MainFrame->Actions().Add("POP_FADEIN",
                               Action::Together({SlideTo(MAINFRAME_BASEPOS), Action::FadeIn(kSlideSeconds)}));

    const Vec2 size = m_SanpoButton->BaseSize();
    m_SanpoButton->Actions().Add("SAMPO_POP", SlideTo(SAMPOBUTTON_BASEPOS));
    // Both sizes come from the base size, so a new press during the swell does not add up; up and
    // back take 1/6 + 1/12 = 1/4 second.
    m_SanpoButton->Actions().Add("PushAnim", Action::Sequence({Action::SizeTo(size * 1.2f, 1 / 6.f, Ease::BackOut),
                                                               Action::SizeTo(size, 1 / 12.f)}));

    m_GameButton->Actions().Add("GAME_POP", SlideTo(MINIGAME_BASEPOS));
    m_GameButton->Actions().Add("GAME_HIDE", SlideTo(MINIGAME_BASEPOS + kGameAway));
    m_LayoutButton->Actions().Add("LAYOUT_POP", SlideTo(LAYOUTBUTTON_BASEPOS));
    m_LayoutButton->Actions().Add("LAYOUT_HIDE", SlideTo(LAYOUTBUTTON_BASEPOS + kLayoutFarAway));
    m_HandIconBase->Actions().Add("HANDICON_POP", SlideTo(HANDICON_BASEPOS));
    m_HandIconBase->Actions().Add("HANDICON_HIDE", SlideTo(HANDICON_BASEPOS + kHandAway));
}

void MainMenuWindow::SetPopAction() {
    // A menu that is not hidden is left as it is, so its slides do not start again.
    if (m_UIStatus != Consts::eUI_STATUS::eHIDE) return;
    m_MainFrame->Actions().Run("POP_FADEIN");
    m_SanpoButton->Actions().Run("SAMPO_POP");
    m_GameButton->Actions().Run("GAME_POP");
    m_HandIconBase->Actions().Run("HANDICON_POP");
    SetLayoutButtonOnlyPopAction();
}

void MainMenuWindow::SetLayoutButtonOnlyPopAction() {
    m_LayoutButton->Actions().Run("LAYOUT_POP");
}

void MainMenuWindow::SetHidePosition() {
    m_MainFrame->SetPosition(MAINFRAME_BASEPOS + kPanelAway);
    m_SanpoButton->SetPosition(SAMPOBUTTON_BASEPOS + kWalkAway);
    m_GameButton->SetPosition(MINIGAME_BASEPOS + kGameAway);
    m_LayoutButton->SetPosition(LAYOUTBUTTON_BASEPOS + kLayoutAway);
    m_HandIconBase->SetPosition(HANDICON_BASEPOS + kHandAway);
    m_UIStatus = Consts::eUI_STATUS::eHIDE;
}

// Jumps without a slide. The layout button is left out and comes in through
// SetLayoutButtonOnlyPopAction.
void MainMenuWindow::SetPopPosition() {
    m_MainFrame->SetPosition(MAINFRAME_BASEPOS);
    m_SanpoButton->SetPosition(SAMPOBUTTON_BASEPOS);
    m_GameButton->SetPosition(MINIGAME_BASEPOS);
    m_HandIconBase->SetPosition(HANDICON_BASEPOS);
    m_UIStatus = Consts::eUI_STATUS::eNORMAL;
}

void MainMenuWindow::GaugeInitialize(const PetRecord& pet) {
    const std::array gauges = CareGaugesOf(pet);
    for (int index = 0; index < kCareButtonCount; ++index) {
        const float points = gauges.at(index);
        m_Gauge.at(index)->SetFrame(GaugeFrame(points));
        m_Gauge.at(index)->SetClipRect({0, 0, GaugeFill(points), 1});
        // The cast cuts the fraction off, so 99.9 points show as 99% and not as 100%.
        m_GaugeText.at(index)->SetText(fmt::format("{}%", static_cast<int>(points)));
    }
    SetGrowthBar(GrowthFill(pet.GetGlow(), pet.GetNowGrowPoint()));
}

/// Each of the first two stages fills half the bar.
float MainMenuWindow::GrowthFill(int stage, float points) {
    // Stage 1 at half its points gives (0.5 + 1) / 2 = 0.75. From stage 2 on the sum is 2 or more,
    // and the clamp keeps the bar full.
    return Clamp01((points / PetRecord::kPointsPerStage + static_cast<float>(stage)) / kStagesOnBar);
}

void MainMenuWindow::SetPetsIndex(int petID, bool isVisible) {
    m_PetFaceIcon->SetFrame(petID);
    m_PetFaceIcon->SetVisible(isVisible);
}

}  // namespace fluffin
