/*
 * Fills a notice window from its record and turns touches into answers for the owner, which polls
 * them. The tick has no variable of its own: the visibility of its sprite is the state, so showing
 * or hiding the sprite changes what isTicked returns.
 */
#include "online/notices/UpdateInfomationBase.h"

#include "frame/Controls.h"
#include "frame/data/CommonPetData.h"

namespace fluffin {

REGISTER_COMPONENT(UpdateInfomationTypeMiniGame);
REGISTER_COMPONENT(UpdateInfomationTypePet);

void UpdateInfomationBase::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_WindowTitleText, m_WindowText, m_CloseButton, m_Alpha, m_CheckMark, m_CheckMarkBox);
}

void UpdateInfomationBase::OnCreate() {
    BaseSizeSet();
    // Hidden means not ticked, so a window starts unticked.
    CheckMarkVisible(false);
    WindowMinimumSizeSet();
}

void UpdateInfomationBase::Initialize(const UpdateInfoRecord& notice) {
    m_WindowTitleText->SetText(notice.m_WindowTitleText);
    m_WindowText->SetText(notice.m_WindowText);
}

void UpdateInfomationBase::SetVisible(bool isVis) {
    m_Window->SetVisible(isVis);
    m_Alpha->SetVisible(isVis);
}

bool UpdateInfomationBase::isTouchCloseButton() {
    return TintButton(m_CloseButton, kSilent);
}

bool UpdateInfomationBase::isTouchCheclMark() {
    // The toggle happens inside the question, so asking twice for one release could undo it.
    if (!isReleasedOver(m_CheckMarkBox)) return false;
    CheckMarkVisible(!isTicked());
    return true;
}

void UpdateInfomationTypePet::Bind(Fields& fields) {
    // Without the base call the title, text, close button and tick box would stay unbound.
    UpdateInfomationBase::Bind(fields);
    BIND(m_DecoTexts, m_Decos, m_Portraits);
}

void UpdateInfomationTypePet::Initialize(const UpdateInfoRecord& notice) {
    UpdateInfomationBase::Initialize(notice);
    for (size_t i = 0; i < notice.m_Pets.size(); ++i) {
        // The breed number serves twice, as the key for the name and as the portrait's frame; the
        // second number sets only m_Decos. The pair {7, 2} gives portrait frame 7 and decoration
        // frame 2.
        const auto [breed, frame] = notice.m_Pets[i];
        m_DecoTexts[i]->SetText(CommonPetData::getInstance().Breed(breed).PetTypeText());
        m_Decos[i]->SetFrame(frame);
        m_Portraits[i]->SetFrame(breed);
    }
}

}  // namespace fluffin
