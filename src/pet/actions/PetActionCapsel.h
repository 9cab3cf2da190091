#pragma once

#include "platform/Host.h"

namespace fluffin {

class Animation;
class MeshRenderer;

/// The prize capsule that the pet bites open. The pet's action starts its three clips in turn.
class PetActionCapsel : public Component {
public:
    static constexpr int kColours = 11;

    /// Paints it in a colour of the capsule machine.
    void i_SetTexture(int index);
    /// Appears, rolling in.
    void SetAction(bool isCat);
    void SecondAction() { Play("Bite_Cap"); }
    void ThirdAction() { Play("Cap_out"); }
    bool isEndAnimation() const;

private:
    void Bind(Fields& fields) override;
    void OnCreate() override { Show(false); }
    void Show(bool isVisible);
    void Play(std::string_view action);

    Ref<MeshRenderer> m_MeshOne, m_MeshTwo;
    Ref<Animation> m_Anim;
    bool m_isCat = false;
};

}  // namespace fluffin
