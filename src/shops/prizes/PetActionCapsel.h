#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The capsule that the pet fetches.
class PetActionCapsel : public Component {
public:
    void i_SetTexture(int /*index*/) {}
    void SetAction(bool /*isCat*/) {}
    void SecondAction() {}
    void ThirdAction() {}
    bool isEndAnimation() const { return true; }
};

}  // namespace fluffin
