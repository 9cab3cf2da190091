/*
 * Spawns timed effects from templates in a folder chosen at run time. Initialize must come before
 * Create, which builds its paths from that folder and hangs each new object under a shared parent.
 */
#include "frame/ParticleManager.h"

#include <array>

#include "frame/MainResourceManager.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Math.h"

namespace fluffin {
namespace {

struct Effect {
    const char* name;
    float seconds;
};

// Indexed by ePaticle, so the rows must keep the order of that enum.
constexpr std::array<Effect, ToInt(ParticleManager::ePaticle::Max)> kEffects = {{
    {"Fireworks", 4},
    {"SoapBubbles", 1},
    {"Sparks", 0.65f},
    {"Shockwave", 0.8f},
    {"Efftwinkle", 60},
}};

constexpr const char* kParentName = "-Particles";

}  // namespace

ParticleManager& ParticleManager::GetInstance() {
    return SceneInstance<ParticleManager>("ParticleManager");
}

void ParticleManager::Initialize(std::string_view folder) {
    m_Folder = folder;
    m_Parent = Object::FindInScene(kParentName);
    // A parent already in the scene is reused, so repeated calls do not pile up empty ones.
    if (!m_Parent) m_Parent = Object::Create(kParentName);
}

void ParticleManager::Create(ePaticle kind, Vec2 position, float z) {
    const Effect& effect = kEffects.at(ToInt(kind));
    const std::string path = fmt::format("{}/{}", m_Folder, effect.name);
    // Leaving here keeps m_LastCreateParticle on the previous effect, which
    // DestrtoyLastCreateObject would then destroy.
    if (!Templates::Exists(path)) return;

    m_LastCreateParticle = MainResourceManager::CreateSceneObject(path);
    m_LastCreateParticle->SetPosition(Vec3(position, z));
    m_LastCreateParticle->SetParent(m_Parent);
    m_LastCreateParticle->DestroyAfter(effect.seconds);
}

}  // namespace fluffin
