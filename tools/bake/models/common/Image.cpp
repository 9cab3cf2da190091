/*
 * Keeps pictures as floating-point RGBA with straight alpha, and draws, samples, shrinks, layers
 * and encodes them. Averaging in Shrunk and layering in Over go through premultiplied colour and
 * back, so that clear pixels lend no colour. SVG comes in through librsvg and cairo, whose pixels
 * are premultiplied already, and PNG goes out through libpng with straight alpha.
 */
#include "bake/models/common/Image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

#include "bake/common/Oven.h"

namespace fluffin::bake {
namespace {

const std::map<std::string_view, std::string_view> kPalette = {
    {"ink", "54382e"},    {"cream", "fff6e5"}, {"paper", "fffdf7"}, {"sand", "f3dcb4"},
    {"wood", "dfa96c"},   {"coral", "f98679"}, {"rose", "ffb7c5"},  {"sun", "ffd45e"},
    {"orange", "f5a04a"}, {"mint", "8fd9a8"},  {"leaf", "56b87c"},  {"sky", "9ed8f5"},
    {"blue", "5aa9e6"},   {"lilac", "c3aef0"}, {"slate", "8b8fa3"}, {"white", "ffffff"},
};

glm::vec4 Premultiplied(glm::vec4 color) {
    return {glm::vec3(color) * color.a, color.a};
}

glm::vec4 Straight(glm::vec4 color) {
    // A fully clear pixel has no colour to recover, and dividing by its alpha would give no
    // number.
    return color.a > 0 ? glm::vec4(glm::vec3(color) / color.a, color.a) : glm::vec4(0);
}

glm::vec4 FromArgb(uint32_t argb) {
    // Alpha is in the top byte: 0x80ff0000 gives red at an alpha of about 0.5.
    return glm::vec4(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, argb >> 24) / 255.0f;
}

int Wrapped(int index, int count) {
    // The remainder of a negative number is negative in C++: -1 of 4 gives -1, then 3.
    return (index % count + count) % count;
}

}  // namespace

Image::Image(int width, int height, glm::vec4 fill)
    : m_Width(width), m_Height(height), m_Pixels(width * height, fill) {}

Image Image::FromSvg(std::string_view svg, float scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(document.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    // The viewBox alone sets the size: 100 by 50 at a scale of 2 gives 200 by 100 pixels.
    if (!hasViewBox) throw std::runtime_error("the picture has no viewBox");

    Image image(std::lround(viewBox.width * scale), std::lround(viewBox.height * scale));
    std::vector<uint32_t> argb(image.m_Pixels.size());
    // Cairo draws straight into `argb`, which starts out clear and must outlive the surface. Its
    // rows have no padding, as each pixel takes 4 bytes.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image.m_Width, image.m_Height, image.m_Width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(image.m_Width), double(image.m_Height)};
    const bool isDrawn = rsvg_handle_render_document(document.get(), canvas, &viewport, nullptr);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!isDrawn) throw std::runtime_error("the picture cannot be drawn");

    for (size_t i = 0; i < argb.size(); ++i) image.m_Pixels[i] = Straight(FromArgb(argb[i]));
    return image;
}

glm::vec4 Image::Sample(glm::vec2 uv) const {
    // Pixel centres lie at halves, and the picture repeats past its edges. With a width of 4, u =
    // 0 gives -0.5, which mixes columns 3 and 0 equally.
    const glm::vec2 texel = uv * glm::vec2(m_Width, m_Height) - 0.5f;
    const glm::ivec2 corner = glm::floor(texel);
    const glm::vec2 weight = texel - glm::vec2(corner);
    const int left = Wrapped(corner.x, m_Width);
    const int right = Wrapped(corner.x + 1, m_Width);
    const auto row = [&](int y) { return glm::mix(At(left, y), At(right, y), weight.x); };
    return glm::mix(row(Wrapped(corner.y, m_Height)), row(Wrapped(corner.y + 1, m_Height)), weight.y);
}

Image Image::Shrunk(int factor) const {
    Image small(m_Width / factor, m_Height / factor);
    // Covers only whole blocks: a width of 10 shrunk by 4 gives 2 columns and leaves out the last
    // 2.
    for (int y = 0; y < small.m_Height * factor; ++y) {
        for (int x = 0; x < small.m_Width * factor; ++x) small.At(x / factor, y / factor) += Premultiplied(At(x, y));
    }
    // One solid red pixel among three clear ones averages to (0.25, 0, 0, 0.25), which is still
    // pure red at an alpha of 0.25.
    for (glm::vec4& pixel : small.m_Pixels) pixel = Straight(pixel / float(factor * factor));
    return small;
}

void Image::Draw(const Image& other, int left, int top) {
    // The bounds keep to the overlap, so `other` may stick out on any side. With left = -3,
    // drawing starts at its column 3.
    for (int y = std::max(0, top); y < std::min(m_Height, top + other.m_Height); ++y) {
        for (int x = std::max(0, left); x < std::min(m_Width, left + other.m_Width); ++x) {
            At(x, y) = Over(other.At(x - left, y - top), At(x, y));
        }
    }
}

std::string Image::ToPng() const {
    std::vector<glm::u8vec4> bytes;
    bytes.reserve(m_Pixels.size());
    // Adding 0.5 rounds, since the conversion cuts off: 0.5 becomes 128.
    for (const glm::vec4& pixel : m_Pixels) bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
    // Without alpha where every pixel is solid: the game then knows before reading it, and keeps it in 16 bits.
    const bool isOpaque = std::ranges::all_of(bytes, [](glm::u8vec4 pixel) { return pixel.a == 255; });
    std::vector<glm::u8vec3> solid;
    if (isOpaque) {
        solid.reserve(bytes.size());
        for (const glm::u8vec4 pixel : bytes) solid.emplace_back(pixel);
    }

    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = png_uint_32(m_Width),
                     .height = png_uint_32(m_Height),
                     .format = isOpaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    // An upper bound for the buffer. The writer sets `size` to the true length, and the string is
    // then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    const void* pixels = isOpaque ? static_cast<const void*>(solid.data()) : bytes.data();
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    png.resize(size);
    return png;
}

void Image::WritePng(const fs::path& path) const {
    WriteFile(path, ToPng());
}

glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
    // Half-clear white over solid black gives (0.5, 0.5, 0.5, 1).
    return Straight(Premultiplied(top) + Premultiplied(bottom) * (1 - top.a));
}

glm::vec4 ParseColor(std::string_view text) {
    if (const auto named = kPalette.find(text); named != kPalette.end()) text = named->second;
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Checking the end pointer refuses text with anything but hex digits in it, and the length
    // must be 6, or 8 with alpha.
    if (std::from_chars(text.data(), end, value, 16).ptr != end || (text.size() != 6 && text.size() != 8)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    }
    // Six digits are solid. With eight, alpha comes last and moves to the front: ff000080 becomes
    // 0x80ff0000.
    return FromArgb(text.size() == 6 ? value | 0xff000000 : value >> 8 | value << 24);
}

}  // namespace fluffin::bake
