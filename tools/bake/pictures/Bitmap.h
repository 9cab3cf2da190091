#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bake/common/Oven.h"

namespace fluffin::bake {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels with premultiplied alpha, transparent at first.
class Bitmap {
public:
    Bitmap(int width, int height);
    /// Reads a PNG with straight alpha.
    explicit Bitmap(const fs::path& png);

    int Width() const { return cairo_image_surface_get_width(m_Surface.get()); }
    int Height() const { return cairo_image_surface_get_height(m_Surface.get()); }
    cairo_surface_t* Surface() const { return m_Surface.get(); }
    Painter Paint() { return {cairo_create(m_Surface.get()), cairo_destroy}; }

    /// Copies `source` to (x, y) and repeats its edge pixels over a margin around it.
    void PasteWithBleed(const Bitmap& source, int x, int y, int margin);
    /// Writes the pixels as they are, still premultiplied; without alpha when every pixel is solid.
    void Save(const fs::path& png) const;

private:
    /// Three bytes a pixel, or none when some pixel is not solid.
    std::vector<uint8_t> OpaqueRgb() const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_Surface;
};

}  // namespace fluffin::bake
