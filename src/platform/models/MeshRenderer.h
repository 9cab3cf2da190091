#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Texture.h"
#include "platform/scene/Component.h"

namespace fluffin {

struct ModelData;

struct Material {
    std::string name;
    /// An alpha below 1 makes it translucent.
    Color color;
    std::shared_ptr<Texture> texture;
    /// The width of the ink line, in the model's units.
    float outline = 0;
    bool isUnlit = false;
    bool isBlended = false;
    bool isDoubleSided = false;
};

/// Draws one mesh of a model, while it is enabled.
class MeshRenderer : public Component {
public:
    /// This instance's own, one for each part of the mesh.
    std::vector<Material>& Materials() { return m_Materials; }
    const std::vector<Material>& Materials() const { return m_Materials; }
    bool isSkinned() const { return !m_Joints.empty(); }
    /// How far a coarser level of the mesh may stray from it where it is drawn, in pixels. A mesh that moves fast
    /// can take more.
    float StrayPixels() const { return m_StrayPixels; }
    void SetStrayPixels(float pixels) { m_StrayPixels = pixels; }

    // For the model loader and the renderer.

    void SetMesh(std::shared_ptr<const ModelData> model, int node, std::vector<Ref<Object>> joints);
    const ModelData& Model() const { return *m_Model; }
    int Node() const { return m_Node; }
    const std::vector<Ref<Object>>& Joints() const { return m_Joints; }

private:
    void Bind(Fields& fields) override;

    std::shared_ptr<const ModelData> m_Model;
    int m_Node = 0;
    std::vector<Ref<Object>> m_Joints;
    std::vector<Material> m_Materials;
    float m_StrayPixels = 1;
};

}  // namespace fluffin
