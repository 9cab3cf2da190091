/*
 * Runs the renaming dialog one step per `ExecUpdate`: it opens, edits until OK or cancel is
 * tapped, and closes. Only OK writes the name to the pet.
 */
#include "home/tutorial/NameInputWindow.h"

#include "frame/Controls.h"
#include "frame/ui/NameEntry.h"
#include "pet/PetModelManager.h"

namespace fluffin {

REGISTER_COMPONENT(NameInputWindow);

void NameInputWindow::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_PetNameInputField, m_LeftButton, m_RightButton);
}

void NameInputWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void NameInputWindow::SetPetModelManager(Ref<PetModelManager> pet) {
    // Needed before the editing starts, since OK saves through this reference. The field begins
    // with the pet's present name.
    m_petManager = pet;
    m_PetNameInputField->SetName(pet->GetPetName());
}

void NameInputWindow::ExecUpdate() {
    switch (m_Sequence) {
    case Step::eEditing:
        Edit();
        break;
    case Step::eFinished:
        break;
    // Opening and closing share this branch. The keyboard is raised once, in the frame that
    // completes the opening.
    default:
        if (OpenOrClose(*this, m_Sequence, Step::eEditing, Step::eFinished) == WindowStep::eOpened) {
            m_PetNameInputField->KeyboardOpen();
        }
        break;
    }
}

void NameInputWindow::Edit() {
    m_PetNameInputField->Exec();
    if (TouchOKButton()) {
        m_petManager->SetPetName(m_PetNameInputField->Name());
        m_Sequence = Step::eClosing;
    } else if (TintButton(m_RightButton, kSoundNo)) {
        m_Sequence = Step::eClosing;
    }
}

bool NameInputWindow::TouchOKButton() {
    // An unready name only dims the button; its touch isn't tested, so such a name can't be saved.
    if (m_PetNameInputField->isReady()) return TintButton(m_LeftButton);
    DimButton(m_LeftButton);
    return false;
}

}  // namespace fluffin
