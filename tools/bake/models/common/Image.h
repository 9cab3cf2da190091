#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin::bake {

/// A picture with straight alpha and channels in 0..1. Row 0 is the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, glm::vec4 fill = {});

    /// Draws an SVG document at `scale` pixels to the unit. Throws when it is malformed.
    static Image FromSvg(std::string_view svg, float scale = 1);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    glm::vec4& At(int x, int y) { return m_Pixels[y * m_Width + x]; }
    const glm::vec4& At(int x, int y) const { return m_Pixels[y * m_Width + x]; }

    /// Filtered and repeating; (0, 0) is the top left corner.
    glm::vec4 Sample(glm::vec2 uv) const;
    /// Each square of `factor` pixels averaged into one.
    Image Shrunk(int factor) const;
    /// Blends `other` over this picture with its top left corner at (left, top).
    void Draw(const Image& other, int left, int top);

    std::string ToPng() const;
    void WritePng(const std::filesystem::path& path) const;

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<glm::vec4> m_Pixels;
};

/// `top` blended over `bottom`.
glm::vec4 Over(glm::vec4 top, glm::vec4 bottom);

/// A name of the palette ("coral"), "rrggbb" or "rrggbbaa", with or without '#'. Throws on anything else.
glm::vec4 ParseColor(std::string_view text);

}  // namespace fluffin::bake
