#include "platform/graphics/Gl.h"

#include <stdexcept>

namespace fluffin::Gl {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Target::Target(glm::ivec2 size, int samples) : m_Size(size) {
    constexpr GLenum kFormats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
    constexpr GLenum kAttachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glGenFramebuffers(1, &m_Framebuffer);
    glGenRenderbuffers(2, m_Buffers);
    Bind();
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_Buffers[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, kFormats[i], size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, kAttachments[i], GL_RENDERBUFFER, m_Buffers[i]);
    }
}

Target::~Target() {
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteRenderbuffers(2, m_Buffers);
}

void Target::CopyTo(GLuint framebuffer, glm::ivec2 corner) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, corner.x, corner.y, corner.x + m_Size.x, corner.y + m_Size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace fluffin::Gl
