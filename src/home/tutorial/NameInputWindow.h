#pragma once

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

class NameEntry;
class PetModelManager;

/// Renames the pet. Its owner calls `ExecUpdate` until `isEnd`, and then destroys it.
class NameInputWindow : public WindowAttachment {
public:
    void SetPetModelManager(Ref<PetModelManager> pet);
    void ExecUpdate();
    bool isEnd() const { return m_Sequence == Step::eFinished; }

private:
    enum class Step { eFinished = 0, eOpening = 10, eEditing = 20, eClosing = 100 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void Edit();
    bool TouchOKButton();

    Ref<NameEntry> m_PetNameInputField;
    Ref<Sprite> m_LeftButton;
    Ref<Sprite> m_RightButton;
    Ref<PetModelManager> m_petManager;
    Step m_Sequence = Step::eOpening;
};

}  // namespace fluffin
