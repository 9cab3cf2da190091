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
    /// Copies the colours into another target of the same size.
    void CopyTo(const Target& other) const { CopyTo(other.m_Framebuffer, {0, 0}); }
    void CopyTo(GLuint framebuffer, glm::ivec2 corner) const;

private:
    glm::ivec2 m_Size;
    GLuint m_Framebuffer = 0;
    GLuint m_Buffers[2] = {};
};

}  // namespace fluffin::Gl
