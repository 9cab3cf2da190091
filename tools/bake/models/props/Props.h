#pragma once

#include "bake/common/Oven.h"
#include "bake/models/common/Model.h"

namespace fluffin::bake {

class Sheets;

/// The pieces of a furniture series, in the order of the room's layout points.
enum class Piece { eStyle, eCarpet, eShelf, eCurtain, eSofa, ePlant, eMax };

/// Every model but the pets: rooms, furniture, toys and small things, as art/models/props describes them.
class Props {
public:
    explicit Props(const fs::path& project);

    void AddJobs(Oven& oven) const;
    void AddSheets(Sheets& sheets) const;

private:
    struct Prop {
        std::string path;
        Model model;
    };

    std::vector<Prop> Load(const fs::path& file) const;
    Image FurnitureIcon(const Model& model, Piece piece) const;
    void Bake(const fs::path& file, const fs::path& out) const;

    Image SeriesSheet(const fs::path& file) const;
    Image MixedSheet() const;
    Image RoomsSheet() const;
    Image SmallThingsSheet() const;
    Image ToysSheet(const std::string& breed, int page) const;

    fs::path m_Folder;
    fs::path m_Code;
};

}  // namespace fluffin::bake
