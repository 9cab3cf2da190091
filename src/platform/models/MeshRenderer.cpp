/*
 * Points a component at one node of a shared model and copies that node's materials.
 */
#include "platform/models/MeshRenderer.h"

#include "platform/models/ModelData.h"
#include "platform/scene/Fields.h"

namespace fluffin {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Bind(Fields& fields) {
    fields.Carry(m_Model, m_Node, m_Joints, m_Materials, m_StrayPixels);
}

void MeshRenderer::SetMesh(std::shared_ptr<const ModelData> model, int node, std::vector<Ref<Object>> joints) {
    m_Model = std::move(model);
    m_Node = node;
    m_Joints = std::move(joints);
    m_Materials.clear();
    // Copied in part order, since drawing looks up a part's material by its index.
    for (const ModelData::Part& part : m_Model->nodes[node].parts) m_Materials.push_back(part.material);
}

}  // namespace fluffin
