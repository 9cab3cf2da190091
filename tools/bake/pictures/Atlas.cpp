/*
 * Packs pictures onto pages and writes an index of where each one went. WriteAtlas gets the pages
 * from Pack, has Compose draw each one, and collects an entry from Describe for each rectangle. A
 * rectangle finds its picture by its id, an index into `pictures`, so all these steps must see the
 * same list in the same order.
 */
#include "bake/pictures/Atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fluffin::bake {
namespace {

// In pixels.
constexpr int kPageSide = 2048;
constexpr int kMargin = 4;
constexpr int kLargeArea = 800 * 800;

/// Each rectangle includes the margin; its id is the picture's index.
using Page = std::vector<stbrp_rect>;

/// A large picture has a page to itself, so that the game can release it when it is no longer shown.
bool isLarge(const stbrp_rect& rect) {
    // The margin counts: 792 x 792 pixels become 800 x 800 and still share a page, 793 x 793 do
    // not. The second test catches long strips that no shared page could hold.
    return rect.w * rect.h > kLargeArea || std::max(rect.w, rect.h) > kPageSide;
}

std::vector<Page> Pack(const std::vector<Picture>& pictures) {
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(pictures); ++i) {
        const Bitmap& bitmap = pictures[i].bitmap;
        const stbrp_rect rect{.id = i, .w = bitmap.Width() + 2 * kMargin, .h = bitmap.Height() + 2 * kMargin};
        if (isLarge(rect)) {
            pages.push_back({rect});
        } else {
            waiting.push_back(rect);
        }
    }
    // Each round fills one page and leaves the rest for the next. It ends because isLarge has
    // taken out whatever would not fit on an empty page.
    while (!waiting.empty()) {
        stbrp_context context;
        // With as many nodes as the page has pixels across, stb_rect_pack can place widths
        // exactly.
        std::vector<stbrp_node> nodes(kPageSide);
        stbrp_init_target(&context, kPageSide, kPageSide, nodes.data(), kPageSide);
        stbrp_pack_rects(&context, waiting.data(), std::ssize(waiting));
        std::ranges::copy_if(waiting, std::back_inserter(pages.emplace_back()), &stbrp_rect::was_packed);
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return pages;
}

Bitmap Compose(const Page& page, const std::vector<Picture>& pictures) {
    // A page is only as big as its contents, which for a large picture can be more than kPageSide.
    int width = 0;
    int height = 0;
    for (const stbrp_rect& rect : page) {
        width = std::max(width, rect.x + rect.w);
        height = std::max(height, rect.y + rect.h);
    }
    Bitmap bitmap(width, height);
    for (const stbrp_rect& rect : page) {
        // The repeated edge keeps a neighbour's colours or clear pixels from mixing in when the
        // game filters the texture.
        bitmap.PasteWithBleed(pictures[rect.id].bitmap, rect.x + kMargin, rect.y + kMargin, kMargin);
    }
    return bitmap;
}

nlohmann::json Describe(const Picture& picture, const std::string& page, const stbrp_rect& rect) {
    const int width = picture.bitmap.Width();
    const int height = picture.bitmap.Height();
    // The rectangle is in pixels and leaves out the margin. The size is in units: 300 pixels are
    // 150.
    nlohmann::json entry = {{"page", page},
                            {"rect", {rect.x + kMargin, rect.y + kMargin, width, height}},
                            {"size", {float(width) / kPixelsPerUnit, float(height) / kPixelsPerUnit}}};
    if (!picture.slice.empty()) entry["slice"] = picture.slice;
    // The game may send it at any size.
    if (picture.bitmap.isOneColour()) entry["uniform"] = true;
    return entry;
}

}  // namespace

void WriteAtlas(const fs::path& folder, const std::vector<Picture>& pictures,
                const std::map<std::string, Sheet>& sheets) {
    nlohmann::json atlas = {{"pictures", nlohmann::json::object()}, {"sheets", nlohmann::json::object()}};
    int pageNumber = 0;
    for (const Page& page : Pack(pictures)) {
        const std::string file = fmt::format("{}.png", pageNumber++);
        Compose(page, pictures).Save(folder / file);
        for (const stbrp_rect& rect : page) {
            // Names have to be unique, since a second picture of the same name replaces the first
            // one's entry.
            atlas["pictures"][pictures[rect.id].name] = Describe(pictures[rect.id], file, rect);
        }
    }
    for (const auto& [name, sheet] : sheets) {
        // JSON keys are text, hence the conversion. A sheet without frames gets no entry.
        for (const auto& [frame, picture] : sheet) atlas["sheets"][name][std::to_string(frame)] = picture;
    }
    WriteFile(folder / "atlas.json", atlas.dump());
}

}  // namespace fluffin::bake
