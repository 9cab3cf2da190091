#pragma once

#include <optional>

#include "platform/graphics/Gl.h"

namespace fluffin {

/// The models' layer without what moves, resolved, with its depth. Put back into the multisampled target as one quad,
/// it spares drawing the room again under an idle pet: only what moves is drawn over it, each frame.
class StillLayer {
public:
    StillLayer();
    StillLayer(const StillLayer&) = delete;
    ~StillLayer();

    /// Keeps the colours and the depth of a multisampled target.
    void Keep(const Gl::Target& smooth);
    bool isKept(glm::ivec2 size) const { return m_Kept && m_Kept->Size() == size; }
    void Forget() { m_Kept.reset(); }
    /// Into the scissored area of the bound target, depth too.
    void Put() const;

private:
    std::optional<Gl::Target> m_Kept;
    GLuint m_Program = 0;
    GLuint m_VertexArray = 0;
};

}  // namespace fluffin
