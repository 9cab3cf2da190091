#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>

#include "bake/models/common/Model.h"

namespace fluffin::bake {

/// One file of art/models/props, whose README describes the format, with the definitions that all files share.
class PropFile {
public:
    PropFile(std::filesystem::path folder, const std::filesystem::path& file);

    /// The resource paths of the models and textures in the file.
    const std::vector<std::string>& Resources() const { return m_Resources; }
    /// Throws when nothing has that name.
    const YAML::Node& Definition(const std::string& name) const;
    /// The SVG of that name, with `tint` as its current colour.
    Image Picture(const std::string& name, const std::string& tint) const;

private:
    void Read(const std::filesystem::path& file);

    std::filesystem::path m_Folder;
    std::map<std::string, YAML::Node> m_Definitions;
    std::vector<std::string> m_Resources;
};

/// Three numbers, or one for all three.
glm::vec3 ReadVector(const YAML::Node& node, glm::vec3 fallback = glm::vec3(0));
/// A list of numbers, or a single one.
std::vector<float> ReadList(const YAML::Node& node);
/// Throws on a key that is none of the space-separated `known`, which is a slip of the pen.
void CheckKeys(const YAML::Node& map, std::string_view known);

}  // namespace fluffin::bake
