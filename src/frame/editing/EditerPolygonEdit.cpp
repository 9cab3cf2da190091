/*
 * Copies corners both ways: the collider overwrites the list on creation and at each update, and
 * OnValidate writes the list back to the collider.
 */
#include "frame/editing/EditerPolygonEdit.h"

#include "platform/physics/Collider.h"

namespace fluffin {

REGISTER_COMPONENT(EditerPolygonEdit);

void EditerPolygonEdit::OnValidate() {
    Get<PolygonCollider>()->SetPoints(m_Vertexs);
}

void EditerPolygonEdit::ReadCollider() {
    m_Vertexs = Get<PolygonCollider>()->Points();
}

}  // namespace fluffin
