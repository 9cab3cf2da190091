#pragma once

#include "bake/models/common/Image.h"
#include "bake/models/common/Model.h"

namespace fluffin::bake {

/// By default the game's pet camera.
struct Camera {
    glm::vec3 eye{0, 1.4f, -5};
    glm::vec3 target{0, 1.4f, 0};
    /// Vertical, in degrees.
    float fieldOfView = 60;
};

/// Posed models, drawn in software as the game would draw them.
class Stage {
public:
    void Add(const Model& model, const Pose& pose, const Transform& placement = {});
    void Add(const Model& model, const Transform& placement = {}) { Add(model, model.RestPose(), placement); }

    /// Multiplies the outlines of all that has been added, for pictures that are shown small.
    void ScaleOutlines(float factor);

    /// A camera that looks along `direction` and just holds the whole stage in a square picture.
    Camera Framing(glm::vec3 direction, float fieldOfView = 20) const;

    /// On a transparent background, with `samples` x `samples` samples to the pixel.
    Image Render(const Camera& camera, int width, int height, int samples = 3) const;

private:
    struct Piece {
        Mesh mesh;
        Material material;
    };

    std::vector<Piece> m_Pieces;
};

}  // namespace fluffin::bake
