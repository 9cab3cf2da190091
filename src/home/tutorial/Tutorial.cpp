/*
 * Shows the adoption screen and turns taps into answers for its caller. It keeps no step of its
 * own, so the caller decides which window is open and asks only about that window's buttons.
 * During the choice of a breed, `ExecPetSelectRotate` is the call for each frame, and it keeps the
 * price panel in line with the breed in front.
 */
#include "home/tutorial/Tutorial.h"

#include "frame/Controls.h"
#include "frame/data/CommonPetData.h"
#include "frame/ui/NameEntry.h"
#include "home/tutorial/SwipeHint.h"
#include "home/tutorial/TimedWindow.h"
#include "shops/pets/PetCarousel.h"

namespace fluffin {

REGISTER_COMPONENT(Tutorial);

void Tutorial::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_SelectSectLeftButton, m_SelectSectRightButton);
    BIND(m_Carousel, m_TutorialHands, m_ChangeButton, m_PetTouch, m_ValueButton, m_ValuePetNameText, m_ValuePetNumText);
    BIND(m_InfomationWindow, m_InfomationWindowYesButton);
    BIND(m_CheckWindow, m_CheckWindowYesButton, m_CheckWindowNoButton);
    BIND(m_NameInputWindow, m_NameInputField, m_NameInputWindowYesButton, m_NameInputWindowNoButton);
}

void Tutorial::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
    SetPetTouchModeVisible(false);
    // Gives the turntable and the price panel valid contents before a kind has been chosen; the
    // choice replaces them.
    ChangeModels(false);
}

bool Tutorial::TouchSelectSectDogButton() {
    return TintButton(m_SelectSectRightButton);
}

bool Tutorial::TouchSelectSectCatButton() {
    return TintButton(m_SelectSectLeftButton);
}

void Tutorial::ChangeModels(bool isCat) {
    m_Carousel->ShowKind(isCat);
    // Comes after `ShowKind`, because the price is looked up for whichever breed the carousel now
    // has in front.
    ShowPrice();
}

void Tutorial::Modelfocus(int breed) {
    // The price panel isn't refreshed: the breed that `TouchPet` reported is the front one, whose
    // price is already shown.
    m_Carousel->ShowAlone(breed);
}

void Tutorial::SetPetTouchModeVisible(bool isVisible) {
    m_ChangeButton->SetVisible(isVisible);
    m_ValueButton->SetVisible(isVisible);
}

bool Tutorial::TouchChangeButton() {
    return TintButton(m_ChangeButton);
}

void Tutorial::ExecPetSelectRotate() {
    m_TutorialHands->i_TutorialHandUpdate();
    // Turned before the price is shown, so name and price belong to the breed in front after this
    // frame's movement.
    m_Carousel->Turn();
    ShowPrice();
}

void Tutorial::ShowPrice() {
    const PersonalDate& breed = CommonPetData::getInstance().Breed(m_Carousel->FrontBreed());
    m_ValuePetNameText->SetText(breed.PetTypeText());
    m_ValuePetNumText->SetText(std::to_string(breed.m_Value));
}

int Tutorial::TouchPet() {
    // While the turntable is moving, lifting the finger isn't taken as a choice.
    if (!m_Carousel->isAtRest() || !isReleasedOver(m_PetTouch)) return kNoBreed;
    PlaySe(kSoundYes);
    return m_Carousel->FrontBreed();
}

void Tutorial::SetInformationWindowVisible(bool isVisible) {
    m_InfomationWindow->SetVisible(isVisible);
    // The change button goes away with the notice up, but the price panel stays.
    m_ChangeButton->SetVisible(!isVisible);
}

bool Tutorial::TouchInfomationWndowYesButton() {
    return TintButton(m_InfomationWindowYesButton);
}

bool Tutorial::TouchCheckYesButton() {
    return TintButton(m_CheckWindowYesButton);
}

bool Tutorial::TouchCheckNoButton() {
    return TintButton(m_CheckWindowNoButton, kSoundNo);
}

bool Tutorial::TouchNameInputLeftButton() {
    // Without a name the button is dimmed and its touch isn't tested at all.
    if (m_NameInputField->Name().empty()) {
        DimButton(m_NameInputWindowYesButton);
        return false;
    }
    // The button is tested first, so it still reacts to a finger when the field isn't ready; the
    // tap then just isn't reported.
    return TintButton(m_NameInputWindowYesButton) && m_NameInputField->isReady();
}

bool Tutorial::TouchNameInputNoButton() {
    return TintButton(m_NameInputWindowNoButton, kSoundNo);
}

}  // namespace fluffin
