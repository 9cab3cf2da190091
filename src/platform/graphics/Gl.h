#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "platform/core/Math.h"

namespace fluffin::Gl {

/// The sources come without a version line. Throws with the compiler's message.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// A new bound texture with linear filtering, clamped at its edges.
GLuint NewTexture();

/// A colour buffer with a depth buffer, to draw into.
class Target {
public:
    /// A sampled target, of one sample, keeps its colours and depth in textures that shaders can read.
    Target(glm::ivec2 size, int samples, bool isSampled = false);
    Target(const Target&) = delete;
    ~Target();

    glm::ivec2 Size() const { return m_Size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer); }
    /// Of a sampled target: 0 for the colours, 1 for the depth.
    GLuint Texture(int buffer) const { return m_isSampled ? m_Buffers[buffer] : 0; }
    /// Copies the colours of an area of clip space, or the buffers given, into another target of the same size.
    void CopyTo(const Target& other, const Rect& area, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    void CopyTo(GLuint framebuffer, glm::ivec2 corner) const;

    /// Confines drawing to an area of clip space.
    void Scissor(const Rect& area) const;
    /// The area with some pixels to spare on each side, on whole pixels.
    Rect Widened(const Rect& area) const;

private:
    /// Left, bottom, right and top.
    glm::ivec4 PixelsOf(const Rect& area) const;
    void Blit(GLuint framebuffer, glm::ivec4 pixels, glm::ivec2 offset, GLbitfield buffers) const;

    glm::ivec2 m_Size;
    bool m_isSampled = false;
    GLuint m_Framebuffer = 0;
    GLuint m_Buffers[2] = {};
};

}  // namespace fluffin::Gl
