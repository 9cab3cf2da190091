#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/graphics/Camera.h"
#include "platform/models/MeshRenderer.h"
#include "platform/sprites/Sprite.h"

namespace fluffin {

/// Everything that the scene shows at this moment. It must not outlive the moment.
class DrawList {
public:
    DrawList();

    /// In the order in which they draw.
    const std::vector<Camera*>& Cameras() const { return m_Cameras; }
    std::vector<MeshRenderer*> MeshesOf(const Camera& camera) const;
    /// Back to front.
    std::vector<Sprite*> SpritesOf(const Camera& camera) const;
    std::vector<Sprite*> CanvasSprites() const;
    /// Those of all cameras and of the canvas, back to front.
    std::vector<Sprite*> SpritesInOrder() const;
    /// The rectangle that a clipping area confines the sprite to.
    std::optional<Rect> ClipOf(const Sprite& sprite) const;

private:
    void Collect(const Object& object, bool isHidden);

    std::vector<Camera*> m_Cameras;
    std::vector<MeshRenderer*> m_Meshes;
    std::vector<Sprite*> m_Sprites;
    std::array<std::optional<Rect>, Layer::kCanvas + 1> m_Clips;
};

}  // namespace fluffin
