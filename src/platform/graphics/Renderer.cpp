#include "platform/graphics/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/graphics/Gui.h"
#include "platform/graphics/Screen.h"
#include "platform/input/Keyboard.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace fluffin {
namespace {

constexpr int kSamples = 4;
/// Keeping the still models costs a frame drawn in full, so a room in which something moves now and then is kept only
/// once it has stood this long.
constexpr int kFramesBeforeKept = 30;
/// Of the plain picture in a frame; more would cost more passes over the scene than the pixels that they spare.
constexpr size_t kMostAreas = 1;

/// The strip that shows what is being typed, in virtual units.
constexpr Rect kKeyboardStrip{-240, -400, 480, 52};
constexpr Color kKeyboardColor = Color::Hex(0xfffdf7);
constexpr float kKeyboardBorder = 3;

void Clear(Color color, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

/// Readies an area of a target for drawing.
Pass Open(const Gl::Target& target, const Rect& changed, bool isCleared) {
    const Rect area = target.Widened(changed);
    target.Bind();
    target.Scissor(area);
    if (isCleared) Clear({0, 0, 0}, GL_COLOR_BUFFER_BIT);
    return {.area = area, .target = &target};
}

void DrawBackground(Color color, bool hasMeshes, const Pass& pass) {
    if (pass.target) {
        pass.target->Scissor(pass.area);
        Clear(color, (color.a > 0 ? GL_COLOR_BUFFER_BIT : 0) | (hasMeshes ? GL_DEPTH_BUFFER_BIT : 0));
    } else if (color.a > 0) {
        Footprint footprint;
        footprint.Digest(color, pass.area, pass.cameraDepth);
        pass.tracker->Note(footprint.Look(), pass.area);
    }
}

}  // namespace

const Gl::Target& Renderer::Draw(glm::ivec2 size) {
    m_Batch.SetPixelsPerUnit(Screen::VirtualViewport().height * size.y / kVirtualSize.y);
    glViewport(0, 0, size.x, size.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    m_DrawCalls = 0;
    const Gl::Target& picture = DrawChanges(size);
    if (!GlyphAtlas::Get().ResetIfFull()) return picture;
    Forget();
    return DrawChanges(size);
}

const Gl::Target& Renderer::DrawChanges(glm::ivec2 size) {
    const DrawList list;
    const Cameras cameras = list.Cameras();
    size_t smoothCount = cameras.size();
    while (smoothCount > 0 && list.MeshesOf(*cameras[smoothCount - 1]).empty()) --smoothCount;
    const auto drawSmooth = [&](const Pass& pass) { DrawCameras(list, cameras.first(smoothCount), pass); };
    const auto drawRest = [&](const Pass& pass) {
        DrawCameras(list, cameras.subspan(smoothCount), pass);
        DrawOnTop(list, pass);
    };

    m_FirstShown = 0;
    drawSmooth({.tracker = &m_SmoothChanges});
    const bool canKeepStill = CanKeepStill(list, cameras.first(smoothCount));
    if (canKeepStill) drawSmooth({.tracker = &m_StillChanges, .models = Models::eStill});
    // While they change, everything is drawn.
    m_StillFrames = m_StillChanges.TakeChanges(1).empty() && canKeepStill ? m_StillFrames + 1 : 0;
    const bool isStill = m_StillFrames > kFramesBeforeKept;
    if (!isStill) m_Still.Forget();
    drawRest({.tracker = &m_PictureChanges});
    // The software renderer lets deleted pictures go only once a later call has taken their places and what was drawn
    // with them is finished. Waiting for that here, on a frame that let pictures go, keeps the screen before and the
    // next one from being held at once: 10 to 17 MB less at the peak of a tour.
    if (Texture::ReleaseIdle()) {
        m_Batch.DrawNothing();
        glFinish();
    }
    // Each area of the multisampled target draws its models again, so it gets one.
    std::vector<Rect> smoothAreas = m_SmoothChanges.TakeChanges(1);
    // Under a full-screen panel the models are not drawn, and their target makes room.
    if (smoothCount <= m_FirstShown) {
        smoothAreas.clear();
        DropSmooth();
    }
    std::vector<Rect> areas = m_PictureChanges.TakeChanges(kMostAreas);
    areas.insert(areas.end(), smoothAreas.begin(), smoothAreas.end());
    areas = Joined(std::move(areas), kMostAreas);

    if (!m_Picture || m_Picture->Size() != size) {
        m_Picture.emplace(size, 0);
        m_Smooth.reset();
        areas = {kWholeView};
    }
    if (smoothCount > m_FirstShown && !m_Smooth) {
        m_Smooth.emplace(size, kSamples);
        m_Resolved.emplace(size, 0);
        areas = smoothAreas = {kWholeView};
    }
    m_Changed = areas.empty() ? Rect{} : areas.front();
    for (const Rect& area : areas) m_Changed = Union(m_Changed, area);
    // From here on there is a multisampled target exactly when some camera draws into it.
    const Gl::Target& picture = *m_Picture;
    if (m_Smooth && m_Resolved) {
        if (isStill && !smoothAreas.empty() && !m_Still.isKept(size)) {
            Pass whole = Open(*m_Smooth, kWholeView, true);
            whole.models = Models::eStill;
            drawSmooth(whole);
            m_Still.Keep(*m_Smooth);
        }
        for (const Rect& area : smoothAreas) {
            Pass pass = Open(*m_Smooth, area, !m_Still.isKept(size));
            if (m_Still.isKept(size)) {
                m_Still.Put();
                pass.models = Models::eMoving;
            }
            drawSmooth(pass);
            m_Smooth->CopyTo(*m_Resolved, m_Smooth->Widened(area));
        }
    }
    for (const Rect& area : areas) {
        if (m_Resolved) m_Resolved->CopyTo(picture, picture.Widened(area));
        drawRest(Open(picture, area, !m_Smooth));
    }
    return picture;
}

void Renderer::DropSmooth() {
    if (!m_Smooth) return;
    m_Smooth.reset();
    m_Resolved.reset();
    m_Still.Forget();
    // The software renderer lets a deleted target's buffers go only once what was drawn into them is finished.
    glFlush();
}

void Renderer::DrawCameras(const DrawList& list, Cameras cameras, const Pass& whole) {
    for (Camera* const& camera : cameras) {
        const auto index = static_cast<size_t>(&camera - list.Cameras().data());
        if (whole.target && index < m_FirstShown) continue;
        const Rect viewport = Rect::Around(camera->Viewport().Centre() * 2.f - 1.f, camera->Viewport().Size() * 2.f);
        const Mat4 intoViewport =
            glm::scale(glm::translate(Mat4(1), {viewport.Centre(), 0}), {viewport.Size() / 2.f, 1});
        Pass pass = whole;
        pass.toClip = intoViewport * camera->ViewProjection();
        pass.area = Intersection(whole.area, viewport);
        pass.cameraDepth = camera->Depth();

        const std::vector<MeshRenderer*> meshes = list.MeshesOf(*camera);
        // The moving models go over a kept picture of all the rest.
        if (whole.models != Models::eMoving) DrawBackground(camera->Background(), !meshes.empty(), pass);
        m_DrawCalls += m_Meshes.Draw(meshes, pass);
        if (whole.models == Models::eMoving) continue;
        m_Batch.Begin(pass, camera->isOrthographic() || meshes.empty());
        DrawSprites(list, list.SpritesOf(*camera));
        m_DrawCalls += m_Batch.End();
        if (whole.tracker && m_Batch.isCovered() && pass.area == whole.area) m_FirstShown = index;
    }
}

bool Renderer::CanKeepStill(const DrawList& list, Cameras smooth) {
    if (smooth.empty() || !list.SpritesOf(*smooth.back()).empty()) return false;
    bool isSkinned = false;
    for (const Camera* camera : smooth) {
        for (const MeshRenderer* mesh : list.MeshesOf(*camera)) {
            const bool isMoving = std::ranges::any_of(
                mesh->Materials(), [&](const Material& material) { return MeshPass::isMoving(*mesh, material); });
            // Another camera has a depth of its own, which the kept picture does not hold.
            if (isMoving && camera != smooth.back()) return false;
            isSkinned |= mesh->isSkinned();
        }
    }
    return isSkinned;
}

void Renderer::DrawSprites(const DrawList& list, const std::vector<Sprite*>& sprites) {
    for (const Sprite* sprite : sprites) {
        m_Batch.SetOrderAndClip(sprite->Depth(), list.ClipOf(*sprite));
        sprite->Draw(m_Batch);
    }
    m_Batch.SetOrderAndClip(0, std::nullopt);
}

void Renderer::DrawOnTop(const DrawList& list, Pass pass) {
    const Vec2 half = Screen::ToVirtual(Screen::Size());
    pass.toClip = glm::ortho(-half.x, half.x, -half.y, half.y);
    pass.cameraDepth = INFINITY;
    m_Batch.Begin(pass, true);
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

}  // namespace fluffin
