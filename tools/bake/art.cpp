/*
 * Turns the pictures of all sheets into PNG pages and an index that tells where each picture lies.
 * ReadPictures gathers them by name, LayOut assigns them to pages, and each page derives its file
 * name and can render itself. Pages and placements hold pointers into the map of pictures, so that
 * map must outlive them. File names follow from the content and the layout, so an unchanged page
 * keeps its name from one run to the next.
 */
#include "bake/art.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/sheet.h"

namespace hx::bake {
namespace {

// Changing this discards all that was baked before.
constexpr int recipeVersion = 1;

// The limits for shared pages. A picture without an atlas gets a page of exactly its own size.
constexpr int pageWidth = 2048;
constexpr int pageHeight = 4096;

// The game shrinks a page by up to this factor, and neighbours must not bleed into each other then. So pictures stand
// on a grid this coarse, and their edge pixels are repeated this far around them.
constexpr int margin = 4;

// Rounds up to the grid and adds a margin on both sides: 10 pixels become 12 + 8 = 20, and 13
// become 16 + 8 = 24.
int CellSide(int pixels) { return (pixels + margin - 1) / margin * margin + 2 * margin; }

// The position is that of the picture's own first pixel, inside the margin of its cell.
struct Placement {
    const Picture* picture;
    int x;
    int y;
};

// One texture, filled shelf by shelf.
struct Page {
    std::string name;
    // Tells an atlas from a lone picture that happens to have the same name.
    bool isAtlas = false;
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;

    // The height is fixed by the first picture placed, and used is the x where the next cell
    // begins.
    struct Shelf {
        int top;
        int height;
        int used;
    };
    std::vector<Shelf> shelves;

    // Takes the first shelf with room, or else opens a new one below the others. A 20 by 12
    // picture needs a cell of 28 by 20, so the first stands at (4, 4) and an equal one at (32, 4).
    // False means that a new shelf would exceed the page height, and then nothing has changed.
    bool TryToPlace(const Picture& picture) {
        const int cellWidth = CellSide(picture.PixelWidth());
        const int cellHeight = CellSide(picture.PixelHeight());
        auto shelf = std::ranges::find_if(
            shelves, [&](const Shelf& one) { return cellHeight <= one.height && one.used + cellWidth <= pageWidth; });
        if (shelf == shelves.end()) {
            // An empty page accepts a picture of any height, so one that is too tall still finds a
            // place.
            if (height > 0 && height + cellHeight > pageHeight) return false;
            shelf = shelves.insert(shelf, {height, cellHeight, 0});
            height += cellHeight;
        }
        placements.push_back({&picture, shelf->used + margin, shelf->top + margin});
        shelf->used += cellWidth;
        width = std::max(width, shelf->used);
        return true;
    }

    // The digest covers what decides the pixels: the recipe, the page size, and each picture's
    // sheet, name, scale and position. Anything new that affects rendering must be added here or
    // raise recipeVersion, or the name would stay the same for a different image.
    std::string FileName() const {
        std::string recipe = fmt::format("{} {} {}", recipeVersion, width, height);
        for (const auto& [picture, x, y] : placements) {
            recipe += fmt::format(" {} {} {} {} {}", picture->sheet->digest, picture->name, picture->scale, x, y);
        }
        return fmt::format("{}-{}.png", name, Digest(recipe));
    }

    Surface Render() const {
        std::vector<Surface> rendered(placements.size());
        // Each job writes only its own slot. The painting onto the shared surface below is done
        // one by one.
        InParallel(placements.size(), [&](std::size_t i) { rendered[i] = placements[i].picture->Render(); });

        Surface surface = NewSurface(width, height);
        const Painter painter = NewPainter(surface);
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const auto& [picture, x, y] = placements[i];
            cairo_set_source_surface(painter.get(), rendered[i].get(), x, y);
            // Must follow the call that sets the source, since that installs a new pattern.
            // Padding repeats the edge pixels over the margin that the rectangle includes; on a
            // page for one picture the surface clips that margin away.
            cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
            cairo_rectangle(painter.get(), x - margin, y - margin, CellSide(picture->PixelWidth()),
                            CellSide(picture->PixelHeight()));
            cairo_fill(painter.get());
        }
        return surface;
    }
};

std::map<std::string, Picture> ReadPictures(const fs::path& sources) {
    std::map<std::string, Picture> pictures;
    for (const fs::path& file : FindFiles(sources, ".svg")) {
        // Sheets in a "parts" folder only serve other sheets and give no pictures of their own.
        if (file.parent_path().filename() == "parts") continue;
        for (const Picture& picture : ReadSheet(file)) {
            // Names must be unique over all sheets, as the index and the game's pages are keyed by
            // them. The entry that came first is kept to name its place in the error.
            const auto [first, isNew] = pictures.emplace(picture.name, picture);
            if (isNew) continue;
            throw SourceError(file, picture.line,
                              fmt::format("the name \"{}\" is already taken at {}:{}", picture.name,
                                          first->second.sheet->file.string(), first->second.line));
        }
    }
    return pictures;
}

std::vector<Page> LayOut(const std::map<std::string, Picture>& pictures) {
    std::vector<const Picture*> tallestFirst;
    for (const auto& [name, picture] : pictures) tallestFirst.push_back(&picture);
    // With the tallest first, a later picture is never too tall for an open shelf. Equal heights
    // stay in name order, so the same sources give the same layout.
    std::ranges::stable_sort(tallestFirst, std::greater{}, &Picture::PixelHeight);

    std::vector<Page> pages;
    for (const Picture* picture : tallestFirst) {
        const std::string& atlas = picture->sheet->atlas;
        if (atlas.empty()) {
            // Stands at 0, 0 without a margin, as it has no neighbours.
            pages.push_back({picture->name, false, picture->PixelWidth(), picture->PixelHeight(), {{picture, 0, 0}}});
            continue;
        }
        const auto takesIt = [&](Page& page) {
            return page.isAtlas && page.name == atlas && page.TryToPlace(*picture);
        };
        // The test also places the picture, and none_of stops at the first page that takes it, so
        // it lands only once. A fresh page never refuses its first picture.
        if (std::ranges::none_of(pages, takesIt)) pages.emplace_back(atlas, true).TryToPlace(*picture);
    }
    return pages;
}

std::string Index(const std::vector<Page>& pages) {
    auto index = nlohmann::ordered_json::array();
    for (const Page& page : pages) {
        nlohmann::ordered_json pictures;
        bool isResident = false;
        for (const auto& [picture, x, y] : page.placements) {
            // One resident picture makes its whole page resident.
            isResident |= picture->sheet->isResident;
            pictures[picture->name] = {{"area", {x, y, picture->PixelWidth(), picture->PixelHeight()}},
                                       {"size", picture->size},
                                       {"slice", picture->slice}};
        }
        index.push_back({{"file", page.FileName()},
                         {"atlas", page.isAtlas},
                         {"resident", isResident},
                         {"size", {page.width, page.height}},
                         {"pictures", pictures}});
    }
    return index.dump();
}

}  // namespace

void BakeArt(const fs::path& sources, const Output& output) {
    const auto pictures = ReadPictures(sources);
    const std::vector<Page> pages = LayOut(pictures);

    std::vector<std::string> files(pages.size());
    // The names are known before anything is drawn, and the drawing is passed on as a callback, so
    // a page is rendered only if Provide calls for it.
    std::ranges::transform(pages, files.begin(), &Page::FileName);
    InParallel(pages.size(), [&](std::size_t i) {
        output.Provide(files[i], [&](const fs::path& file) { SavePng(pages[i].Render(), file); });
    });
    // Comes after all pages have been provided, and receives the full list of files that belong to
    // this run.
    output.Finish(Index(pages), files);
}

}  // namespace hx::bake
