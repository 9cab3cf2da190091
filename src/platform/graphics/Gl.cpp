/*
 * Builds shader programs and textures and manages off-screen targets through OpenGL ES, which
 * needs a current context throughout. A Target owns a framebuffer and its two buffers until it is
 * destroyed. Its area methods take clip space and share PixelsOf, so copying and scissoring round
 * to the same pixels. Several calls change global bindings or the scissor test and leave them
 * changed, so the order of calls matters.
 */
#include "platform/graphics/Gl.h"

#include <stdexcept>

namespace fluffin::Gl {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    // GLSL ES wants the version line first, so it goes in as a part of its own before the source.
    // The null lengths below mean that both parts end at their terminator.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        throw std::runtime_error(std::string("a shader does not compile: ") + message);
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("a shader program does not link");
    return program;
}

GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Target::Target(glm::ivec2 size, int samples, bool isSampled) : m_Size(size), m_isSampled(isSampled) {
    // The three tables run in parallel: index 0 is the colour buffer and 1 the depth buffer, as in
    // m_Buffers.
    constexpr GLenum kFormats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    constexpr GLenum kLayouts[][2] = {{GL_RGBA, GL_UNSIGNED_BYTE}, {GL_DEPTH_COMPONENT, GL_UNSIGNED_INT}};
    constexpr GLenum kAttachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glGenFramebuffers(1, &m_Framebuffer);
    isSampled ? glGenTextures(2, m_Buffers) : glGenRenderbuffers(2, m_Buffers);
    // The attachments below go to the bound framebuffer, so this must come before the loop. It
    // stays bound afterwards.
    Bind();
    for (int i = 0; i < 2; ++i) {
        // The sample count plays no part here; only renderbuffers use it.
        if (isSampled) {
            // Depth is read texel by texel, never filtered.
            glBindTexture(GL_TEXTURE_2D, m_Buffers[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, kFormats[i], size.x, size.y, 0, kLayouts[i][0], kLayouts[i][1], nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, kAttachments[i], GL_TEXTURE_2D, m_Buffers[i], 0);
            continue;
        }
        glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, kFormats[i], size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, kAttachments[i], GL_RENDERBUFFER, m_Buffers[i]);
    }
}

Target::~Target() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    // Textures and renderbuffers have separate name spaces, so the names must go back to the kind
    // that made them.
    m_isSampled ? glDeleteTextures(2, m_Buffers) : glDeleteRenderbuffers(2, m_Buffers);
}

void Target::CopyTo(const Target& other, const Rect& area, GLbitfield buffers) const {
    Blit(other.m_Framebuffer, PixelsOf(area), {0, 0}, buffers);
}

void Target::CopyTo(GLuint framebuffer, glm::ivec2 corner) const {
    // OpenGL ES resolves a multisampled source only between identical rectangles, so such a target
    // needs the corner 0, 0.
    Blit(framebuffer, {0, 0, m_Size}, corner, GL_COLOR_BUFFER_BIT);
}

void Target::Blit(GLuint framebuffer, glm::ivec4 pixels, glm::ivec2 offset, GLbitfield buffers) const {
    const glm::ivec4 to = pixels + glm::ivec4(offset, offset);
    // The scissor test also cuts blits, so one left from earlier drawing would clip the copy.
    // Afterwards the test stays off and the draw binding is the destination; call Bind, and
    // Scissor if wanted, before drawing into this target again.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Depth can be copied only with nearest filtering.
    glBlitFramebuffer(pixels.x, pixels.y, pixels.z, pixels.w, to.x, to.y, to.z, to.w, buffers, GL_NEAREST);
}

void Target::Scissor(const Rect& area) const {
    const glm::ivec4 pixels = PixelsOf(area);
    // Clearing is much cheaper without one.
    pixels == glm::ivec4(0, 0, m_Size) ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z - pixels.x, pixels.w - pixels.y);
}

Rect Target::Widened(const Rect& area) const {
    const glm::ivec4 limits(m_Size, m_Size);
    // In a target of 100 pixels, the edges 0 and 0.2 are pixels 50 and 60, widen to 48 and 62, and
    // return as -0.04 and 0.24. The clamp keeps the margin inside the target.
    const glm::ivec4 pixels = glm::clamp(PixelsOf(area) + glm::ivec4(-2, -2, 2, 2), glm::ivec4(0), limits);
    const glm::vec4 edges = glm::vec4(pixels) / glm::vec4(limits) * 2.f - 1.f;
    return {edges.x, edges.y, edges.z - edges.x, edges.w - edges.y};
}

glm::ivec4 Target::PixelsOf(const Rect& area) const {
    const glm::vec4 edges(area.Left(), area.Bottom(), area.Right(), area.Top());
    // Maps -1 to 0 and 1 to the full size: in a width of 800, -0.5 becomes pixel 200.
    return glm::round((edges + 1.f) / 2.f * glm::vec4(m_Size, m_Size));
}

}  // namespace fluffin::Gl
