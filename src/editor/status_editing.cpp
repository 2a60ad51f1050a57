/*
 * Connects the status display with the level editor's controls. InitEditView must come first: it
 * finds the text and the palette that the other methods and the painting code use. The Undo and
 * Redo buttons only raise a flag and do no editing themselves, while the palette's state stays in
 * EditPalette and is merely passed on here.
 */
#include "editor/edit_palette.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/image_manager.h"
#include "stage/status_manager.h"

namespace hx {
namespace {

// No entry gives "<null>", an empty one "[]", and two objects are joined as "[a,b]".
std::string DumpOf(const EditPalette::Entry* entry) {
    if (!entry) return "<null>";
    std::string objects;
    for (const LevelMapObject obj : *entry) objects += (objects.empty() ? "" : ",") + obj.ToString();
    return "[" + objects + "]";
}

}  // namespace

void StatusManager::InitEditView() {
    const Node panel = Node(object()).Find("Canvas/EditUI2");
    panel.Find("Undo").Get<Button>().onClick.Replace(*this, [this] { _TrgUndo = true; });
    panel.Find("Redo").Get<Button>().onClick.Replace(*this, [this] { _TrgRedo = true; });
    txtEditInfo = panel.Find("Info/Text");
    editPalette = Node(object()).Find("Canvas/EditUI");
}

void StatusManager::DebugEditUIView(bool isView) {
    for (const char* path : {"Canvas/EditUI", "Canvas/EditUI2"}) Node(object()).Find(path)->SetActive(isView);
    // Showing the editor hides the debug status, but hiding the editor does not bring it back.
    if (isView) DebugStatusView(false);
}

void StatusManager::InitEditPalette() { editPalette->Init(); }

std::optional<MapLayer> StatusManager::GetNowEditPaletteLayer() const {
    Log::Info("GetNowEditPaletteLayer:{0}", paletteLayer());
    return paletteLayer();
}

// Logs at each call, unlike paletteObjects(). The pointer is the palette's own and may be null.
const std::vector<LevelMapObject>* StatusManager::GetNowEditPaletteObjects() const {
    Log::Info("GetNowEditPaletteObjects:{0}", DumpOf(paletteObjects()));
    return paletteObjects();
}

std::optional<MapLayer> StatusManager::paletteLayer() const { return editPalette->paletteLayer; }

const std::vector<LevelMapObject>* StatusManager::paletteObjects() const { return editPalette->paletteObjects; }

void StatusManager::ChangePaletteList() { editPalette->ChangePaletteList(); }

void StatusManager::ChangePalette(MapLayer layer, int add) { editPalette->ChangePalette(layer, add); }

void StatusManager::SetEditImage(const Ref<Image>& img, const std::string& pictureName) {
    // A missing image is skipped, and an empty name stands for "block_n".
    if (img) img->sprite = ImageManager::GetNormaSprite(pictureName.empty() ? "block_n" : pictureName);
}

}  // namespace hx
