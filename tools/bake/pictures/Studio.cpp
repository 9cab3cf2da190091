#include "bake/pictures/Studio.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ranges>
#include <sstream>

namespace fluffin::bake {
namespace {

constexpr const char* kPaletteFile = "_palette.yaml";
constexpr const char* kStyleFile = "_style.css";
constexpr const char* kSymbolFile = "_symbols.svg";
constexpr float kOutlineWidth = 3;
constexpr float kLargestSide = 2040;  // units; every GPU takes a texture of 4096 pixels

void Set(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

void SetDefault(pugi::xml_node element, const char* name, const std::string& value) {
    if (!element.attribute(name)) Set(element, name, value);
}

void CollectClasses(std::string_view css, std::set<std::string>& classes) {
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    for (size_t dot = css.find('.'); dot != css.npos; dot = css.find('.', dot + 1)) {
        const auto name = css.begin() + dot + 1;
        classes.emplace(name, std::find_if_not(name, css.end(), isNamePart));
    }
}

/// The ids that an element names through href="#id" or url(#id).
std::vector<std::string> ReferencesOf(pugi::xml_node element) {
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.push_back(value.substr(1));
        } else if (value.starts_with("url(#")) {
            ids.push_back(value.substr(5, value.find(')') - 5));
        }
    }
    return ids;
}

std::set<std::string> IdsOf(const SvgFile& file) {
    std::set<std::string> ids;
    for (const pugi::xml_node element : file.Elements()) ids.insert(element.attribute("id").value());
    return ids;
}

float StrokeWidthAt(pugi::xml_node element) {
    for (; element; element = element.parent()) {
        if (const pugi::xml_attribute width = element.attribute("stroke-width")) return width.as_float();
    }
    return kOutlineWidth;
}

/// at="x y [scale [degrees]]". The outline keeps its weight, though it thins on very small things.
void ExpandPlacement(const SvgFile& file, pugi::xml_node element) {
    const std::vector<float> at = file.Numbers(element, "at");
    if (at.size() < 2 || at.size() > 4) file.Fail(element, "at takes x y [scale [degrees]]");
    const float scale = at.size() > 2 ? at[2] : 1;
    const float size = std::abs(scale);
    const float degrees = at.size() > 3 ? at[3] : 0;
    if (size == 0) file.Fail(element, "the scale is 0");

    Set(element, "transform",
        fmt::format("translate({} {}) rotate({}) scale({} {}) {}", at[0], at[1], degrees, scale, size,
                    element.attribute("transform").value()));
    constexpr float kThinningBelow = 0.5f;
    if (size != 1) {
        SetDefault(element, "stroke-width", fmt::to_string(StrokeWidthAt(element) / std::max(size, kThinningBelow)));
    }
}

/// outline="merged": the group is drawn with a doubled outline, and again without any on top.
void ExpandMergedOutline(const SvgFile& file, pugi::xml_node group) {
    if (group.attribute("outline").value() != std::string_view("merged"))
        file.Fail(group, "outline can only be merged");
    pugi::xml_node fills = group.prepend_child("g");
    while (const pugi::xml_node child = fills.next_sibling()) fills.append_move(child);
    Set(group.prepend_copy(fills), "stroke-width", fmt::to_string(2 * StrokeWidthAt(group)));
    Set(fills, "stroke", "none");
}

std::vector<float> ReadSlice(const SvgFile& file, float width, float height) {
    std::vector<float> slice = file.Numbers(file.Root(), "slice");
    if (slice.empty()) return slice;
    if (slice.size() == 1) slice = {slice[0], slice[0], slice[0], slice[0]};
    if (slice.size() == 2) slice = {slice[0], slice[1], slice[0], slice[1]};
    if (slice.size() != 4) file.Fail(file.Root(), "slice takes 1, 2 or 4 numbers");
    if (slice[0] + slice[2] >= width || slice[1] + slice[3] >= height) {
        file.Fail(file.Root(), "the slice borders leave no middle to stretch");
    }
    return slice;
}

std::string Printed(const SvgFile& file) {
    std::ostringstream out;
    file.Root().print(out, "", pugi::format_raw);
    return std::move(out).str();
}

void Render(const SvgFile& file, Bitmap& bitmap) {
    const std::string svg = Printed(file);

    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const RsvgRectangle viewport{0, 0, double(bitmap.Width()), double(bitmap.Height())};
        rsvg_handle_render_document(handle, bitmap.Paint().get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        file.Fail(file.Root(), message);
    }
}

}  // namespace

Studio::Studio(const fs::path& folder) {
    for (const fs::path& path : SharedFiles(folder)) {
        if (path.filename() == kPaletteFile) {
            ReadPalette(path);
        } else if (path.filename() == kStyleFile) {
            m_Stylesheet += ReadFile(path);
            CollectClasses(m_Stylesheet, m_Classes);
        } else {
            const SvgFile& file = m_SymbolFiles.emplace_back(path);
            Expand(file);
            for (const pugi::xpath_node& symbol : file.Root().select_nodes("*[@id] | defs/*[@id]")) {
                m_Symbols[symbol.node().attribute("id").value()] = symbol.node();
            }
        }
    }
}

std::vector<fs::path> Studio::SharedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (fs::path at = fs::absolute(folder); at.has_relative_path(); at = at.parent_path()) {
        if (fs::exists(at / kSymbolFile)) files.insert(files.begin(), at / kSymbolFile);
        if (fs::exists(at / kPaletteFile)) {
            files.insert(files.begin(), {at / kPaletteFile, at / kStyleFile});
            return files;
        }
    }
    throw std::runtime_error(fmt::format("there is no {} in or above {}", kPaletteFile, folder.string()));
}

std::vector<fs::path> Studio::PicturesIn(const fs::path& folder) {
    std::vector<fs::path> files = FilesBelow(folder, ".svg");
    std::erase_if(files, [&](const fs::path& file) {
        return !fs::equivalent(file.parent_path(), folder) || file.filename().string().starts_with('_');
    });
    return files;
}

Picture Studio::Draw(const fs::path& svg, std::optional<int> width) const {
    const SvgFile file(svg);
    const std::vector<float> box = file.Numbers(file.Root(), "viewBox");
    if (box.size() != 4 || std::min(box[2], box[3]) < 1 || std::max(box[2], box[3]) > kLargestSide) {
        file.Fail(file.Root(), fmt::format("a viewBox with sides of 1 to {} units is needed", kLargestSide));
    }
    const float pixelsPerUnit = width ? float(*width) / box[2] : kPixelsPerUnit;
    Picture picture{svg.stem().string(),
                    Bitmap(std::lround(box[2] * pixelsPerUnit), std::lround(box[3] * pixelsPerUnit)),
                    ReadSlice(file, box[2], box[3])};
    Expand(file);
    AddSharedParts(file);
    Render(file, picture.bitmap);
    return picture;
}

std::string Studio::PlainSvg(const fs::path& svg) const {
    const SvgFile file(svg);
    Expand(file);
    AddSharedParts(file);
    return Printed(file);
}

void Studio::ReadPalette(const fs::path& path) {
    try {
        m_Palette = YAML::LoadFile(path).as<std::map<std::string, std::string>>();
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), error.mark.line + 1, error.msg));
    }
    for (const auto& [name, colour] : m_Palette) {
        m_Stylesheet += fmt::format(".{0}{{fill:{1}}}.s-{0}{{stroke:{1}}}", name, colour);
    }
}

void Studio::Expand(const SvgFile& file) const {
    CheckClasses(file);
    CheckReferences(file);
    const std::vector<pugi::xml_node> elements = file.Elements();
    for (const pugi::xml_node element : elements) {
        ExpandColours(file, element);
        if (element.attribute("at")) ExpandPlacement(file, element);
    }
    // Innermost first, since a merged group copies what it holds.
    for (const pugi::xml_node element : std::views::reverse(elements)) {
        if (element.attribute("outline")) ExpandMergedOutline(file, element);
    }
}

void Studio::ExpandColours(const SvgFile& file, pugi::xml_node element) const {
    for (const char* name : {"fill", "stroke", "color", "stop-color", "flood-color"}) {
        pugi::xml_attribute attribute = element.attribute(name);
        const std::string value = attribute.value();
        if (const auto colour = m_Palette.find(value); colour != m_Palette.end()) {
            attribute = colour->second.c_str();
        } else if (attribute && value.find_first_of("#(") == value.npos && value != "none" && value != "currentColor") {
            file.Fail(element, fmt::format("the palette has no colour \"{}\"", value));
        }
    }
}

void Studio::CheckClasses(const SvgFile& file) const {
    std::set<std::string> own;
    for (const pugi::xpath_node& style : file.Root().select_nodes("//style")) {
        CollectClasses(style.node().text().get(), own);
    }
    for (const pugi::xml_node element : file.Elements()) {
        std::istringstream names(element.attribute("class").value());
        for (std::string name; names >> name;) {
            if (m_Classes.contains(name) || own.contains(name)) continue;
            file.Fail(element, fmt::format("there is no class \"{}\"", name));
        }
    }
}

void Studio::CheckReferences(const SvgFile& file) const {
    const std::set<std::string> own = IdsOf(file);
    for (const pugi::xml_node element : file.Elements()) {
        for (const std::string& id : ReferencesOf(element)) {
            if (own.contains(id) || m_Symbols.contains(id)) continue;
            file.Fail(element, fmt::format("there is no symbol \"{}\"", id));
        }
    }
}

void Studio::AddSharedParts(const SvgFile& file) const {
    pugi::xml_node root = file.Root();
    const std::set<std::string> own = IdsOf(file);
    pugi::xml_node defs = root.prepend_child("defs");
    defs.append_child("style").text() = m_Stylesheet.c_str();
    for (const auto& [id, symbol] : m_Symbols) {
        if (!own.contains(id)) defs.append_copy(symbol);
    }
    SetDefault(root, "xmlns", "http://www.w3.org/2000/svg");
    SetDefault(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    SetDefault(root, "stroke", m_Palette.at("ink"));
    SetDefault(root, "fill", m_Palette.at("paper"));
    SetDefault(root, "stroke-width", fmt::to_string(kOutlineWidth));
    SetDefault(root, "stroke-linejoin", "round");
    SetDefault(root, "stroke-linecap", "round");
}

}  // namespace fluffin::bake
