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
    ScrollPage::Bind(fields);
    BIND(m_Button, m_ButtonText, m_BackButton, m_GachaIcon, m_Pet);
}

void TutorialLayoutWindow::OnCreate() {
    ScrollPage::OnCreate();
    m_BackButton->SetVisible(m_isBackEnable);
    m_GachaIcon->SetFrame(isLanguageJP() ? kJapaneseMachine : kEnglishMachine);
    if (const auto pet = PetModelManager::m_PetModelManagerInstance) m_Pet->SetFrame(pet->GetID());
}

bool TutorialLayoutWindow::TouchButton() {
    return TintButton(m_Button);
}

bool TutorialLayoutWindow::TouchBackButton() {
    return m_isBackEnable && TintButton(m_BackButton, kSoundNo);
}

}  // namespace fluffin
