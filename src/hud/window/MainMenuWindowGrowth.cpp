/*
 * Plays the show that follows a care gain, as a state machine. SetGrowUpPositionAndAction must
 * come first, since it stores the pattern that SetGrowUpProduction and the later steps read;
 * ACT_PRODUCT then does one step per call until it returns true. Patterns with new gauges throw
 * cards and fill the part and the growth bar; the others start with the step item's flight. A
 * finished step then marks its present, may slide the strip and pass the furniture steps, and ends
 * with thanks, while the two ONLY patterns end with a note.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/Pets.h"
#include "frame/consts/Screen.h"
#include "hud/MainMenuWindow.h"
#include "hud/window/GrowGaugeParts.h"
#include "pet/record/PetRecord.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum MainMenuWindow::eStepProductPattern;
using enum Consts::eCarePresent;

constexpr float kPointsPerStep = 5;
constexpr int kLevelsPerStage = 20;

constexpr float kWaitTicks = 40;
constexpr float kTicksPerCard = 8;
constexpr float kFillTicks = 20;
constexpr float kTicksToDance = 10;
constexpr float kFlashLift = 800;
/// The cards' sheet keeps each care's card at every second frame.
constexpr int kFramesPerCard = 2;

int StepsTaken() {
    return Global::GetInstance().NowCarePointUpCount();
}

}  // namespace

void MainMenuWindow::SetGrowUpPositionAndAction(eStepProductPattern pattern) {
    m_ProductPattern = pattern;
    m_UIStatus = Consts::eUI_STATUS::eHIDE;
    // Moved away first, so that the frame slides in from outside even if the menu was already
    // open.
    m_MainFrame->SetPosition(MAINFRAME_BASEPOS + kPanelAway);
    m_MainFrame->Actions().Run("POP_FADEIN");
    m_SanpoButton->SetPosition(SAMPOBUTTON_BASEPOS + kWalkAway);
    m_SanpoButton->Actions().Run("SAMPO_POP");
    m_GameButton->Actions().Run("GAME_HIDE");
    m_LayoutButton->Actions().Run("LAYOUT_HIDE");
    m_HandIconBase->Actions().Run("HANDICON_HIDE");
    m_FriendSubWindow->SetVisible(false);
}

void MainMenuWindow::SetGrowUpProduction(int stage, float points) {
    m_ProductSeq = GrowthStep::eWait;
    ProductCount = 0;
    isDance = false;
    m_isGachaMachine = false;

    const bool hasCompletedStage = points == 0;
    if (hasCompletedStage) {
        // Zero points mean a stage has just been completed, so the show plays on the stage before
        // it with full points; stage 0 has none before it and stays 0.
        stage = std::max(stage - 1, 0);
        points = PetRecord::kPointsPerStage;
    }
    // The points passed in are taken to include the new step, so the bar starts 5 points lower and
    // FillPart adds them back.
    ProductGrowGaugeNum = GrowthFill(stage, points - kPointsPerStep);
    SetGrowthBar(ProductGrowGaugeNum);
    // 37 points in stage 1 give 7 + 20 = 27, as the cast drops the unfinished step.
    GrowsLevel = static_cast<int>(points / kPointsPerStep) + kLevelsPerStage * stage;

    const bool isStepTaken = m_ProductPattern != eGAUGE_ONLY && m_ProductPattern != eSTEP_ONLY;
    m_GetPresentType = isStepTaken ? Global::GetInstance().GetPrevGetCarePresent(0) : eLEAD;
    if (isStepTaken) return;
    ComingPart().SetGaugeNum(0);
    ComingPart().SetDefaultBit();
}

bool MainMenuWindow::ACT_PRODUCT() {
    switch (m_ProductSeq) {
    case GrowthStep::eIdle:
        return true;
    case GrowthStep::eWait: {
        if (!CountTicks(ProductCount, kWaitTicks)) break;
        const bool areGaugesOld = m_ProductPattern == eSTEP_ONLY || m_ProductPattern == eSTEP_LAST;
        m_ProductSeq = areGaugesOld ? GrowthStep::eShowStepItem : GrowthStep::eThrowCards;
        ProductCount = 0;
        break;
    }
    case GrowthStep::eThrowCards:
        if (CountTicks(ProductCount, kTicksPerCard)) ThrowCard();
        break;
    case GrowthStep::eCollectCards:
        if (ReapEffect("THROW")) m_ProductSeq = GrowthStep::eFlash;
        break;
    case GrowthStep::eFlash:
        Flash();
        m_ProductSeq = GrowthStep::eFill;
        break;
    case GrowthStep::eFill:
        FillPart();
        if (ReapEffect("FADEOUTWAIT")) EndFill();
        break;
    case GrowthStep::eShowStepItem:
        Flash();
        CelebratedPart(eSTEP_ONLY).InitStepIconProduct();
        m_ProductSeq = GrowthStep::eFlyStepItem;
        break;
    case GrowthStep::eFlyStepItem: {
        // Kept apart from the condition below, where && would skip it until the item has landed,
        // and the finished flash would stay until then.
        const bool isFlashOver = ReapEffect("FADEOUTWAIT");
        if (CelebratedPart(eSTEP_ONLY).ExecStepIconProduct() && isFlashOver) m_ProductSeq = GrowthStep::eLandStepItem;
        break;
    }
    case GrowthStep::eLandStepItem:
        LandStepItem();
        break;
    case GrowthStep::eSlide:
        SlideParts();
        break;
    case GrowthStep::eCapsuleMachine:
        // SlideParts raised this flag in an earlier call, so code outside can see it between the
        // two calls.
        m_isGachaMachine = false;
        i_GrowGaugeReSettings(true);
        m_ProductSeq = GrowthStep::eNameFurniture;
        break;
    case GrowthStep::eNameFurniture:
        SetFunitureMessage();
        m_ProductSeq = GrowthStep::eFurnitureTaken;
        break;
    case GrowthStep::eFurnitureTaken:
        m_ProductSeq = GrowthStep::eThank;
        break;
    case GrowthStep::eThank:
        Thank();
        break;
    case GrowthStep::eFinish:
        m_MainFrame->SetPictureVisible(false);
        isActiveActions = true;
        // A text in the check window stays up until this call, so the caller decides how long it
        // can be read.
        SetCheckWindowVisible(false);
        m_ProductSeq = GrowthStep::eIdle;
        break;
    }
    return false;
}

/// Each full gauge sends a card from its button to the middle of the screen.
void MainMenuWindow::ThrowCard() {
    EffectObject& card = m_EffectObjectList.emplace_back("GrowUpEffect");
    Sprite& sprite = *card.m_EffectSprite;
    sprite.SetFrame(kFramesPerCard * nProductCounter);
    sprite.SetPosition(m_Buttons.at(nProductCounter)->Position());
    // Each card gets a depth 1 lower than the one before, so cards that meet in the middle do not
    // share a depth.
    sprite.SetDepth(sprite.Depth() - static_cast<float>(nProductCounter + 1));
    card.ActionStart("THROW");
    PlaySe("CARD_OPEN");

    ProductCount = 0;
    if (++nProductCounter < kCareButtonCount) return;
    nProductCounter = 0;
    m_ProductSeq = GrowthStep::eCollectCards;
}

void MainMenuWindow::Flash() {
    EffectObject& flash = m_EffectObjectList.emplace_back("Effects");
    Sprite& sprite = *flash.m_EffectSprite;
    sprite.SetFrame(0);
    sprite.SetPosition({0, 0});
    sprite.SetDepth(sprite.Depth() - kFlashLift);
    sprite.SetSize({0, 0});
    flash.ActionStart("SIZEADDER");
    // Runs beside SIZEADDER and ends later, at 0.8 against 0.5 seconds, so waiting for this one
    // covers both.
    flash.ActionStart("FADEOUTWAIT");
    ProductCount = 0;
    PlaySe("BIG_GET");
}

/// Removes one effect whose action has ended; true when there was no effect left to wait for.
bool MainMenuWindow::ReapEffect(std::string_view action) {
    // The call that removes the last effect still returns false, so 4 effects need at least 5
    // calls.
    if (m_EffectObjectList.empty()) return true;
    const auto ended =
        std::ranges::find_if(m_EffectObjectList, [&](const EffectObject& effect) { return effect.isEnd(action); });
    if (ended != m_EffectObjectList.end()) {
        ended->DestroyObject();
        m_EffectObjectList.erase(ended);
    }
    return false;
}

void MainMenuWindow::FillPart() {
    ProductCount += Ticks();
    const float progress = Clamp01(ProductCount / kFillTicks);
    CelebratedPart(eGAUGE_ONLY).SetGaugeNum(progress);
    // Computed from the starting value rather than added up each frame; at 10 of 20 ticks the bar
    // has gained half of the step.
    SetGrowthBar(ProductGrowGaugeNum + GrowthFill(0, kPointsPerStep) * progress);
    if (m_ProductPattern == eGAUGE_LAST && m_GetPresentType == eLEAD && ProductCount >= kTicksToDance) isDance = true;
}

void MainMenuWindow::EndFill() {
    CelebratedPart(eGAUGE_ONLY).SetUpGaugeFrash();
    if (m_ProductPattern == eGAUGE_ONLY) {
        const bool needsBrush = Global::GetInstance().m_CarePointList.at(0) == eFURNITURE;
        ShowNote(Text(needsBrush ? TID_MAIN_MENU_072 : TID_MAIN_MENU_065), ComingPart().GetGaugePosition());
        m_ProductSeq = GrowthStep::eFinish;
    } else if (m_ProductPattern == eGAUGE_AND_STEP) {
        m_ProductSeq = GrowthStep::eShowStepItem;
    } else {
        TakeStep(std::min(StepsTaken() - 1, CENTER_BAR_INDEX));
    }
}

void MainMenuWindow::LandStepItem() {
    if (m_ProductPattern == eSTEP_ONLY) {
        ShowNote(Text(TID_MAIN_MENU_066), ComingPart().GetPresentPosition());
        m_ProductSeq = GrowthStep::eFinish;
        return;
    }
    isDance = m_GetPresentType == eLEAD;
    TakeStep(std::min(StepsTaken(), CENTER_BAR_INDEX) - 1);
}

/// Marks the present in that slot as taken. From the fourth step on, the strip then moves along.
void MainMenuWindow::TakeStep(int slot) {
    // With false and true, a visible present becomes a brush, and a place showing none stays
    // empty.
    m_GrowGaugeList.at(slot)->SetPresentVisible(false, true);
    if (StepsTaken() < CENTER_BAR_INDEX) {
        m_ProductSeq = GrowthStep::eThank;
        return;
    }
    for (const Ref<GrowGaugeParts>& part : m_GrowGaugeList) part->SetSlideAction();
    m_ProductSeq = GrowthStep::eSlide;
}

void MainMenuWindow::SlideParts() {
    for (const Ref<GrowGaugeParts>& part : m_GrowGaugeList) part->ExecSlideAction();
    // At 1 unit a frame over a width of 70 the slide lasts about 70 frames, and no part is
    // replaced until the last has arrived.
    if (!std::ranges::all_of(m_GrowGaugeList, [](const Ref<GrowGaugeParts>& part) { return part->isSlideEnd(); }))
        return;

    // Dropping the first part and appending one at the end keeps the strip's length. The part is
    // destroyed before the erase drops its handle from the list.
    m_GrowGaugeList.front().Destroy();
    m_GrowGaugeList.erase(m_GrowGaugeList.begin());
    AppendPart();
    m_isGachaMachine = m_GetPresentType == eFURNITURE;
    m_ProductSeq = m_isGachaMachine ? GrowthStep::eCapsuleMachine : GrowthStep::eThank;
}

// The last stop of each finished step, with or without a slide; the eFinish call that follows sets
// isActiveActions again and hides the check window.
void MainMenuWindow::Thank() {
    m_MainFrame->SetPictureVisible(false);
    isActiveActions = false;
    m_CheckWindowText->SetText(Text(TID_MAIN_MENU_031, {{"[NUM]", 1}}));
    i_GrowGaugeReSettings(true);
    m_isGrowMessage = true;
    m_ProductSeq = GrowthStep::eFinish;
}

}  // namespace fluffin
