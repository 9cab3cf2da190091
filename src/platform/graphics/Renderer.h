#pragma once

#include <optional>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/models/MeshPass.h"

namespace fluffin {

/// Draws the scene into a picture of any size. It needs a current GL context for as long as it lives.
class Renderer {
public:
    /// The result stays valid until the next call.
    const Gl::Target& Draw(glm::ivec2 size);
    /// Of the last frame.
    int DrawCalls() const { return m_DrawCalls; }

private:
    void DrawOnce();
    void DrawCamera(const DrawList& list, const Camera& camera);
    void DrawSprites(const DrawList& list, const std::vector<Sprite*>& sprites);
    void DrawOnTop(const DrawList& list);
    void DrawGui();
    void DrawKeyboard();
    glm::ivec4 PixelsOf(Rect viewport) const;

    std::optional<Gl::Target> m_Picture;
    /// Multisampled. Only the cameras up to the last one with a mesh draw here, since sprites are smooth as they are.
    std::optional<Gl::Target> m_Smooth;
    SpriteBatch m_Batch;
    MeshPass m_Meshes;
    int m_DrawCalls = 0;
};

}  // namespace fluffin
