#include "platform/graphics/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/graphics/Gui.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Keyboard.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace fluffin {
namespace {

constexpr int kSamples = 4;

/// The strip that shows what is being typed, in virtual units.
constexpr Rect kKeyboardStrip{-240, -400, 480, 52};
constexpr Color kKeyboardColor = Color::Hex(0xfffdf7);
constexpr float kKeyboardBorder = 3;

void Clear(Color color, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

}  // namespace

const Gl::Target& Renderer::Draw(glm::ivec2 size) {
    if (!m_Picture || m_Picture->Size() != size) {
        m_Picture.emplace(size, 0);
        m_Smooth.reset();
    }
    m_Batch.SetPixelsPerUnit(Screen::VirtualViewport().height * size.y / kVirtualSize.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    DrawOnce();
    if (GlyphAtlas::Get().ResetIfFull()) DrawOnce();
    Texture::ReleaseIdle();
    return *m_Picture;
}

void Renderer::DrawOnce() {
    m_DrawCalls = 0;
    const DrawList list;
    const Camera* lastWithMeshes = nullptr;
    for (const Camera* camera : list.Cameras()) {
        if (!list.MeshesOf(*camera).empty()) lastWithMeshes = camera;
    }
    if (lastWithMeshes && !m_Smooth) m_Smooth.emplace(m_Picture->Size(), kSamples);

    (lastWithMeshes ? m_Smooth : m_Picture)->Bind();
    glDisable(GL_SCISSOR_TEST);
    Clear({0, 0, 0}, GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : list.Cameras()) {
        DrawCamera(list, *camera);
        if (camera != lastWithMeshes) continue;
        m_Smooth->CopyTo(*m_Picture);
        m_Picture->Bind();
    }
    DrawOnTop(list);
}

void Renderer::DrawCamera(const DrawList& list, const Camera& camera) {
    const glm::ivec4 viewport = PixelsOf(camera.Viewport());
    const std::vector<MeshRenderer*> meshes = list.MeshesOf(camera);
    const bool isFlat = camera.isOrthographic() || meshes.empty();
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    // A clear without the scissor is much cheaper.
    glm::ivec2(viewport.z, viewport.w) == m_Picture->Size() ? glDisable(GL_SCISSOR_TEST) : glEnable(GL_SCISSOR_TEST);
    Clear(camera.Background(),
          (camera.Background().a > 0 ? GL_COLOR_BUFFER_BIT : 0) | (meshes.empty() ? 0 : GL_DEPTH_BUFFER_BIT));

    m_DrawCalls += m_Meshes.Draw(meshes, camera.ViewProjection());
    m_Batch.Begin(camera.ViewProjection(), viewport, isFlat);
    DrawSprites(list, list.SpritesOf(camera));
    m_DrawCalls += m_Batch.End();
}

void Renderer::DrawSprites(const DrawList& list, const std::vector<Sprite*>& sprites) {
    for (const Sprite* sprite : sprites) {
        m_Batch.SetClip(list.ClipOf(*sprite));
        sprite->Draw(m_Batch);
    }
    m_Batch.SetClip(std::nullopt);
}

void Renderer::DrawOnTop(const DrawList& list) {
    const Vec2 half = Screen::ToVirtual(Screen::Size());
    m_Batch.Begin(glm::ortho(-half.x, half.x, -half.y, half.y), PixelsOf({0, 0, 1, 1}), true);
    DrawGui();
    // Ads lie on the canvas, and some are shown while the screen is faded to black.
    DrawSprites(list, list.CanvasSprites());
    DrawKeyboard();
    m_DrawCalls += m_Batch.End();
}

void Renderer::DrawGui() {
    const Vec2 corner = Screen::ToVirtual({0, 0});
    const float unitsPerPixel = Screen::ToVirtual({1, 0}).x - corner.x;
    m_Batch.SetPlacement({corner, 0}, kNoRotation, Vec2(unitsPerPixel));
    for (const auto& [area, text, style, depth] : Gui::Items()) {
        const Rect rect{area.x, Screen::Size().y - area.y - area.height, area.width, area.height};
        if (text.empty()) {
            m_Batch.Fill(rect, style.color);
            continue;
        }
        const TextLayout layout(text, {.fontSize = style.fontSize, .alignment = style.anchor.x, .box = rect.Size()});
        const Vec2 slack = (rect.Size() - layout.size) * Vec2(style.anchor.x, 1 - style.anchor.y);
        layout.Draw(m_Batch, Vec2(rect.x, rect.y) + slack, unitsPerPixel, 0, style.color);
    }
}

void Renderer::DrawKeyboard() {
    const std::shared_ptr<Keyboard> keyboard = Keyboard::Current();
    if (!keyboard) return;
    const Rect face = Rect::Around(kKeyboardStrip.Centre(), kKeyboardStrip.Size() - 2 * kKeyboardBorder);
    const TextLayout layout(keyboard->Text() + keyboard->Composition() + "|",
                            {.fontSize = 24, .box = face.Size() - 12.f});
    m_Batch.SetPlacement(Vec3(0), kNoRotation, Vec2(1));
    m_Batch.Fill(kKeyboardStrip, kInk);
    m_Batch.Fill(face, kKeyboardColor);
    layout.Draw(m_Batch, face.Centre() - layout.size / 2.f, 1, 0, kInk);
}

glm::ivec4 Renderer::PixelsOf(Rect viewport) const {
    const Vec2 size = m_Picture->Size();
    const glm::ivec2 low = glm::round(Vec2(viewport.Left(), viewport.Bottom()) * size);
    const glm::ivec2 high = glm::round(Vec2(viewport.Right(), viewport.Top()) * size);
    return {low, high - low};
}

}  // namespace fluffin
