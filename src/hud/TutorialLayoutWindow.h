#pragma once

#include "frame/ui/ButtonPage.h"

namespace fluffin {

/// The help page on decorating the room, with the player's own pet in its picture.
class TutorialLayoutWindow : public ButtonPage {
public:
    /// Offers the back button on every page made from now on.
    static void BackButtonEnable() { m_isBackEnable = true; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    bool isBackOffered() const override { return m_isBackEnable; }

    static inline bool m_isBackEnable = false;

    Ref<Sprite> m_GachaIcon;
    Ref<Sprite> m_Pet;
};

}  // namespace fluffin
