#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/Pass.h"

namespace fluffin {

class Texture;

/// Gathers the quads of one camera, back to front, and draws them in few calls: a quad joins an earlier run of its
/// texture whenever nothing drawn in between overlaps it.
class SpriteBatch {
public:
    struct Paint {
        unsigned texture = 0;
        /// An opaque texture under an opaque colour needs no blending.
        bool isOpaque = false;
        bool isAdditive = false;
        uint64_t serial = 0;
        /// Sent to the GPU only when something is drawn with it, rather than looked over.
        Texture* picture = nullptr;

        static Paint Of(Texture& texture, bool isAdditive = false);
    };

    SpriteBatch();

    /// `isFlat` ignores z; otherwise the quads are hidden by nearer models.
    void Begin(const Pass& pass, bool isFlat);
    /// The space of the quads that follow.
    void SetPlacement(Vec3 position, Quat rotation, Vec2 scale);
    /// The depth of the quads that follow, and the part of the world that they are cut to.
    void SetOrderAndClip(float depth, std::optional<Rect> clip);
    /// `area` is the part of the texture, in fractions from the top left; a negative extent mirrors it. `isUniform`
    /// tells the axes along which the picture does not change, so that how many texels meet a pixel there says nothing
    /// of the detail that it needs: the middle of a sliced picture, made to be stretched, or a picture of one colour.
    void Add(const Paint& paint, Rect rect, Rect area, Color color, glm::bvec2 isUniform = glm::bvec2(false));
    void Fill(Rect rect, Color color);
    /// Draws, and tells in how many calls.
    int End();
    /// Whether an opaque quad since `Begin` hides all that was drawn in the pass's area before it.
    bool isCovered() const { return m_isCovered; }
    /// Makes a call that covers no pixel. The software renderer holds on to a deleted texture until a later call
    /// takes its place, so this lets the pictures that made room go before the new ones arrive.
    void DrawNothing();

    /// Window pixels for each unit of the virtual screen.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixels) { m_PixelsPerUnit = pixels; }

private:
    struct Vertex {
        glm::vec4 position;
        Vec2 uv;
        glm::u8vec4 color;
    };
    struct Run {
        unsigned texture;
        bool isBlended;
        Rect scissor;
        std::vector<Rect> covered;
        std::vector<Vertex> vertices;
    };

    Run& RunFor(unsigned texture, bool isBlended, const Rect& bounds);
    /// The latest run of the texture, moved to the end when nothing drawn after it overlaps it, so that it can take
    /// what covers a run in between.
    Run* LaterRunFor(unsigned texture, bool isBlended);

    unsigned m_Program = 0;
    unsigned m_VertexArray = 0;
    unsigned m_VertexBuffer = 0;
    unsigned m_White = 0;
    float m_PixelsPerUnit = 1;

    Pass m_Pass;
    float m_Depth = 0;
    bool m_isFlat = true;
    bool m_isCovered = false;
    glm::vec4 m_Origin{0}, m_AxisX{0}, m_AxisY{0};
    Rect m_Scissor;  ///< In clip space, as all bounds here are.
    std::vector<Run> m_Runs;
};

}  // namespace fluffin
