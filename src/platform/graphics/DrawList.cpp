/*
 * Walks the active scene tree once, on construction, and keeps plain pointers to its live cameras,
 * meshes and sprites. The queries filter these lists by layer and keep their order, so the drawing
 * order comes from the stable sorts in the constructor, refined for perspective cameras in
 * SpritesOf.
 */
#include "platform/graphics/DrawList.h"

#include "platform/scene/Scene.h"
#include "platform/sprites/ClipSprite.h"
#include "platform/sprites/ParticleEmitter.h"

namespace fluffin {
namespace {

float SortDepth(const Sprite* sprite) {
    // An emitter at depth 2 and z 0.5 sorts as 2.5, behind a sprite of depth 2. The typeid test
    // leaves out classes derived from ParticleEmitter.
    return sprite->Depth() + (typeid(*sprite) == typeid(ParticleEmitter) ? sprite->Owner().Position().z : 0);
}

template <class T, class Test>
std::vector<T*> OnLayers(const std::vector<T*>& all, const Test& isWanted) {
    std::vector<T*> wanted;
    std::ranges::copy_if(all, std::back_inserter(wanted), [&](T* one) { return isWanted(one->Owner().LayerNumber()); });
    return wanted;
}

}  // namespace

DrawList::DrawList() {
    for (const Object* root : Scene::Roots()) Collect(*root, false);
    std::ranges::stable_sort(m_Cameras, {}, &Camera::Depth);
    // Greater depths come first, as the back. Equal ones keep the order of the tree, so later
    // objects draw over earlier ones.
    std::ranges::stable_sort(m_Sprites, std::greater(), SortDepth);
}

void DrawList::Collect(const Object& object, bool isHidden) {
    if (!object.isActive()) return;
    for (const auto& component : object.Components()) {
        if (auto* sprite = dynamic_cast<Sprite*>(component.get())) {
            // An invisible sprite also hides the sprites after it on its object and those of all
            // its descendants, but not meshes or cameras. One that is merely not live is skipped
            // alone. The flag is passed by value, so siblings are unaffected.
            isHidden |= !sprite->isVisible();
            if (isHidden || !sprite->isLive()) continue;
            m_Sprites.push_back(sprite);
            if (typeid(*sprite) != typeid(ClipArea)) continue;
            const size_t layer = static_cast<ClipArea*>(sprite)->ClipLayer();
            // When several clip areas name the same layer, the last one collected wins.
            if (layer < m_Clips.size()) m_Clips[layer] = sprite->WorldRect();
        } else if (auto* mesh = dynamic_cast<MeshRenderer*>(component.get()); mesh && mesh->isLive()) {
            m_Meshes.push_back(mesh);
        } else if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->isLive()) {
            m_Cameras.push_back(camera);
        }
    }
    for (const Object* child : object.Children()) Collect(*child, isHidden);
}

std::vector<MeshRenderer*> DrawList::MeshesOf(const Camera& camera) const {
    return OnLayers(m_Meshes, [&](int layer) { return camera.isDrawing(layer); });
}

std::vector<Sprite*> DrawList::SpritesOf(const Camera& camera) const {
    std::vector<Sprite*> sprites = OnLayers(m_Sprites, [&](int layer) { return camera.isDrawing(layer); });
    if (camera.isOrthographic()) return sprites;
    // In perspective, sprites of equal depth go by their distance.
    const Vec3 forward = camera.Owner().Forward();
    // The camera's position is left out, as it would shift all distances equally. Of two sprites
    // of equal depth at 8 and 5 along the view, the one at 8 draws first.
    std::ranges::stable_sort(sprites, std::greater(), [&](const Sprite* sprite) {
        return std::pair(sprite->Depth(), glm::dot(sprite->Owner().Position(), forward));
    });
    return sprites;
}

std::vector<Sprite*> DrawList::CanvasSprites() const {
    return OnLayers(m_Sprites, [](int layer) { return layer == Layer::kCanvas; });
}

std::vector<Sprite*> DrawList::SpritesInOrder() const {
    std::vector<Sprite*> all;
    // A sprite whose layer two cameras draw appears once for each.
    for (const Camera* camera : m_Cameras) std::ranges::copy(SpritesOf(*camera), std::back_inserter(all));
    std::ranges::copy(CanvasSprites(), std::back_inserter(all));
    return all;
}

std::optional<Rect> DrawList::ClipOf(const Sprite& sprite) const {
    const size_t layer = sprite.Owner().LayerNumber();
    return layer < m_Clips.size() ? m_Clips[layer] : std::nullopt;
}

}  // namespace fluffin
