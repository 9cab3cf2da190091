/*
 * Lays captioned pictures out on one sheet, and renders named sheets to PNG files. `ContactSheet`
 * collects cells and composes them in the order added; `Sheets` keeps callbacks, starts the
 * matching ones in parallel, then writes their results one after another.
 */
#include "bake/models/common/Sheets.h"

#include <fmt/format.h>

#include <future>

namespace fluffin::bake {
namespace {

constexpr int kCaptionHeight = 22;

// CDATA lets a caption hold & and < as they are, but "]]>" would end it early.
Image Caption(const std::string& text, int width) {
    return Image::FromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">
        <text x="50%" y="15" text-anchor="middle" font-family="'M PLUS 2'" font-weight="bold" font-size="14"
              fill="#54382e"><![CDATA[{}]]></text></svg>)",
                                      width, kCaptionHeight, text));
}

}  // namespace

void ContactSheet::Add(Image picture, std::string caption) {
    m_Cells.push_back({std::move(picture), std::move(caption)});
}

// The first cell sets the size for all, so an empty sheet throws here.
Image ContactSheet::Compose() const {
    const int width = m_Cells.at(0).picture.Width();
    const int height = m_Cells.at(0).picture.Height() + kCaptionHeight;
    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (m_Cells.size() + m_Columns - 1) / m_Columns;
    Image sheet(width * m_Columns, height * rows, ParseColor("cream"));
    for (int i = 0; i < std::ssize(m_Cells); ++i) {
        const auto& [picture, caption] = m_Cells[i];
        const int left = i % m_Columns * width;
        const int top = i / m_Columns * height;
        sheet.Draw(picture, left, top);
        if (!caption.empty()) sheet.Draw(Caption(caption, width), left, top + picture.Height());
    }
    return sheet;
}

void Sheets::Add(std::string name, std::function<Image()> render) {
    m_Sheets.push_back({std::move(name), std::move(render)});
}

int Sheets::Run(const std::filesystem::path& out, std::string_view filter) const {
    std::vector<std::pair<std::filesystem::path, std::future<Image>>> running;
    for (const Sheet& sheet : m_Sheets) {
        // An empty filter is found in every name and so selects all sheets.
        if (sheet.name.find(filter) == std::string::npos) continue;
        running.emplace_back(out / (sheet.name + ".png"), std::async(std::launch::async, sheet.render));
    }
    if (running.empty()) {
        fmt::print(stderr, "No sheet's name holds \"{}\".\n", filter);
        return 1;
    }

    int status = 0;
    for (auto& [path, picture] : running) {
        try {
            // `get` waits and rethrows what the render threw, so one failure is reported under its
            // path and the remaining sheets are still written.
            picture.get().WritePng(path);
            fmt::print("{}\n", path.string());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", path.string(), error.what());
            status = 1;
        }
    }
    return status;
}

}  // namespace fluffin::bake
