#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/models/common/Image.h"

namespace fluffin::bake {

/// Captioned pictures of one size, laid out in rows.
class ContactSheet {
public:
    explicit ContactSheet(int columns) : m_Columns(columns) {}

    void Add(Image picture, std::string caption = "");
    Image Compose() const;

private:
    struct Cell {
        Image picture;
        std::string caption;
    };

    int m_Columns;
    std::vector<Cell> m_Cells;
};

/// The contact sheets that `bake-models --sheets` can render.
class Sheets {
public:
    explicit Sheets(std::filesystem::path project) : m_Project(std::move(project)) {}

    const std::filesystem::path& Project() const { return m_Project; }

    /// `render` is called only if the sheet is asked for, on any thread.
    void Add(std::string name, std::function<Image()> render);

    /// Writes <name>.png for each sheet whose name holds `filter`. The result is the program's exit status.
    int Run(const std::filesystem::path& out, std::string_view filter) const;

private:
    struct Sheet {
        std::string name;
        std::function<Image()> render;
    };

    std::filesystem::path m_Project;
    std::vector<Sheet> m_Sheets;
};

}  // namespace fluffin::bake
