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
    Target(glm::ivec2 size, int samples);
    Target(const Target&) = delete;
    ~Target();

    glm::ivec2 Size() const { return m_Size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer); }
    /// Copies the colours of an area of clip space into another target of the same size.
    void CopyTo(const Target& other, const Rect& area) const;
    void CopyTo(GLuint framebuffer, glm::ivec2 corner) const;

    /// Confines drawing to an area of clip space.
    void Scissor(const Rect& area) const;
    /// The area with some pixels to spare on each side, on whole pixels.
    Rect Widened(const Rect& area) const;

private:
    /// Left, bottom, right and top.
    glm::ivec4 PixelsOf(const Rect& area) const;
    void Blit(GLuint framebuffer, glm::ivec4 pixels, glm::ivec2 offset) const;

    glm::ivec2 m_Size;
    GLuint m_Framebuffer = 0;
    GLuint m_Buffers[2] = {};
};

}  // namespace fluffin::Gl
