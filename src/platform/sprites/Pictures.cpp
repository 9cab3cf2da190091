/*
 * Looks up pictures and sheets by name and loads their atlases one folder at a time, on first
 * demand. `Look` searches a table, and on a miss has the catalogue open the folder that the name
 * contains and searches again. A sheet stores just picture names, so `Sheet::Frame` goes back
 * through `Picture::Named`.
 */
#include "platform/sprites/Pictures.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Resources.h"

namespace fluffin {
namespace {

/// Everything of the folders that have been asked for. Entries never move or leave.
class Catalogue {
public:
    // Nodes of a `std::map` stay put when others are inserted, so references handed out outlast
    // the opening of further folders.
    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, Sheet, std::less<>> sheets;

    void OpenFolderOf(std::string_view name) {
        // "Home/Bath" gives "Home/". A name without a slash gives an empty folder, because `npos +
        // 1` wraps to 0.
        const std::string folder(name.substr(0, name.rfind('/') + 1));
        // The folder is noted before it is read, so one without an atlas is not looked for again.
        if (!m_Folders.insert(folder).second) return;
        const std::optional<std::string> text = Resources::Read("pictures/" + folder + "atlas.json");
        if (!text) return;
        nlohmann::json atlas = nlohmann::json::parse(*text);
        AddPictures(folder, atlas["pictures"]);
        for (const auto& [shortName, frames] : atlas["sheets"].items()) {
            Sheet& sheet = sheets[folder + shortName];
            sheet.name = folder + shortName;
            // As numbers the keys sort 9 before 10, which text would not. The picture's name is
            // kept as it stands, without this folder in front.
            for (const auto& [frame, picture] : frames.items()) sheet.frames[std::stoi(frame)] = picture;
        }
    }

private:
    void AddPictures(const std::string& folder, const nlohmann::json& entries) {
        std::map<std::string, int> picturesOnPage;
        // Pictures are counted first, because a texture's use is fixed when it is made: a page
        // with a single picture becomes a backdrop.
        for (const nlohmann::json& entry : entries) ++picturesOnPage[entry["page"]];
        std::map<std::string, std::shared_ptr<Texture>> pages;
        for (const auto& [page, count] : picturesOnPage) {
            const Texture::Use use = count > 1 ? Texture::Use::eAtlas : Texture::Use::eBackdrop;
            pages[page] = std::make_shared<Texture>(use, "pictures/" + folder + page);
        }
        for (const auto& [shortName, entry] : entries.items()) {
            const std::shared_ptr<Texture>& page = pages.at(entry["page"]);
            const std::array<float, 4> rect = entry["rect"];
            const std::array<float, 2> size = entry["size"];
            const auto slice = entry.value("slice", std::array<float, 4>{});
            const Vec2 pixels = page->Size();
            // The rectangle is in pixels of the page: a width of 64 on a page of 256 becomes 0.25.
            pictures[folder + shortName] = {
                folder + shortName,
                page,
                {rect[0] / pixels.x, rect[1] / pixels.y, rect[2] / pixels.x, rect[3] / pixels.y},
                {size[0], size[1]},
                {slice[0], slice[1], slice[2], slice[3]},
                entry.value("uniform", false)};
        }
    }

    std::set<std::string> m_Folders;
};

/// Never destroyed, because at exit the GL context of its textures is already gone.
Catalogue& catalogue = *new Catalogue;

template <class Table>
const auto& Look(const Table& table, std::string_view kind, std::string_view name) {
    if (const auto known = table.find(name); known != table.end()) return known->second;
    catalogue.OpenFolderOf(name);
    const auto entry = table.find(name);
    if (entry == table.end()) throw std::out_of_range(fmt::format("there is no {} {}", kind, name));
    return entry->second;
}

}  // namespace

const Picture& Picture::Named(std::string_view name) {
    return Look(catalogue.pictures, "picture", name);
}

const Sheet& Sheet::Named(std::string_view name) {
    return Look(catalogue.sheets, "sheet", name);
}

const Picture& Sheet::Frame(int frame) const {
    const auto entry = frames.find(frame);
    if (entry == frames.end()) throw std::out_of_range(fmt::format("the sheet {} has no frame {}", name, frame));
    return Picture::Named(entry->second);
}

}  // namespace fluffin
