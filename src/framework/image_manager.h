#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "framework/anime_data.h"

namespace hx {

class MechGroup;

// The scene's tables of pictures, flip-books and mech templates. They are indexed at creation and do not change after.
// Every look-up gives none when nothing matches or the scene has no tables.
class ImageManager : public Component, public Registered<ImageManager> {
public:
    std::vector<Picture> mechImages;
    std::vector<AnimeData> mechAnimes;
    std::vector<Picture> unitImages;
    std::vector<Picture> blockImages;
    // Goal pictures, portraits and icons.
    std::vector<Picture> normaImages;
    // Each is named "Mech_" and its group.
    std::vector<Template> mechTemplates;

    Picture heart_on, heart_off;
    Picture rewardCoin, requireStar, requireCommon, requireMovie;
    Picture randomUnitIcon;

    static Picture GetBlockImage(std::string_view name);
    static Picture GetUnitImage(std::string_view name);
    static Picture GetMechImage(std::string_view name);
    static const AnimeData* GetMechAnime(std::string_view name);

    // The first picture with the name's base name, whatever tags either carries.
    static Picture GetNormaSprite(std::string_view pictureName);
    // All of them by rising numeric tag, the one without a tag first.
    static std::vector<Picture> GetNormaSprites(std::string_view pictureName);

    static Template GetMechTemplate(const MechGroup& group);

private:
    template <class T>
    using Index = std::map<std::string, T, std::less<>>;

    void OnCreate() override;

    template <class T>
    static T Find(Index<T> ImageManager::* index, std::string_view name);

    Index<Picture> blocksByName, unitsByName, mechsByName;
    Index<const AnimeData*> animesByName;
    Index<std::vector<Picture>> normaByBaseName;
};

}  // namespace hx
