/*
 * Draws the pictures of several sheets into one PNG, in rows, with each name as a caption. It
 * reads the sheets, renders on several threads, lays out the cells and paints last, because the
 * surface cannot be made until every cell has its place. The list of cells carries the state
 * between these steps: picture, place and rendered surface.
 */
#include <algorithm>

#include "bake/art.h"
#include "bake/sheet.h"

namespace hx::bake {
namespace {

constexpr int rowWidth = 1560;
constexpr int gap = 12;
constexpr int captionHeight = 18;
constexpr int captionLetterWidth = 7;

struct Cell {
    Picture picture;
    int x = 0;
    int y = 0;
    Surface rendered;
};

// Gives each cell its place, row by row, and returns a surface that holds them all.
Surface Arrange(std::vector<Cell>& cells) {
    int x = gap;
    int y = gap;
    int sheetWidth = gap;
    int sheetHeight = gap;
    for (Cell& cell : cells) {
        const int captionWidth = static_cast<int>(cell.picture.name.size()) * captionLetterWidth;
        // The wider of picture and caption sets the cell's width, so a long name stays clear of
        // its neighbour. With a name of 20 letters over a picture of 100 pixels, the caption
        // counts as 140 and the next cell starts 152 further on.
        const int width = std::max(cell.picture.PixelWidth(), captionWidth);
        if (x + width > rowWidth) {
            x = gap;
            // sheetHeight already lies one gap below the tallest cell so far, so the new row
            // clears everything above it.
            y = sheetHeight;
        }
        cell.x = x;
        cell.y = y;
        x += width + gap;
        sheetWidth = std::max(sheetWidth, x);
        sheetHeight = std::max(sheetHeight, y + cell.picture.PixelHeight() + captionHeight + gap);
    }
    return NewSurface(sheetWidth, sheetHeight);
}

void Paint(cairo_t* painter, const Cell& cell) {
    // The lighter ground shows where the picture is cut off.
    cairo_set_source_rgb(painter, 0.42, 0.36, 0.54);
    cairo_rectangle(painter, cell.x, cell.y, cell.picture.PixelWidth(), cell.picture.PixelHeight());
    cairo_fill(painter);
    cairo_set_source_surface(painter, cell.rendered.get(), cell.x, cell.y);
    cairo_paint(painter);
    cairo_set_source_rgb(painter, 1, 1, 1);
    cairo_move_to(painter, cell.x, cell.y + cell.picture.PixelHeight() + captionHeight - 4);
    cairo_show_text(painter, cell.picture.name.c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<fs::path>& sheets, double scale, const fs::path& file) {
    std::vector<Cell> cells;
    for (const fs::path& sheet : sheets) {
        for (Picture& picture : ReadSheet(sheet)) {
            picture.scale = scale;
            cells.push_back({picture});
        }
    }
    // The list no longer grows at this point and each call writes to its own cell, so no lock is
    // needed.
    InParallel(cells.size(), [&](std::size_t i) { cells[i].rendered = cells[i].picture.Render(); });

    const Surface surface = Arrange(cells);
    const Painter painter = NewPainter(surface);
    cairo_set_source_rgb(painter.get(), 0.2, 0.13, 0.31);
    cairo_paint(painter.get());
    cairo_select_font_face(painter.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(painter.get(), 12);
    for (const Cell& cell : cells) Paint(painter.get(), cell);
    SavePng(surface, file);
}

}  // namespace hx::bake
