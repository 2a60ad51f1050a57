/*
 * Reads the index of the baked art once and finds pictures in it by name. A Picture only points at
 * an entry, either in the library's map, whose entries stay where they are, or at the static white
 * one; copies are therefore cheap, and equality means the same entry. No picture is a null
 * pointer, for which info() gives an empty entry.
 */
#include "engine/draw/picture.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/device/baked_index.h"
#include "engine/device/installation.h"
#include "engine/draw/picture_library.h"

namespace hx {
namespace {

// The baked art never changes, so all games of a process share this.
struct Library {
    std::vector<PicturePage> pages;
    std::map<std::string, Picture::Info, std::less<>> pictures;

    Library() {
        const std::filesystem::path folder = AssetFolder() / "art";
        ReadBakedIndex(folder, [&](const nlohmann::json& index) {
            for (const auto& page : index) {
                const std::array<int, 2> size = page.at("size");
                pages.push_back({.file = folder / page.at("file").get<std::string>(),
                                 .size = {size[0], size[1]},
                                 .isAtlas = page.at("atlas"),
                                 .isResident = page.at("resident")});
                // The page must be in the list by now, because AddToLastPage takes its index and
                // size from there.
                for (const auto& picture : page.at("pictures").items()) AddToLastPage(picture.key(), picture.value());
            }
        });
    }

    void AddToLastPage(const std::string& name, const nlohmann::json& entry) {
        const auto [x, y, pixelWidth, pixelHeight] = entry.at("area").get<std::array<float, 4>>();
        const auto [width, height] = entry.at("size").get<std::array<float, 2>>();
        const auto [left, top, right, bottom] = entry.at("slice").get<std::array<float, 4>>();

        PicturePage& page = pages.back();
        // A picture baked 300 pixels wide for a width of 200 has a density of 1.5; the page keeps
        // the highest.
        page.density = std::max(page.density, pixelWidth / width);
        // A name that comes again replaces the earlier entry. Pixel rows count downwards, so the
        // bottom left corner lies at y + height: an area of 512 by 256 at the origin of a 1024 by
        // 1024 page gives uvMin (0, 0.25) and uvMax (0.5, 0).
        pictures[name] = {.name = name,
                          .size = {width, height},
                          .slice = {.left = left, .right = right, .top = top, .bottom = bottom},
                          .page = int(pages.size()) - 1,
                          .uvMin = Vec2{x, y + pixelHeight} / Vec2(page.size),
                          .uvMax = Vec2{x + pixelWidth, y} / Vec2(page.size)};
    }
};

const Library& TheLibrary() {
    // Built on the first call, even if several threads arrive together. If reading throws, the
    // next call tries again.
    static const Library library;
    return library;
}

}  // namespace

const std::vector<PicturePage>& PicturePages() { return TheLibrary().pages; }

Picture::Picture(std::string_view name) : Picture(Find(name)) {
    if (!entry && !name.empty()) Log::Error("there is no picture \"{0}\"", name);
}

Picture Picture::Find(std::string_view name) {
    const auto& pictures = TheLibrary().pictures;
    Picture picture;
    if (const auto found = pictures.find(name); found != pictures.end()) picture.entry = &found->second;
    return picture;
}

std::vector<Picture> Picture::WithPrefix(std::string_view prefix) {
    const auto& pictures = TheLibrary().pictures;
    std::vector<Picture> family;
    // The map is sorted, so names with the same start lie in a row, and the first that differs
    // ends the search.
    for (auto at = pictures.lower_bound(prefix); at != pictures.end() && at->first.starts_with(prefix); ++at) {
        family.emplace_back().entry = &at->second;
    }
    return family;
}

Picture Picture::White() {
    // Stands apart from the library, so it needs no index, and its page stays noPage.
    static const Info plain{"white", {4, 4}};
    Picture picture;
    picture.entry = &plain;
    return picture;
}

const Picture::Info& Picture::info() const {
    static const Info none;
    return entry ? *entry : none;
}

const std::string& Picture::name() const { return info().name; }

Vec2 Picture::size() const { return info().size; }

Insets Picture::slice() const { return info().slice; }

}  // namespace hx
