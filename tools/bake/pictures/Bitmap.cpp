#include "bake/pictures/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <bit>

namespace fluffin::bake {

Bitmap::Bitmap(int width, int height)
    : m_Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("no room for {} x {} pixels", width, height));
    }
}

Bitmap::Bitmap(const fs::path& png)
    : m_Surface(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {
    if (cairo_surface_status(Surface()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot read {}", png.string()));
    }
}

void Bitmap::PasteWithBleed(const Bitmap& source, int x, int y, int margin) {
    const Painter painter = Paint();
    cairo_set_source_surface(painter.get(), source.Surface(), x, y);
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(painter.get(), x - margin, y - margin, source.Width() + 2 * margin, source.Height() + 2 * margin);
    cairo_fill(painter.get());
}

bool Bitmap::isOneColour() const {
    cairo_surface_flush(Surface());
    const unsigned char* data = cairo_image_surface_get_data(Surface());
    const int stride = cairo_image_surface_get_stride(Surface());
    const auto* first = reinterpret_cast<const uint32_t*>(data);
    for (int y = 0; y < Height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + ptrdiff_t{stride} * y);
        if (!std::all_of(row, row + Width(), [&](uint32_t pixel) { return pixel == *first; })) return false;
    }
    return true;
}

void Bitmap::Save(const fs::path& png) const {
    fs::create_directories(fs::absolute(png).parent_path());
    cairo_surface_flush(Surface());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = Width();
    image.height = Height();
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, png.c_str(), 0, cairo_image_surface_get_data(Surface()),
                                 cairo_image_surface_get_stride(Surface()), nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", png.string(), image.message));
    }
}

}  // namespace fluffin::bake
