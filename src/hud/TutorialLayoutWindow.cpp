/*
 * Fills in the pictures of the help page once it is created: the machine by language, the pet by
 * its ID.
 */
#include "hud/TutorialLayoutWindow.h"

#include "frame/Controls.h"
#include "frame/ConvenienceVliable.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

constexpr int kJapaneseMachine = 67;
constexpr int kEnglishMachine = 69;

}  // namespace

REGISTER_COMPONENT(TutorialLayoutWindow);

void TutorialLayoutWindow::Bind(Fields& fields) {
    ButtonPage::Bind(fields);
    BIND(m_GachaIcon, m_Pet);
}

void TutorialLayoutWindow::OnCreate() {
    ButtonPage::OnCreate();
    m_GachaIcon->SetFrame(isLanguageJP() ? kJapaneseMachine : kEnglishMachine);
    // Without a pet manager the picture keeps the frame it already has.
    if (const auto pet = PetModelManager::m_PetModelManagerInstance) m_Pet->SetFrame(pet->GetID());
}

}  // namespace fluffin
