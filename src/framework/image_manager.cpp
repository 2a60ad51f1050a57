/*
 * Builds name indexes from the scene's picture lists at creation and answers static look-ups from
 * them. Most getters go through Find, which copes with a missing instance, while mech templates
 * are searched in their list directly. Goal pictures are grouped by base name, so one key leads to
 * a whole family.
 */
#include "framework/image_manager.h"

#include <algorithm>

#include "data/mech_group.h"
#include "framework/collections.h"
#include "framework/file_tag.h"

namespace hx {

void ImageManager::OnCreate() {
    Register();
    // Where a name comes twice, the first block picture counts, and the last of the others.
    for (const Picture& picture : blockImages) blocksByName.emplace(picture.name(), picture);
    for (const Picture& picture : unitImages) unitsByName[picture.name()] = picture;
    for (const Picture& picture : mechImages) mechsByName[picture.name()] = picture;
    // The index points into mechAnimes, so that vector must not grow or be reassigned afterwards.
    for (const AnimeData& anime : mechAnimes) animesByName[anime.name] = &anime;
    for (const Picture& picture : normaImages) normaByBaseName[FileTag::GetBaseName(picture.name())].push_back(picture);
}

template <class T>
T ImageManager::Find(Index<T> ImageManager::* index, std::string_view name) {
    const auto images = Instance();
    // The result is a copy, so callers may reorder a family without touching the index; a pointer
    // or picture comes back empty when nothing is found.
    return images ? GetOrDefault(*images.*index, name) : T{};
}

Picture ImageManager::GetBlockImage(std::string_view name) { return Find(&ImageManager::blocksByName, name); }

Picture ImageManager::GetUnitImage(std::string_view name) { return Find(&ImageManager::unitsByName, name); }

Picture ImageManager::GetMechImage(std::string_view name) { return Find(&ImageManager::mechsByName, name); }

const AnimeData* ImageManager::GetMechAnime(std::string_view name) { return Find(&ImageManager::animesByName, name); }

Picture ImageManager::GetNormaSprite(std::string_view pictureName) {
    const auto family = Find(&ImageManager::normaByBaseName, FileTag::GetBaseName(pictureName));
    // The first in list order, not the lowest number: for "hero.2", "hero", "hero.1" this is
    // "hero.2".
    return family.empty() ? Picture{} : family.front();
}

std::vector<Picture> ImageManager::GetNormaSprites(std::string_view pictureName) {
    auto family = Find(&ImageManager::normaByBaseName, FileTag::GetBaseName(pictureName));
    // A name without a number counts as -1 and so leads: the same three come out as "hero",
    // "hero.1", "hero.2". Equal numbers keep their list order.
    std::ranges::stable_sort(family, {}, [](const Picture& picture) { return FileTag(picture.name()).numberTag(); });
    return family;
}

Template ImageManager::GetMechTemplate(const MechGroup& group) {
    const auto images = Instance();
    if (!images) return {};
    const auto found = std::ranges::find(images->mechTemplates, "Mech_" + group.groupStr, &Template::name);
    return found == images->mechTemplates.end() ? Template{} : *found;
}

}  // namespace hx
