/*
 * Loads the YAML definitions of one prop file together with the shared ones and hands them out by
 * name, along with pictures in a chosen tint. The constructor reads all files into one map, and
 * lookups afterwards leave it unchanged. The free functions read vectors and lists and reject
 * unknown keys.
 */
#include "bake/models/props/PropFile.h"

#include <fmt/format.h>

#include "bake/common/Oven.h"

namespace fluffin::bake {
namespace {

constexpr std::string_view kResourcePrefix = "3DModel/";
constexpr std::string_view kCurrentColor = "currentColor";

}  // namespace

PropFile::PropFile(fs::path folder, const fs::path& file) : m_Folder(std::move(folder)) {
    for (const fs::path& shared : FilesBelow(m_Folder / "shared", ".yaml")) Read(shared);
    Read(file);
}

void PropFile::Read(const fs::path& file) {
    for (const auto& entry : YAML::Load(ReadFile(file))) {
        const auto name = entry.first.as<std::string>();
        // Shared and own definitions live in one map, so a file cannot redefine a shared name.
        if (!m_Definitions.emplace(name, entry.second).second) {
            throw std::runtime_error(fmt::format("\"{}\" is defined twice", name));
        }
        if (name.starts_with(kResourcePrefix)) m_Resources.push_back(name);
    }
}

const YAML::Node& PropFile::Definition(const std::string& name) const {
    const auto found = m_Definitions.find(name);
    if (found == m_Definitions.end()) throw std::runtime_error(fmt::format("\"{}\" is not defined", name));
    // The reference points into the map and lives as long as this PropFile.
    return found->second;
}

Image PropFile::Picture(const std::string& name, const std::string& tint) const {
    std::string svg = ReadFile(m_Folder / "pictures" / (name + ".svg"));
    const glm::ivec3 rgb = glm::round(ParseColor(tint) * 255.0f);
    // Each search starts from the front again. It ends because the text put in does not contain
    // the word searched for. A tint of (1, 0.2, 0) becomes "rgb(255,51,0)", and alpha is dropped.
    for (size_t at; (at = svg.find(kCurrentColor)) != std::string::npos;) {
        svg.replace(at, kCurrentColor.size(), fmt::format("rgb({},{},{})", rgb.r, rgb.g, rgb.b));
    }
    return Image::FromSvg(svg);
}

glm::vec3 ReadVector(const YAML::Node& node, glm::vec3 fallback) {
    if (!node) return fallback;
    if (node.IsScalar()) return glm::vec3(node.as<float>());
    // A list must have exactly three numbers, or the conversion throws.
    const auto [x, y, z] = node.as<std::array<float, 3>>();
    return {x, y, z};
}

std::vector<float> ReadList(const YAML::Node& node) {
    return node.IsScalar() ? std::vector{node.as<float>()} : node.as<std::vector<float>>();
}

void CheckKeys(const YAML::Node& map, std::string_view known) {
    // The spaces around list and key make only whole words match; otherwise "pin" would pass as a
    // piece of "spin".
    const std::string padded = fmt::format(" {} ", known);
    for (const auto& entry : map) {
        const auto key = entry.first.as<std::string>();
        if (padded.find(" " + key + " ") == std::string::npos) {
            throw YAML::Exception(entry.first.Mark(), fmt::format("\"{}\" means nothing here", key));
        }
    }
}

}  // namespace fluffin::bake
