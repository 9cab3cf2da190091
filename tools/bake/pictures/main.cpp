#include <fmt/format.h>

#include <algorithm>

#include "bake/pictures/Atlas.h"
#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/Studio.h"

namespace fluffin::bake {
namespace {

constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

/// What goes into one atlas.
struct Folder {
    std::vector<fs::path> drawings;
    std::vector<fs::path> renders;
    std::vector<fs::path> sheetFiles;
    std::map<std::string, Sheet> sheets;
};
using Folders = std::map<std::string, Folder>;

Folders FindFolders(const fs::path& art, const fs::path& renders) {
    Folders folders;
    for (const fs::path& file : FilesBelow(art)) {
        const std::string name = file.filename();
        const std::string folder = file.lexically_relative(art).parent_path();
        if (name.starts_with('_') || folder.starts_with('_')) continue;
        if (name.ends_with(".svg")) folders[folder].drawings.push_back(file);
        if (name.ends_with(kSheetEnding)) folders[folder].sheetFiles.push_back(file);
    }
    for (const fs::path& file : FilesBelow(renders, ".png")) {
        const std::string folder = ("Renders" / file.lexically_relative(renders)).parent_path();
        const std::string name = file.stem();
        folders[folder].renders.push_back(file);
        const bool isNumbered = name.find_first_not_of("0123456789") == name.npos;
        if (isNumbered) folders[folder].sheets["All"][std::stoi(name)] = folder + '/' + name;
    }
    return folders;
}

/// Done in every run, since a sheet breaks when a picture of another folder goes.
void ReadSheets(Folders& folders) {
    std::set<std::string> pictures;
    for (const auto& [name, folder] : folders) {
        for (const fs::path& file : folder.drawings) pictures.insert(name + '/' + file.stem().string());
        for (const fs::path& file : folder.renders) pictures.insert(name + '/' + file.stem().string());
    }
    for (auto& [name, folder] : folders) {
        for (const fs::path& file : folder.sheetFiles)
            folder.sheets[file.stem().stem()] = ReadSheet(file, name, pictures);
    }
}

std::vector<Picture> DrawPictures(const Folder& folder) {
    std::vector<Picture> pictures;
    if (!folder.drawings.empty()) {
        const Studio studio(folder.drawings.front().parent_path());
        for (const fs::path& file : folder.drawings) pictures.push_back(studio.Draw(file));
    }
    for (const fs::path& file : folder.renders) pictures.push_back({file.stem().string(), Bitmap(file)});
    return pictures;
}

/// The server publishes these as ordinary PNGs.
Job WebJob(const fs::path& project, const fs::path& web) {
    Job job{"_web", {project / "tools/bake/pictures", web}, [web](const fs::path& out) {
                for (const fs::path& file : FilesBelow(web, ".svg")) {
                    if (file.filename().string().starts_with('_')) continue;
                    const fs::path png = (out / "web" / file.lexically_relative(web)).replace_extension(".png");
                    fs::create_directories(png.parent_path());
                    const Picture picture = Studio(file.parent_path()).Draw(file);
                    if (cairo_surface_write_to_png(picture.bitmap.Surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
                        throw std::runtime_error("cannot write " + png.string());
                    }
                }
            }};
    std::ranges::copy(Studio::SharedFiles(web), std::back_inserter(job.inputs));
    return job;
}

/// The desktop's icons for the game, laid out as an icon theme: a PNG for each size that menus and docks ask for, and
/// the SVG for any other.
Job IconJob(const fs::path& project, const fs::path& icons) {
    Job job{"_icon", {project / "tools/bake/pictures", icons}, [icons](const fs::path& out) {
                const Studio studio(icons);
                for (const fs::path& file : Studio::PicturesIn(icons)) {
                    WriteFile(out / "icons/scalable/apps" / file.filename(), studio.PlainSvg(file));
                    for (const int side : kIconSides) {
                        const fs::path png =
                            out / fmt::format("icons/{0}x{0}/apps/{1}.png", side, file.stem().string());
                        fs::create_directories(png.parent_path());
                        const Picture picture = studio.Draw(file, side);
                        if (cairo_surface_write_to_png(picture.bitmap.Surface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
                            throw std::runtime_error("cannot write " + png.string());
                    }
                }
            }};
    std::ranges::copy(Studio::SharedFiles(icons), std::back_inserter(job.inputs));
    return job;
}

int BakeAll(const fs::path& project, const fs::path& baked) {
    const fs::path art = project / "art/pictures";
    Folders folders = FindFolders(art, baked / "renders");
    ReadSheets(folders);

    Oven oven("pictures", project, baked);
    for (const auto& entry : folders) {
        const auto& [name, folder] = entry;
        Job job{name, {project / "tools/bake/pictures"}, [&entry](const fs::path& out) {
                    WriteAtlas(out / "pictures" / entry.first, DrawPictures(entry.second), entry.second.sheets);
                }};
        for (const auto& files :
             {Studio::SharedFiles(art / name), folder.drawings, folder.renders, folder.sheetFiles}) {
            job.inputs.insert(job.inputs.end(), files.begin(), files.end());
        }
        oven.Add(std::move(job));
    }
    if (const fs::path web = art / "_web"; fs::exists(web)) oven.Add(WebJob(project, web));
    if (const fs::path icons = art / "_icon"; fs::exists(icons)) oven.Add(IconJob(project, icons));
    return oven.Run();
}

}  // namespace
}  // namespace fluffin::bake

int main(int argc, char** argv) try {
    using namespace fluffin::bake;
    const std::vector<fs::path> arguments(argv + 1, argv + argc);
    const bool isContactSheet = !arguments.empty() && arguments[0] == "--sheet";
    if (isContactSheet && arguments.size() > 2 && arguments[1].extension() == ".png") {
        WriteContactSheet(arguments[1], {arguments.begin() + 2, arguments.end()});
        return EXIT_SUCCESS;
    }
    if (!isContactSheet && arguments.size() == 2)
        return BakeAll(fs::absolute(arguments[0]), fs::absolute(arguments[1]));
    fmt::print(stderr,
               "usage: bake-pictures PROJECT_DIR BAKED_DIR\n       bake-pictures --sheet OUT.png FOLDER_OR_SVG...\n");
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
