/*
 * Turns sprites, text and filled rectangles into quads in clip space, and either reports them to a
 * change tracker or draws them in few GL calls. `Begin` comes first, since placement and clip are
 * worked out from its pass. `Add` then builds each quad from the current placement. In a tracking
 * pass it only notes the quad's footprint; in a drawing pass `RunFor` files it in a run of quads
 * that share texture, blending and scissor. `End` uploads all runs in one buffer and draws them in
 * order.
 */
#include "platform/graphics/SpriteBatch.h"

#include "platform/graphics/Gl.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Texture.h"

namespace fluffin {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
flat out vec4 vColor;
void main() {
    gl_Position = position;
    vUv = uv;
    vColor = color;
})";

// The bias keeps a picture at its own size on the sharp first level.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 result;
void main() { result = texture(picture, vUv, -0.8) * vColor; })";

/// An additive colour is a premultiplied one that covers nothing.
glm::u8vec4 Premultiplied(Color color, bool isAdditive) {
    // Adding 0.5 rounds to the nearest byte: red at half alpha becomes (128, 0, 0, 128), or (128,
    // 0, 0, 0) when additive. With premultiplied blending, a zero alpha leaves all of what lies
    // behind in place.
    const glm::vec4 channels = glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    return glm::vec4(Vec3(channels) * channels.a, isAdditive ? 0 : channels.a) * 255.f + 0.5f;
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Left() <= inner.Left() && outer.Bottom() <= inner.Bottom() && outer.Right() >= inner.Right() &&
           outer.Top() >= inner.Top();
}

/// Whether the corners, bottom left, bottom right, top left and top right, make a rectangle on the screen's axes.
template <class Vertex>
bool isUpright(const Vertex (&corners)[4]) {
    // Bounds alone cannot tell a turned quad from an upright one, and a turned one may leave
    // corners of its bounds bare.
    const auto at = [&](int i) { return Vec2(corners[i].position) / corners[i].position.w; };
    return at(0).y == at(1).y && at(2).y == at(3).y && at(0).x == at(2).x && at(1).x == at(3).x;
}

/// How many of the picture's pixels meet each pixel of the window, along the quad's side where they are fewest, leaving
/// out the uniform ones. The corners are as for `isUpright`; on a quad seen in perspective, its nearer side counts.
template <class Vertex>
float TexelsPerPixel(const Vertex (&corners)[4], Vec2 texels, glm::bvec2 isUniform) {
    Vec2 at[4];
    for (int i = 0; i < 4; ++i) {
        // A corner level with the camera or behind it has no place on the screen, so the quad
        // reports 0, the lowest ratio there is.
        if (corners[i].position.w <= 0) return 0;
        // Clip space is 2 wide and high, so half the screen's size turns it into pixels.
        at[i] = Vec2(corners[i].position) / corners[i].position.w * Screen::Size() / 2.f;
    }
    const float across = std::max(glm::distance(at[0], at[1]), glm::distance(at[2], at[3]));
    const float up = std::max(glm::distance(at[0], at[2]), glm::distance(at[1], at[3]));
    // A picture of 200 by 100 texels on 100 by 100 pixels gives min(2, 1) = 1. A uniform side
    // becomes infinite and so drops out of the minimum.
    return std::min(isUniform.x ? INFINITY : texels.x / across, isUniform.y ? INFINITY : texels.y / up);
}

}  // namespace

SpriteBatch::Paint SpriteBatch::Paint::Of(Texture& texture, bool isAdditive) {
    return {.isAdditive = isAdditive, .serial = texture.Serial(), .picture = &texture};
}

// The single white texel lets plain fills use the same shader as pictures, since white times the
// vertex colour is that colour.
SpriteBatch::SpriteBatch() : m_Program(Gl::BuildProgram(kVertexShader, kFragmentShader)), m_White(Gl::NewTexture()) {
    constexpr uint8_t kWhite[] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite);

    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    // So that `DrawNothing` has a triangle to read before the first batch.
    const Vertex nothing[3] = {};
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing, GL_STREAM_DRAW);
    const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    // The indices match the locations in the vertex shader. Normalizing matters only for the
    // colour, whose bytes 0 to 255 arrive as 0 to 1.
    attribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void SpriteBatch::Begin(const Pass& pass, bool isFlat) {
    m_Pass = pass;
    if (isFlat) {
        // Clearing the matrix's z row gives every point a z of 0, so the near and far planes
        // cannot cut off a flat sprite, whatever its depth.
        for (int column = 0; column < 4; ++column) m_Pass.toClip[column].z = 0;
    }
    m_isFlat = isFlat;
    m_isCovered = false;
    m_Runs.clear();
    // These two read `m_Pass`, so they must follow its assignment and the flattening above.
    SetOrderAndClip(0, std::nullopt);
    SetPlacement(Vec3(0), kNoRotation, Vec2(1));
}

// The origin is transformed as a point and the axes as directions, with a w of 0, so that the
// translation counts once. `Add` then reaches each corner by sums alone.
void SpriteBatch::SetPlacement(Vec3 position, Quat rotation, Vec2 scale) {
    m_Origin = m_Pass.toClip * glm::vec4(position, 1);
    m_AxisX = m_Pass.toClip * glm::vec4(rotation * Vec3(scale.x, 0, 0), 0);
    m_AxisY = m_Pass.toClip * glm::vec4(rotation * Vec3(0, scale.y, 0), 0);
}

// The depth goes only into the footprint's digest, so that a change of order is noticed. What is
// painted over what follows from the order of the calls.
void SpriteBatch::SetOrderAndClip(float depth, std::optional<Rect> clip) {
    m_Depth = depth;
    m_Scissor = m_Pass.area;
    if (!clip) return;
    // x and y are taken without dividing by w, so a clip presumes a view without perspective or
    // rotation.
    const Vec2 low = m_Pass.toClip * glm::vec4(clip->Left(), clip->Bottom(), 0, 1);
    const Vec2 high = m_Pass.toClip * glm::vec4(clip->Right(), clip->Top(), 0, 1);
    m_Scissor = Intersection(m_Pass.area, {low.x, low.y, high.x - low.x, high.y - low.y});
}

void SpriteBatch::Add(const Paint& paint, Rect rect, Rect area, Color color, glm::bvec2 isUniform) {
    if (color.a <= 0 || rect.width == 0 || rect.height == 0) return;
    const glm::u8vec4 bytes = Premultiplied(color, paint.isAdditive);
    Vertex corners[4];
    Footprint footprint;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of `i` picks right and bit 1 top, which gives the corner order that `isUpright`
        // expects. The texture's first row is the picture's top, hence the flipped v below.
        const Vec2 side(i & 1, i >> 1);
        const Vec2 local = Vec2(rect.x, rect.y) + side * rect.Size();
        const glm::vec4 position = m_Origin + m_AxisX * local.x + m_AxisY * local.y;
        corners[i] = {position, {area.x + side.x * area.width, area.y + (1 - side.y) * area.height}, bytes};
        footprint.Reach(position);
    }
    // What lies wholly outside the scissor is neither noted nor drawn.
    const Rect bounds = Intersection(footprint.Bounds(), m_Scissor);
    if (bounds.width <= 0 || bounds.height <= 0) return;
    const bool isOpaque = paint.picture ? paint.picture->isOpaque() : paint.isOpaque;
    // An additive colour has an alpha byte of 0, so it is always blended.
    const bool isBlended = !isOpaque || bytes.a < 255;
    // What an opaque picture covers from edge to edge is never seen: a backdrop before another, or a screen's
    // content under a full-screen panel.
    if (!isBlended && m_isFlat && m_Scissor == m_Pass.area && Covers(footprint.Bounds(), m_Pass.area) &&
        isUpright(corners)) {
        // This holds only in a flat batch: with a depth test, something added earlier could still
        // be in front.
        m_Runs.clear();
        m_isCovered = true;
    }
    // A tracking pass ends here without adding a run, and so `End` has nothing to draw.
    if (m_Pass.tracker) {
        if (paint.picture) {
            paint.picture->Note(TexelsPerPixel(corners, glm::abs(area.Size()) * paint.picture->Size(), isUniform));
        }
        footprint.Digest(corners, paint.serial, m_Scissor, m_Depth, m_Pass.cameraDepth);
        return m_Pass.tracker->Note(footprint.Look(), bounds);
    }

    const unsigned texture = paint.picture ? paint.picture->GlName() : paint.texture;
    Run& run = RunFor(texture, isBlended, bounds);
    // Two triangles that share the diagonal from bottom right to top left.
    for (const int corner : {0, 1, 2, 2, 1, 3}) run.vertices.push_back(corners[corner]);
}

void SpriteBatch::Fill(Rect rect, Color color) {
    Add({m_White}, rect, {0, 0, 1, 1}, color);
}

// Looks back from the newest run for one that the quad can join. It may pass over a run only if
// nothing there overlaps the quad, since joining an earlier one paints the quad beneath it.
// Failing that, `LaterRunFor` tries to bring a matching run forward, and otherwise a new run
// starts.
SpriteBatch::Run& SpriteBatch::RunFor(unsigned texture, bool isBlended, const Rect& bounds) {
    constexpr size_t kMostRectsPerRun = 64;
    // The letters of a line and the parts of a sliced picture share one rectangle, since their union covers little
    // more.
    constexpr float kSnugUnion = 1.25f;
    const auto area = [](const Rect& rect) { return rect.width * rect.height; };
    Run* found = nullptr;
    for (Run& run : m_Runs | std::views::reverse) {
        if (run.texture == texture && run.isBlended == isBlended && run.scissor == m_Scissor) found = &run;
        if (found || std::ranges::any_of(run.covered, [&](const Rect& rect) { return rect.Overlaps(bounds); })) break;
    }
    if (!found) found = LaterRunFor(texture, isBlended);
    Run& run = found ? *found : m_Runs.emplace_back(Run{texture, isBlended, m_Scissor});
    if (!run.covered.empty()) {
        Rect& last = run.covered.back();
        const Rect both = Union(last, bounds);
        // Two letters of 10 by 10 with a gap of 2 have a union of 220, within 200 * 1.25, and
        // share a rectangle; with a gap of 10 it is 300 and they do not. A full list stretches its
        // last rectangle regardless, which can only prevent a merge, never spoil the order.
        if (area(both) <= (area(last) + area(bounds)) * kSnugUnion || run.covered.size() == kMostRectsPerRun) {
            last = both;
            return run;
        }
    }
    run.covered.push_back(bounds);
    return run;
}

// Moves the latest matching run to the end, so that the new quad can join it and still lie over
// what it overlaps.
SpriteBatch::Run* SpriteBatch::LaterRunFor(unsigned texture, bool isBlended) {
    const auto latest = std::ranges::find_if(m_Runs | std::views::reverse, [&](const Run& run) {
        return run.texture == texture && run.isBlended == isBlended && run.scissor == m_Scissor;
    });
    if (latest == m_Runs.rend()) return nullptr;
    // A reverse iterator's base is one past its element, so this steps back to the run itself.
    const auto earlier = std::prev(latest.base());
    const auto overlapsEarlier = [&](const Run& later) {
        return std::ranges::any_of(later.covered, [&](const Rect& rect) {
            return std::ranges::any_of(earlier->covered, [&](const Rect& own) { return own.Overlaps(rect); });
        });
    };
    // The run may only move past runs that it does not overlap, or it would cover what was painted
    // over it.
    if (std::any_of(std::next(earlier), m_Runs.end(), overlapsEarlier)) return nullptr;
    // Runs A, B, C become B, C, A; the others keep their order.
    std::rotate(earlier, std::next(earlier), m_Runs.end());
    return &m_Runs.back();
}

void SpriteBatch::DrawNothing() {
    glUseProgram(m_Program);
    glBindVertexArray(m_VertexArray);
    glBindTexture(GL_TEXTURE_2D, m_White);
    glEnable(GL_SCISSOR_TEST);
    // The empty scissor discards every pixel while the draw call is still made. `End` sets a
    // scissor for each run, so this one does not linger there.
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int SpriteBatch::End() {
    // Also the way out of a tracking pass, which may have no target to draw into.
    if (m_Runs.empty()) return 0;
    std::vector<Vertex> vertices;
    for (const Run& run : m_Runs) vertices.insert(vertices.end(), run.vertices.begin(), run.vertices.end());
    glUseProgram(m_Program);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    m_isFlat ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
    // Sprites can be hidden by the models' depth but write none, so the clear parts of one do not
    // cut holes in the next.
    glDepthMask(GL_FALSE);

    GLint first = 0;
    for (const Run& run : m_Runs) {
        run.isBlended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        m_Pass.target->Scissor(run.scissor);
        glBindTexture(GL_TEXTURE_2D, run.texture);
        // All runs lie end to end in the buffer, so each starts where the one before it stopped.
        glDrawArrays(GL_TRIANGLES, first, run.vertices.size());
        first += run.vertices.size();
    }
    return m_Runs.size();
}

}  // namespace fluffin
