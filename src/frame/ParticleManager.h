#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace fluffin {

/// Spawns short particle effects, each of which destroys itself when its time is up.
class ParticleManager : public Component {
public:
    enum class ePaticle { FireWork, SoapBubbles, Sparks, Shockwave, Happiness, Max };

    /// In front of the screens.
    static constexpr float DEFAULT_DEPTH = -300;

    static ParticleManager& GetInstance();

    /// `folder` holds the effects' templates.
    void Initialize(std::string_view folder);
    /// A kind without a template spawns nothing.
    void Create(ePaticle kind, Vec2 position, float z = DEFAULT_DEPTH);
    void DestrtoyLastCreateObject() { m_LastCreateParticle.Destroy(); }

private:
    std::string m_Folder;
    Ref<Object> m_Parent;
    Ref<Object> m_LastCreateParticle;
};

}  // namespace fluffin
