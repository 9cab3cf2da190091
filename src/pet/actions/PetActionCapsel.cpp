/*
 * Shows a two-part capsule and plays its clips under names that depend on the species. `SetAction`
 * has to come before the two later clips, because it stores the species and makes the halves
 * visible, which stay hidden from creation until then.
 */
#include "pet/actions/PetActionCapsel.h"

#include "platform/graphics/Texture.h"
#include "platform/models/Animation.h"
#include "platform/models/MeshRenderer.h"

namespace fluffin {

REGISTER_COMPONENT(PetActionCapsel);

void PetActionCapsel::Bind(Fields& fields) {
    BIND(m_MeshOne, m_MeshTwo, m_Anim);
}

void PetActionCapsel::i_SetTexture(int index) {
    // The index is padded to three digits, so 7 loads Capsule_007.
    const auto texture = Texture::Load(fmt::format("3DModel/Capsule/Textures/Capsule_{:03}", index));
    for (const Ref<MeshRenderer>& half : {m_MeshOne, m_MeshTwo}) {
        for (Material& material : half->Materials()) material.texture = texture;
    }
}

void PetActionCapsel::SetAction(bool isCat) {
    m_isCat = isCat;
    Show(true);
    Play("Cap_in");
}

void PetActionCapsel::Show(bool isVisible) {
    for (const Ref<MeshRenderer>& half : {m_MeshOne, m_MeshTwo}) half->SetEnabled(isVisible);
}

bool PetActionCapsel::isEndAnimation() const {
    return !m_Anim->isPlaying();
}

void PetActionCapsel::Play(std::string_view action) {
    // For a cat, "Cap_in" becomes "Cap_in_Cat".
    m_Anim->Play(fmt::format("{}_{}", action, m_isCat ? "Cat" : "Dog"));
}

}  // namespace fluffin
