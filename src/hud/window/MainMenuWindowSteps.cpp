#include "frame/Global.h"
#include "frame/consts/Pets.h"
#include "hud/MainMenuWindow.h"
#include "hud/window/GrowGaugeParts.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr float kStripY = -255;
/// The x of the leftmost part while the strip stands still, and once it moves along under the current step.
constexpr float kFirstStepsX = -170;
constexpr float kCentredX = -240;
constexpr int kStepsPerColour = 4;

/// `ahead` is 0 for the next step, which alone shows what has been done towards it.
void ShowComingStep(GrowGaugeParts& part, int ahead, int colour) {
    const Global& player = Global::GetInstance();
    part.SetPresentType(player.m_CarePointList.at(ahead));
    part.SetGaugeNum(ahead == 0 && player.m_isFullChargeFlag ? 1 : 0);
    part.SetGaugeType(colour, ahead == 0 && player.GetStepItemNum() > 0);
}

void ShowTakenStep(GrowGaugeParts& part, Consts::eCarePresent present, int colour) {
    part.SetPresentType(present);
    part.SetGaugeNum(1);
    part.SetGaugeType(colour, true);
}

}  // namespace

void MainMenuWindow::AppendPart() {
    m_GrowGaugeList.push_back(Spawn(m_GrowGaugePartsBase, m_MainFrame->Owner()));
}

void MainMenuWindow::i_GrowGaugeReSettings(bool isPosUpdate) {
    const int stepsTaken = Global::GetInstance().NowCarePointUpCount();
    const bool isCentred = stepsTaken >= CENTER_BAR_INDEX;
    isCentred ? LayOutCentred(stepsTaken) : LayOutFirstSteps(stepsTaken);
    if (const auto pet = PetModelManager::m_PetModelManagerInstance) SetPetsIndex(pet->GetID(), true);

    if (!isPosUpdate) return;
    float x = isCentred ? kCentredX : kFirstStepsX;
    for (const Ref<GrowGaugeParts>& part : m_GrowGaugeList) {
        part->SetGaugeFramePosition({x, kStripY});
        x += GrowGaugeParts::PARTS_WIDTH;
    }
}

void MainMenuWindow::LayOutFirstSteps(int stepsTaken) {
    for (int slot = 0; slot < GROWGAUGE_RANGE; ++slot) {
        GrowGaugeParts& part = *m_GrowGaugeList.at(slot);
        const int colour = slot / kStepsPerColour;
        if (slot < stepsTaken) {
            ShowTakenStep(part, Global::GetInstance().GetPrevGetCarePresent(slot), colour);
        } else {
            ShowComingStep(part, slot - stepsTaken, colour);
        }
    }
}

/// The colour changes after each piece of furniture.
void MainMenuWindow::LayOutCentred(int stepsTaken) {
    int colour = stepsTaken / kStepsPerColour - 1;
    for (int slot = 0; slot < GROWGAUGE_RANGE; ++slot) {
        GrowGaugeParts& part = *m_GrowGaugeList.at(slot);
        colour %= GrowGaugeParts::GAUGE_TYPE_MAX;
        if (slot < CENTER_BAR_INDEX) {
            ShowTakenStep(part, Global::GetInstance().GetPrevGetCarePresent(CENTER_BAR_INDEX - 1 - slot), colour);
        } else {
            ShowComingStep(part, slot - CENTER_BAR_INDEX, colour);
        }
        if (part.isFurniture()) ++colour;
    }
}

GrowGaugeParts& MainMenuWindow::ComingPart() const {
    return *m_GrowGaugeList.at(std::min(Global::GetInstance().NowCarePointUpCount(), CENTER_BAR_INDEX));
}

/// The part of the step just taken, the strip not having moved yet; in the pattern `withoutStep`, that of the next.
GrowGaugeParts& MainMenuWindow::CelebratedPart(eStepProductPattern withoutStep) const {
    if (m_ProductPattern == withoutStep) return ComingPart();
    return *m_GrowGaugeList.at(std::min(Global::GetInstance().NowCarePointUpCount() - 1, CENTER_BAR_INDEX));
}

}  // namespace fluffin
