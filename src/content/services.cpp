/*
 * Fills the scene with the nodes the rest of the game leans on. BuildServices creates one named
 * node per service and puts its components on it. The camera, audio and image nodes go through
 * helpers that also set colours, sound sources and picture tables. The tables are gathered from
 * baked pictures by name prefix, so a new picture joins a table by its name alone.
 */
#include "content/services.h"

#include "engine/scene/camera.h"
#include "engine/ui/event_system.h"
#include "framework/aspect_camera.h"
#include "framework/aspect_manager.h"
#include "framework/audio_manager.h"
#include "framework/debug.h"
#include "framework/image_manager.h"
#include "framework/touch.h"

namespace hx {
namespace {

constexpr Rgba nightPlum = Rgba::Hex(0x241436);

void BuildCamera(Node root) {
    root.Add<Camera>().background = nightPlum;
    root.Add<AspectManager>();
    root.Add<AspectCamera>().backgroundColor = nightPlum;
}

void BuildAudio(Node root) {
    auto& audio = root.Add<AudioManager>();
    audio.clips = AudioManager::BakedClips();
    // The loop walks the addresses of the manager's fields, so that each gets an AudioSource of
    // its own on the same node.
    for (auto* source : {&audio.audioSourceBGM, &audio.audioSourceSEJingle, &audio.audioSourceVoice,
                         &audio.audioSourceUnitMatch, &audio.audioSourceUnitAppear}) {
        *source = root.Add<AudioSource>();
    }
}

// The result follows the order of the prefixes. Nothing removes duplicates: a picture that matches
// two of the prefixes is listed twice.
std::vector<Picture> PicturesOf(std::initializer_list<std::string_view> prefixes) {
    std::vector<Picture> pictures;
    for (const std::string_view prefix : prefixes)
        std::ranges::copy(Picture::WithPrefix(prefix), back_inserter(pictures));
    return pictures;
}

// Each picture is shown for so many steps.
AnimeData FlipBook(std::string name, float step, std::initializer_list<std::pair<Picture, int>> frames) {
    AnimeData anime{std::move(name), {}, step};
    // A count of steps becomes that many copies in a row: {a, 2}, {b, 1} gives a, a, b. A count of
    // zero adds nothing.
    for (const auto& [picture, steps] : frames) anime.animeSprites.insert(anime.animeSprites.end(), steps, picture);
    return anime;
}

void BuildImages(Node root) {
    auto& images = root.Add<ImageManager>();
    images.blockImages = PicturesOf({"tile_", "emblem_", "block_", "mech_"});
    images.unitImages = PicturesOf({"unit_"});
    images.mechImages = PicturesOf({"mech_"});
    // The filter below goes by name: a picture "a" is dropped when a picture "a.1" exists, while
    // "a.1" itself stays unless there is an "a.1.1".
    images.normaImages = PicturesOf({"tile_", "emblem_", "block_", "unit_", "mech_", "shape_", "item_", "icon_"});
    // Away from the board a character is its portrait and its figure, not its sleeping head.
    std::erase_if(images.normaImages, [](Picture picture) { return bool(Picture::Find(picture.name() + ".1")); });
    // The wolf's book comes to 14 + 1 + 18 + 5 = 38 entries, the coin's to 12 + 5 = 17.
    images.mechAnimes = {
        FlipBook("mech_wolf_1", 0.12f,
                 {{"mech_wolf_1", 14}, {"mech_wolf_blink", 1}, {"mech_wolf_1", 18}, {"mech_wolf_snarl", 5}}),
        FlipBook("mech_coin_1", 0.08f,
                 {{"mech_coin_1", 12},
                  {"mech_coin_spin_1", 1},
                  {"mech_coin_spin_2", 1},
                  {"mech_coin_spin_3", 1},
                  {"mech_coin_spin_4", 1},
                  {"mech_coin_spin_5", 1}}),
    };

    images.heart_on = "heart_on";
    images.heart_off = "heart_off";
    images.rewardCoin = "icon_reward_coin";
    images.requireStar = "icon_require_star";
    images.requireCommon = "icon_require_common";
    images.requireMovie = "icon_require_movie";
    images.randomUnitIcon = "icon_random_unit";
}

}  // namespace

void BuildServices(Scene& scene) {
    BuildCamera(scene.Create("AspectCamera"));
    scene.Create("EventSystem").Add<EventSystem>();
    scene.Create("Debug").Add<Qento::Debug>().isDebugPrint = false;
    scene.Create("MouseCursor").Add<Qento::Touch>();
    BuildAudio(scene.Create("AudioManager"));
    BuildImages(scene.Create("ImageManager"));
}

}  // namespace hx
