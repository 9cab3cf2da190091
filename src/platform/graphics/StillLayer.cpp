/*
 * Copies a target's colour and depth into a target of its own, then writes both back with one
 * triangle. `Put` draws nothing until `Keep` has run, and again after the copy is forgotten.
 */
#include "platform/graphics/StillLayer.h"

#include "platform/graphics/ChangeTracker.h"

namespace fluffin {
namespace {

// One triangle over the whole view; the scissor keeps it to the area.
constexpr const char* kVertexShader = R"(
void main() { gl_Position = vec4(float(gl_VertexID & 1) * 4.0 - 1.0, float(gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); })";

// Texels are fetched by window position, without scaling, so the kept copy has to match the bound
// target in size. Writing gl_FragDepth lets what is drawn afterwards be hidden by the kept models.
constexpr const char* kFragmentShader = R"(
uniform sampler2D colors;
uniform sampler2D depths;
out vec4 result;
void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    result = texelFetch(colors, texel, 0);
    gl_FragDepth = texelFetch(depths, texel, 0).r;
})";

}  // namespace

StillLayer::StillLayer() : m_Program(Gl::BuildProgram(kVertexShader, kFragmentShader)) {
    glUseProgram(m_Program);
    glUniform1i(glGetUniformLocation(m_Program, "colors"), 0);
    glUniform1i(glGetUniformLocation(m_Program, "depths"), 1);
    glGenVertexArrays(1, &m_VertexArray);
}

StillLayer::~StillLayer() {
    glDeleteProgram(m_Program);
    glDeleteVertexArrays(1, &m_VertexArray);
}

void StillLayer::Keep(const Gl::Target& smooth) {
    if (!m_Kept || m_Kept->Size() != smooth.Size()) m_Kept.emplace(smooth.Size(), 0, true);
    smooth.CopyTo(m_Kept.value(), kWholeView, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void StillLayer::Put() const {
    if (!m_Kept) return;
    glUseProgram(m_Program);
    glBindVertexArray(m_VertexArray);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_Kept->Texture(1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Kept->Texture(0));
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // GL writes depth only while the depth test is enabled, so the test stays on and lets every
    // fragment pass.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace fluffin
