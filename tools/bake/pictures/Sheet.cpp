/*
 * Reads a YAML sheet into a map from frame to picture name. A list at the root numbers its frames
 * from 0; in a map each key is the first frame of its run, so 5: [a, b] fills frames 5 and 6.
 * Errors from parsing and from the checks here reach the same handler, which adds the file and
 * line.
 */
#include "bake/pictures/Sheet.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace fluffin::bake {

Sheet ReadSheet(const fs::path& file, const std::string& folder, const std::set<std::string>& pictures) try {
    Sheet sheet;
    const auto addFrame = [&](int frame, const YAML::Node& node) {
        // An empty entry leaves its frame out, while addRun still counts it.
        if (node.IsNull()) return;
        std::string name = node.as<std::string>();
        if (name.find('/') == name.npos) name = folder + '/' + name;
        if (!pictures.contains(name)) throw YAML::Exception(node.Mark(), "there is no picture " + name);
        // Overlapping runs end here: two pictures from frame 3 and another from frame 4 both claim
        // frame 4.
        if (!sheet.emplace(frame, name).second) {
            throw YAML::Exception(node.Mark(), fmt::format("frame {} is given twice", frame));
        }
    };
    const auto addRun = [&](int frame, const YAML::Node& run) {
        if (!run.IsSequence()) return addFrame(frame, run);
        for (const YAML::Node& node : run) addFrame(frame++, node);
    };

    const YAML::Node root = YAML::LoadFile(file);
    if (root.IsMap()) {
        for (const auto& entry : root) addRun(entry.first.as<int>(), entry.second);
    } else {
        addRun(0, root);
    }
    return sheet;
} catch (const YAML::Exception& error) {
    // YAML marks count lines from 0.
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
}

}  // namespace fluffin::bake
