/*
 * Looks files up in an ordered list of root folders, where the first root that has a path wins.
 * The layout is worked out from the program's own location on first use and then shared by all the
 * functions; AddRoot changes it for every later lookup.
 */
#include "platform/core/Resources.h"

#include <fstream>
#include <set>

namespace fluffin::Resources {
namespace {

namespace fs = std::filesystem;

struct Layout {
    std::vector<fs::path> roots;
    fs::path web;
};

/// An installed game has its files in ../share/fluffin; a build folder has links in the same place.
Layout& TheLayout() {
    static Layout layout = [] {
        const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/fluffin";
        return Layout{{share / "resources", share / "baked"}, share / "web"};
    }();
    return layout;
}

}  // namespace

std::optional<fs::path> Find(std::string_view path) {
    for (const fs::path& root : TheLayout().roots) {
        std::error_code unreadable;
        // With the error code, a path that cannot be examined counts as absent instead of
        // throwing.
        if (fs::exists(root / path, unreadable)) return root / path;
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<fs::path> file = Find(path);
    if (!file) return std::nullopt;
    // In one read, from its size.
    std::error_code unreadable;
    const uintmax_t size = fs::file_size(*file, unreadable);
    std::ifstream in(*file, std::ios::binary);
    // Must come before the allocation: a failed file_size returns the largest uintmax_t.
    if (unreadable || !in) return std::nullopt;
    std::string bytes(size, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    // A path found under several roots is listed once.
    std::set<std::string> paths;
    for (const fs::path& root : TheLayout().roots) {
        // The iterator would throw on a folder that this root lacks.
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            // Relative to the root, not to `folder`, so a result plus its ending can go straight
            // to Read.
            const std::string path = entry.path().lexically_relative(root).string();
            if (path.ends_with(ending)) paths.insert(path.substr(0, path.size() - ending.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

void AddRoot(const fs::path& folder) {
    TheLayout().roots.insert(TheLayout().roots.begin(), folder);
}

fs::path WebFolder() {
    return TheLayout().web;
}

}  // namespace fluffin::Resources
