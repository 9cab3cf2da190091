#pragma once

#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// Tells that the pet has run away and asks what to do; after a search, that it has been found.
class RunAwayWindow : public WindowAttachment {
public:
    void SetNewPetOffered(bool isOffered);
    void ShowFound(int breed);

    bool TouchSearchButton();
    bool TouchNewPetButton();
    bool TouchOkButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<Sprite> m_MissingPage;
    Ref<Sprite> m_SearchButton;
    Ref<Sprite> m_NewPetButton;
    Ref<Sprite> m_FoundPage;
    Ref<Sprite> m_Face;
    Ref<Sprite> m_OkButton;
};

}  // namespace fluffin
