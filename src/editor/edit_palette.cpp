/*
 * Fills the palette of each map layer and keeps its toggle showing the current entry. Init groups
 * the registry through ChangePaletteList, wires the toggles and ends with Mid chosen. Later a
 * toggle reports to OnLayerToggle, which has ChangePalette show an entry and then records the
 * layer. paletteObjects points into the entries held here, so rebuilding them calls for showing an
 * entry again.
 */
#include "editor/edit_palette.h"

#include "board/mech_db.h"
#include "data/master_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/collections.h"
#include "stage/deck_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

using Type = LevelMapObjectType;

constexpr float emblemScale = 0.62f;

struct EntryLooks {
    std::string label;
    std::string picture;
    // The colour of the tile that an emblem lies on.
    std::optional<Block::Color> tile;
    bool isUsable = true;
};

const MechData& MechOf(const LevelMapObjectPair& pair) {
    return *MasterManager::Instance()->mechDb->GetMechDataFromType(MechType(pair.enumStr));
}

// Objects with the same key share an entry.
std::string GroupKeyOf(const LevelMapObjectPair& pair) {
    // Mechs are grouped by their group and the empty cell stands by itself. The rest go by colour,
    // which puts a block and the units of its colour into one entry.
    if (pair.type == Type::Mech) return MechOf(pair).group.groupStr;
    return pair.IsNone() ? pair.enumStr : std::string(EnumName(pair.color()));
}

// An entry starts with the empty cell, a block or a mech, since the registry lists blocks before their units.
EntryLooks LooksOf(LevelMapObject first) {
    const LevelMapObjectPair pair = first.ToPair();
    if (first == LevelMapObject::BlockEmpty()) return {"エンプティ", "block_emp"};
    if (pair.type == Type::Mech) {
        const MechData& mech = MechOf(pair);
        return {mech.mechName, mech.pictures.empty() ? "" : mech.pictures.front()};
    }
    const UnitDataPtr unit = DeckManager::Instance()->GetUnit(pair.color());
    // No unit of this colour is in the deck, so ChangePalette will leave paletteObjects null.
    if (!unit) return {.label = "出現しない", .isUsable = false};
    return {unit->blockName, unit->blockPicture, unit->color};
}

}  // namespace

void EditPalette::Init() {
    ChangePaletteList();
    // Mid comes last because each ChangePalette call overwrites paletteObjects, which has to match
    // the layer chosen at the end.
    for (const MapLayer layer : {MapLayer::Land, MapLayer::Back, MapLayer::Front, MapLayer::Mid}) {
        Palette& palette = PaletteOf(layer);
        palette.toggle = Node(object()).Find(Format("{0}Toggle", layer));
        // A layer without entries cannot be chosen, since ChangePalette would take a remainder by
        // 0.
        palette.toggle->interactable = !palette.entries.empty();
        palette.toggle->onValueChanged.Replace(*this, [this, layer](bool isOn) { OnLayerToggle(layer, isOn); });
        if (!palette.entries.empty()) ChangePalette(layer, 0);
    }
    Node(object()).Find("EraseToggle").Get<Toggle>().onValueChanged.Replace(*this, [this](bool) {
        paletteLayer.reset();
    });

    PaletteOf(MapLayer::Mid).toggle->SetSilently(true);
    paletteLayer = MapLayer::Mid;
    Log::Info("Init:{0}", paletteLayer);
}

void EditPalette::ChangePaletteList() {
    std::vector<std::pair<std::string, Entry>> groups;
    for (const LevelMapObject obj : LevelMapObject::GetValues()) {
        // The random block is appended to every entry below, so it gets none of its own.
        if (obj == LevelMapObject::BlockRandom() || obj == LevelMapObject::BlockFringe()) continue;
        const std::string key = GroupKeyOf(obj.ToPair());
        // Searching a list and not a sorted map keeps the entries in the order of the registry.
        auto* group = FindBy(groups, &std::pair<std::string, Entry>::first, key);
        (group ? *group : groups.emplace_back(key, Entry{})).second.push_back(obj);
    }

    // This clears the toggles and indexes too, so Init has to set the toggles again afterwards.
    palettes = {};
    for (auto& [key, entry] : groups) {
        entry.push_back(LevelMapObject::BlockRandom());
        // The first object decides the layer for the whole entry.
        PaletteOf(entry.front().layer()).entries.push_back(entry);
    }
}

void EditPalette::ChangePalette(MapLayer layer, int add) {
    Palette& palette = PaletteOf(layer);
    // The index wraps around: with 3 entries, index 2 and add 1 lead to 0. Adding 0 shows the
    // current entry again.
    palette.index = (palette.index + add) % palette.entries.size();
    const Entry& entry = palette.entries[palette.index];
    const EntryLooks looks = LooksOf(entry.front());
    paletteObjects = looks.isUsable ? &entry : nullptr;

    const Node toggle = palette.toggle->object();
    const std::string text = Format("{0}:{1}", entry.front().ToLetter(), looks.label);
    Log::Info("{0}:{1}", text, looks.picture);
    toggle.Find("Text").Get<Label>().text = text;
    StatusManager::SetEditImage(toggle.Find("Image"), looks.picture);
    toggle.Find("Image").Scale(looks.tile ? emblemScale : 1);
    // Without a tile colour, the children named after colours are all hidden.
    for (Object* tile : toggle.Find("Tiles")->children())
        tile->SetActive(ParseEnum<Block::Color>(tile->name) == looks.tile);
}

void EditPalette::OnLayerToggle(MapLayer layer, bool isOn) {
    if (!isOn) return;
    // The old paletteLayer must be compared before it is replaced. Coming from another layer or
    // the eraser shows the entry left there, and a repeated choice moves on by one.
    ChangePalette(layer, paletteLayer == layer ? 1 : 0);
    paletteLayer = layer;
}

}  // namespace hx
