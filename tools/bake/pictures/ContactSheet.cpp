/*
 * Draws pictures as labelled cells on one sheet. DrawAll renders them and picks their scales,
 * LayOut gives each its place and returns the height, and PaintCell draws them. The layout has to
 * come first, because the sheet is created with its height.
 */
#include "bake/pictures/ContactSheet.h"

#include <algorithm>

#include "bake/pictures/Studio.h"

namespace fluffin::bake {
namespace {

// In pixels.
constexpr int kWidth = 1800;
constexpr int kGap = 12;
constexpr int kLabelHeight = 20;
constexpr int kFontSize = 14;
constexpr int kLetterWidth = 8;
constexpr double kLargestSide = 800;

struct Cell {
    Picture picture;
    double scale = 1;
    int x = 0;
    int y = 0;

    // The label's width is an estimate of 8 pixels a letter, so a 10-letter name keeps 80 pixels
    // even for a narrow picture.
    int Width() const { return std::max<int>(picture.bitmap.Width() * scale, picture.name.size() * kLetterWidth); }
    int Height() const { return picture.bitmap.Height() * scale + kLabelHeight; }
};

std::vector<Cell> DrawAll(const std::vector<fs::path>& sources) {
    std::vector<Cell> cells;
    for (const fs::path& source : sources) {
        const bool isFolder = fs::is_directory(source);
        // A single file is drawn by a studio for the folder it lies in, made absolute so that a
        // bare name has one.
        const Studio studio(isFolder ? source : fs::absolute(source).parent_path());
        for (const fs::path& svg : isFolder ? Studio::PicturesIn(source) : std::vector{source}) {
            Cell& cell = cells.emplace_back(Cell{studio.Draw(svg)});
            const Bitmap& bitmap = cell.picture.bitmap;
            // Pictures are shrunk but never enlarged: 1600 x 400 gets 0.5, and 100 x 100 stays as
            // it is.
            cell.scale = std::min(1.0, kLargestSide / std::max(bitmap.Width(), bitmap.Height()));
        }
    }
    return cells;
}

/// Places the cells in rows, and gives the height that they take.
int LayOut(std::vector<Cell>& cells) {
    // Cells of similar height share a row and waste little space. The stable sort keeps equal
    // heights in the order they were given.
    std::ranges::stable_sort(cells, {}, &Cell::Height);
    int x = kGap;
    int y = kGap;
    int bottom = kGap;
    for (Cell& cell : cells) {
        // Two cells 800 wide put x at 12 + 2 * 812 = 1636, so a third starts a new row. Before the
        // first cell `bottom` equals y, so a very wide one leaves no empty row.
        if (x + cell.Width() > kWidth) {
            x = kGap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.Width() + kGap;
        bottom = std::max(bottom, y + cell.Height() + kGap);
    }
    return bottom;
}

void PaintCell(cairo_t* painter, const Cell& cell) {
    cairo_save(painter);
    cairo_translate(painter, cell.x, cell.y);
    cairo_set_source_rgb(painter, 0.33, 0.22, 0.18);
    cairo_move_to(painter, 0, cell.Height() - 4);
    cairo_show_text(painter, cell.picture.name.c_str());

    // A darker patch shows the picture's bounds.
    cairo_scale(painter, cell.scale, cell.scale);
    cairo_set_source_rgb(painter, 0.96, 0.91, 0.82);
    cairo_rectangle(painter, 0, 0, cell.picture.bitmap.Width(), cell.picture.bitmap.Height());
    cairo_fill(painter);
    cairo_set_source_surface(painter, cell.picture.bitmap.Surface(), 0, 0);
    cairo_paint(painter);
    cairo_restore(painter);
}

}  // namespace

void WriteContactSheet(const fs::path& png, const std::vector<fs::path>& sources) {
    std::vector<Cell> cells = DrawAll(sources);
    Bitmap sheet(kWidth, LayOut(cells));
    const Painter painter = sheet.Paint();
    cairo_set_source_rgb(painter.get(), 1, 0.965, 0.9);
    cairo_paint(painter.get());
    cairo_set_font_size(painter.get(), kFontSize);
    for (const Cell& cell : cells) PaintCell(painter.get(), cell);
    sheet.Save(png);
}

}  // namespace fluffin::bake
