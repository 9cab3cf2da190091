#pragma once

#include "frame/ui/ScrollPage.h"

namespace fluffin {

/// The page that explains how to find a friend's ID.
class FriendHelpManager : public ScrollPage {
public:
    bool TouchCloseButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    std::array<Ref<Sprite>, 3> m_SubIcons;
    Ref<Sprite> m_CloseButton;
};

}  // namespace fluffin
