#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/graphics/Pass.h"
#include "platform/models/MeshRenderer.h"
#include "platform/models/ModelData.h"

namespace fluffin {

/// Draws meshes with one soft step of shade and an ink outline.
class MeshPass {
public:
    /// Tells how many draw calls it made.
    int Draw(const std::vector<MeshRenderer*>& meshes, const Pass& pass);
    /// Whether a part is drawn each frame over the kept picture of the still ones: what is skinned moves with its
    /// bones, and what is seen through, such as the shadow that follows a pet, is drawn after all that lies behind it.
    static bool isMoving(const MeshRenderer& mesh, const Material& material) {
        return mesh.isSkinned() || material.isBlended || material.color.a < 1;
    }

private:
    /// A rimmed mesh draws its outline in the same call.
    enum Feature { eSkinned = 1, eTextured = 2, eOutline = 4, eRimmed = 8, eAllFeatures = 15 };

    struct Program {
        unsigned name;
        int viewProjection, bones, color, shade, outline, rimColor;
    };
    struct Item {
        const MeshRenderer* mesh;
        const ModelData::Part* part;
        const Material* material;
        std::vector<glm::mat3x4> bones;
        bool isBlended;
        float distance;
        /// The longest that it is drawn across, in pixels.
        float shownSide;
    };

    const Program& Use(int features);
    int DrawItem(const Item& item, const Mat4& viewProjection);

    std::array<std::optional<Program>, eAllFeatures + 1> m_Programs;
};

}  // namespace fluffin
