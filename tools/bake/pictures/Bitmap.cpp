/*
 * Wraps a cairo image surface that is released with the object. Pixels come from a PNG or from
 * painting, and Save hands them to libpng, first asking OpaqueRgb whether the alpha can be left
 * out. Failure to create, read or write an image throws.
 */
#include "bake/pictures/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <bit>

namespace fluffin::bake {

Bitmap::Bitmap(int width, int height)
    : m_Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports failure through the status of the surface it returns, not through a null
    // pointer.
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
    // The extend mode belongs to the pattern that the line above created, so it must be set after
    // it. A 10 x 10 source at (4, 4) with margin 4 then fills 18 x 18 pixels from (0, 0).
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(painter.get(), x - margin, y - margin, source.Width() + 2 * margin, source.Height() + 2 * margin);
    cairo_fill(painter.get());
}

std::vector<uint8_t> Bitmap::OpaqueRgb() const {
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t{3} * Width() * Height());
    const uint8_t* data = cairo_image_surface_get_data(Surface());
    for (int y = 0; y < Height(); ++y) {
        // Rows are found by the stride, because cairo may pad them.
        const auto* row =
            reinterpret_cast<const uint32_t*>(data + ptrdiff_t{cairo_image_surface_get_stride(Surface())} * y);
        for (int x = 0; x < Width(); ++x) {
            // Native-endian ARGB, premultiplied, which for a solid pixel is its colour.
            const uint32_t pixel = row[x];
            // One pixel that is not solid ends the search, and Save takes the empty result as a
            // need for alpha.
            if (pixel >> 24 != 0xff) return {};
            // Red first: 0xff336699 gives 33, 66, 99.
            for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(pixel >> shift));
        }
    }
    return rgb;
}

void Bitmap::Save(const fs::path& png) const {
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(png).parent_path());
    // Cairo must finish its drawing before the pixels are read directly, here and in OpaqueRgb.
    cairo_surface_flush(Surface());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = Width();
    image.height = Height();
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Without alpha where no pixel is clear: a smaller file, quicker to decode, that the game knows to be opaque
    // before it reads the pixels.
    const std::vector<uint8_t> rgb = OpaqueRgb();
    const bool isOpaque = !rgb.empty();
    // Cairo stores a pixel as one native 32-bit number, so on a little-endian machine its bytes
    // lie as blue, green, red, alpha.
    image.format = isOpaque                                     ? PNG_FORMAT_RGB
                   : std::endian::native == std::endian::little ? PNG_FORMAT_BGRA
                                                                : PNG_FORMAT_ARGB;
    const void* pixels = isOpaque ? rgb.data() : cairo_image_surface_get_data(Surface());
    // A stride of 0 tells libpng that the rows follow each other without gaps, as in OpaqueRgb's
    // list.
    const int stride = isOpaque ? 0 : cairo_image_surface_get_stride(Surface());
    if (!png_image_write_to_file(&image, png.c_str(), 0, pixels, stride, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", png.string(), image.message));
    }
}

}  // namespace fluffin::bake
