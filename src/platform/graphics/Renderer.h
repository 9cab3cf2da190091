#pragma once

#include <optional>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/graphics/StillLayer.h"
#include "platform/models/MeshPass.h"

namespace fluffin {

/// Draws the scene into a picture of any size. The picture is kept, and only the part that has changed is drawn again,
/// which is what lets a processor do without a graphics card. It needs a current GL context for as long as it lives.
class Renderer {
public:
    /// The result stays valid until the next call.
    const Gl::Target& Draw(glm::ivec2 size);
    /// Makes the next frame draw everything.
    void Forget() {
        m_Picture.reset();
        m_Still.Forget();
        m_StillFrames = 0;
    }
    /// Of the last frame.
    int DrawCalls() const { return m_DrawCalls; }
    /// Around what the last frame drew, in clip space; empty when the picture stayed as it was.
    const Rect& Changed() const { return m_Changed; }

private:
    using Cameras = std::span<Camera* const>;

    /// Returns the picture.
    const Gl::Target& DrawChanges(glm::ivec2 size);
    /// Lets the multisampled target and what is kept from it go, once no camera draws into it.
    void DropSmooth();
    void DrawCameras(const DrawList& list, Cameras cameras, const Pass& whole);
    /// Whether the multisampled cameras can be drawn as a kept picture of their still models with the moving ones over
    /// it: these all belong to the last camera, no sprite is drawn after them, and a pet is among them.
    static bool CanKeepStill(const DrawList& list, Cameras smooth);
    void DrawSprites(const DrawList& list, const std::vector<Sprite*>& sprites);
    void DrawOnTop(const DrawList& list, Pass pass);
    void DrawGui();
    void DrawKeyboard();

    std::optional<Gl::Target> m_Picture;
    ChangeTracker m_PictureChanges;
    /// Multisampled. Only the cameras up to the last one with a mesh draw here, since sprites are smooth as they are.
    std::optional<Gl::Target> m_Smooth;
    ChangeTracker m_SmoothChanges;
    /// The multisampled target as it would be shown, resolved where it changes: a picture area that the models did
    /// not change copies its backdrop from here, which costs a fraction of resolving it again.
    std::optional<Gl::Target> m_Resolved;
    ChangeTracker m_StillChanges;
    /// For how many frames the still models have stood.
    int m_StillFrames = 0;
    StillLayer m_Still;
    SpriteBatch m_Batch;
    MeshPass m_Meshes;
    int m_DrawCalls = 0;
    /// Of the cameras in drawing order: those before it are hidden under a picture that covers the whole screen.
    size_t m_FirstShown = 0;
    Rect m_Changed;
};

}  // namespace fluffin
