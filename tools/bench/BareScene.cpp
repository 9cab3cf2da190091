// The yardstick for the game's speed: the least that any GL program would do for a screen like ours.

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "drive/Measure.h"
#include "platform/graphics/Gl.h"

namespace fluffin {
namespace {

constexpr glm::ivec2 kSize{480, 800};
constexpr int kSamples = 4;
constexpr uint32_t kPictureColor = 0xc0a08060;
// Ten rows of ten. The last sprite starts at (414, 738) and ends at (474, 798), just inside the
// 480 x 800 picture. Neighbours in a row overlap by 14 units, so there is some blending over other
// sprites.
constexpr int kSpriteCount = 100;
constexpr int kSpritesInARow = 10;
constexpr Vec2 kSpriteSpacing{46, 82};
constexpr float kSpriteSide = 60;
constexpr float kBallRadius = 100;
constexpr float kOutlineRadius = 103;
/// 2 x 81 x 81 is about 13,000 triangles.
constexpr int kMeshDivisions = 81;

// The two locations are the attribute numbers that `Drawable` fills, and `placement` is looked up
// by name in `Drawable::Draw`, so they must change together.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
uniform mat4 placement;
out vec2 vUv;
void main() {
    gl_Position = placement * vec4(position, 1.0);
    vUv = uv;
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec4 tint;
in vec2 vUv;
out vec4 result;
void main() { result = texture(picture, vUv) * tint; })";

// Uploaded as raw bytes; `Drawable` derives stride and offsets from this layout.
struct Vertex {
    Vec3 position;
    Vec2 uv;
};

struct Shape {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Appends a grid of squares, with `place` mapping each uv from 0 to 1 to a position. Indices
    // are offset by the vertices already there, so many grids fit in one shape: with one division,
    // the first gives 0, 1, 2, 2, 1, 3 and the second 4, 5, 6, 6, 5, 7.
    void AddGrid(int divisions, const std::function<Vec3(Vec2)>& place) {
        const uint32_t first = vertices.size();
        const uint32_t row = divisions + 1;
        for (uint32_t i = 0; i < row * row; ++i) {
            const Vec2 uv = Vec2(i % row, i / row) / static_cast<float>(divisions);
            vertices.push_back({place(uv), uv});
            // The last column and the last row have no neighbour beyond them, so no square starts
            // there.
            if (i % row == row - 1 || i / row == row - 1) continue;
            for (const uint32_t corner : {0u, 1u, row, row, 1u, row + 1}) indices.push_back(first + i + corner);
        }
    }
};

class Drawable {
public:
    // The vertex array remembers the index buffer and the attribute pointers, which is why it is
    // bound first and why `Draw` needs to bind nothing else. GL copies the data, so the shape may
    // be a temporary.
    explicit Drawable(const Shape& shape) : m_Count(shape.indices.size()) {
        GLuint buffers[2];
        glGenVertexArrays(1, &m_VertexArray);
        glBindVertexArray(m_VertexArray);
        glGenBuffers(2, buffers);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, shape.vertices.size() * sizeof(Vertex), shape.vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, m_Count * sizeof(uint32_t), shape.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        // With a buffer bound to `GL_ARRAY_BUFFER`, the pointer argument is a byte offset into it.
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    }

    // The program must already be in use, because `glUniform` calls write to the current one.
    void Draw(GLuint program, const Mat4& placement, glm::vec4 tint) const {
        glUniformMatrix4fv(glGetUniformLocation(program, "placement"), 1, GL_FALSE, glm::value_ptr(placement));
        glUniform4fv(glGetUniformLocation(program, "tint"), 1, glm::value_ptr(tint));
        glBindVertexArray(m_VertexArray);
        glDrawElements(GL_TRIANGLES, m_Count, GL_UNSIGNED_INT, nullptr);
    }

private:
    GLuint m_VertexArray = 0;
    GLsizei m_Count;
};

Shape Backdrop() {
    Shape shape;
    shape.AddGrid(1, [](Vec2 uv) { return Vec3(uv * Vec2(kSize), 0); });
    return shape;
}

// One shape for all the sprites, so that they take a single draw call. Sprite 23 is in column 3 of
// row 2, with its corner at (138, 164).
Shape Sprites() {
    Shape shape;
    for (int i = 0; i < kSpriteCount; ++i) {
        const Vec2 corner = Vec2(i % kSpritesInARow, i / kSpritesInARow) * kSpriteSpacing;
        shape.AddGrid(1, [corner](Vec2 uv) { return Vec3(corner + uv * kSpriteSide, 0); });
    }
    return shape;
}

Shape Ball() {
    Shape shape;
    // A sphere of radius 1: uv.x runs round it and uv.y from the pole at z = 1 to the one at z =
    // -1. The triangles come out counter-clockwise as seen from inside, which decides the culling
    // in `Scene::Draw`.
    shape.AddGrid(kMeshDivisions, [](Vec2 uv) {
        return Vec3(std::sin(uv.y * kPi) * Vec2(std::cos(uv.x * 2 * kPi), std::sin(uv.x * 2 * kPi)),
                    std::cos(uv.y * kPi));
    });
    return shape;
}

bool OpenContext() {
    // The override priority beats a video driver set in the environment, so no display is needed.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    // One pixel is enough, because the scene is drawn into targets of its own.
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window);
}

/// A backdrop, a ball with its outline and a hundred sprites, drawn multisampled and then copied out.
class Scene {
public:
    // Needs a current GL context, since the members already create GL objects before the body
    // runs.
    Scene() : m_Program(Gl::BuildProgram(kVertexShader, kFragmentShader)) {
        const std::vector<uint32_t> pixels(kSize.x * kSize.y, kPictureColor);
        Gl::NewTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize.x, kSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    /// Gives the number of draw calls.
    int Draw() const {
        m_Smooth.Bind();
        glViewport(0, 0, kSize.x, kSize.y);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(m_Program);
        // The frame before left blending on for its sprites.
        glDisable(GL_BLEND);
        m_Backdrop.Draw(m_Program, m_Flat, glm::vec4(1));
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        // Seen from outside, the ball's triangles are back faces, so culling the front ones keeps
        // the half towards the viewer.
        glCullFace(GL_FRONT);
        m_Ball.Draw(m_Program, BallOf(kBallRadius), glm::vec4(1));
        // Now the far half of a slightly larger black ball. The depth test hides it behind the
        // first one except for a rim 3 units wide, which is the outline.
        glCullFace(GL_BACK);
        m_Ball.Draw(m_Program, BallOf(kOutlineRadius), {0, 0, 0, 1});
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        // Takes the picture's colour as already multiplied by its alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        m_Sprites.Draw(m_Program, m_Flat, glm::vec4(1));
        m_Smooth.CopyTo(m_Picture, {-1, -1, 2, 2});
        // Waits until GL has carried out the commands, so that a frame's time includes the drawing
        // itself and not just its queueing.
        glFinish();
        return 4;
    }

private:
    // Centred at (240, 400). Even the outline reaches only 103 units towards or away from the
    // viewer, well within the 200 that `m_Flat` allows.
    Mat4 BallOf(float radius) const { return glm::scale(glm::translate(m_Flat, Vec3(kSize / 2, 0)), Vec3(radius)); }

    const Gl::Target m_Smooth{kSize, kSamples};
    const Gl::Target m_Picture{kSize, 0};
    const GLuint m_Program;
    const Drawable m_Backdrop{Backdrop()};
    const Drawable m_Sprites{Sprites()};
    const Drawable m_Ball{Ball()};
    const Mat4 m_Flat = glm::ortho<float>(0, kSize.x, 0, kSize.y, -200, 200);
};

void Run(int frames) {
    const Scene scene;
    const auto noUpdate = [] {};
    fmt::print("{}", Measure(frames, noUpdate, [&scene] { return scene.Draw(); }));
}

}  // namespace
}  // namespace fluffin

/// The one argument is the number of frames; 0 only opens the context and then prints an empty line, for timing.
int main(int argc, char** argv) {
    // As the game's host does.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Blocks below 4 MiB come from the heap instead of fresh mappings, such as the 1.5 MB of
    // pixels in `Scene`.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    if (!fluffin::OpenContext()) {
        fmt::print(stderr, "OpenGL ES 3 cannot be used here ({}).\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    // `atoi` gives 0 for a word that is no number, which then counts as a request to open the
    // context only.
    if (const int frames = argc > 1 ? std::atoi(argv[1]) : 600; frames > 0) {
        fluffin::Run(frames);
    } else {
        fmt::print("\n");
        std::fflush(stdout);
    }
}
