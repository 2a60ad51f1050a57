#pragma once

#include <vector>

#include "flow/screens/deck_data_refresh.h"
#include "flow/screens/level_data_inject.h"
#include "framework/template_restart.h"

namespace hx {

class Button;
class ChapterMapUICanvas;
class Image;

// One of the two surfaces of the stage preview: its buttons, and the units that the stage will deal. Both surfaces and
// their widgets sit side by side on the preview's own object.
class StagePreviewWindow : public Component, public ILevelDataInject, public IDeckDataRefresh {
public:
    bool backSurface = false;
    Ref<Button> decide;
    // Does what `decide` does, and stays hidden.
    Ref<Button> retry;
    // Stands in for `decide` while the player has no heart.
    Ref<Button> recover;
    Ref<Button> back;
    // One for each block colour.
    std::vector<Ref<Image>> deckUnits;
    Ref<Button> unitChange;
    Ref<ChapterMapUICanvas> parent;

    void LevelDataInject(int shownLevelId, bool onBack) override;
    void DeckDataRefresh() override;

private:
    void OnFrame() override;

    void BindButtons();
    void ChangePlayButton();
    void Decide();
    void Back();

    bool isRecover = false;
    int levelId = 0;
};

// Marks the object of the stage preview.
class StagePreviewCanvas : public TemplateRestart {};

}  // namespace hx
