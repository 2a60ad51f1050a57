/*
 * Declares the stage display, whose skill buttons are backed by two lists of slots. A click sets a
 * flag in its slot, and the stage collects it later through GetClickedSkill or IsClickedLSkill,
 * which clear it as they read. Uses are changed through the Set, Inc and Dec methods, which keep
 * the slot and the number on its button equal. A phase stepped each frame follows the booster
 * window from opening to closing.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/block.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "framework/template_restart.h"

namespace hx {

class Animator;
class BoosterButtonCtrl;
class Button;
class HVLayoutGroup;
class Image;
class ImageDependencies;
class Label;
class Number;
class OneShotAnimator;
class Skill;
class SpriteRenderer;
struct ItemMaster;

// The head-up display of a stage. The status fills its moves, goals and score; it keeps the buttons of the deck's
// skills (LSkills) and of the boosters (ISkills) with their uses, and the tiles under the board.
class HUDCanvas : public TemplateRestart, public Registered<HUDCanvas> {
public:
    // A booster click sets UseBooster, the next step waits for the window to become active, and
    // the last one waits for it to close before returning to None.
    enum class Phase { None, UseBooster = 4, UseBoosterOpenWait, UseBoosterWait };

    static constexpr std::string_view movesTrgLastCount = "TrgLastCount";
    static constexpr std::string_view movesTrgCountNext = "TrgCountNext";
    static constexpr std::string_view movesTrgCountReset = "TrgCountReset";
    static constexpr std::string_view normaTrgNormaCount = "TrgNormaCount";

    Picture bgTile;
    Template bgTileTemplate;
    Ref<Button> configButton;
    // The board follows this object.
    Ref<Object> gameField;

    // These three lists go by the same index as lSkills. The images set the number of slots, so
    // the buttons and numbers must be at least as many.
    std::vector<Ref<Image>> LSkillImages;
    std::vector<Ref<Button>> LSkillButtons;
    std::vector<Ref<Number>> LSkillNumbers;
    // Booster i sells the uses of item i, so items needs an entry for each button.
    std::vector<Ref<BoosterButtonCtrl>> boosterButtons;
    std::vector<const ItemMaster*> items;

    Ref<Object> boosterWindow;
    Ref<OneShotAnimator> BoosterWindowAnime;
    Ref<Label> UnitSkillDescription;
    Ref<Button> UnitSkillDecide, UnitSkillCancel;
    Ref<Image> UnitSkillImage;

    Ref<Number> movesNumber;
    Ref<Animator> movesAnimator;
    Ref<HVLayoutGroup> normaImagesLayout;
    std::vector<Ref<ImageDependencies>> normaImages;
    std::vector<Ref<Number>> normaNumbers;
    std::vector<Ref<Animator>> normaAnimators;

    Ref<Number> scoreNumber;
    Ref<Image> scoreGauge;
    // The room that the gauge has when it is full.
    Ref<Object> scoreGaugeRect;
    float scoreGaugeMinWidth = 10;
    std::vector<Ref<Image>> scoreStars;
    Picture scoreStarOff, scoreStarOn;
    Ref<Animator> girlAnimator;

    void Restart() override;
    void ResetLSkills();
    void ResetISkills();

    void DisableConfigButton();
    void EnableConfigButton(bool excludeBooster);

    // The skill whose button was clicked since the last call.
    Ref<Skill> GetClickedSkill();
    // Takes the click, so a second call returns false until the button is clicked again.
    bool IsClickedLSkill(Ref<Skill> skill);
    // The skill itself when it is one of the display's.
    Ref<Skill> GetSkill(Ref<Skill> skill) const;
    Ref<Skill> GetLSkill(std::string_view className) const;
    bool IsSkillAvailable(Ref<Skill> skill) const;

    void SetLSkill(Ref<Skill> skill, int num);
    void IncLSkill(Ref<Skill> skill);
    void IncLSkill(std::string_view className);
    // Saving also writes the new number to the player's items, except while an item goal lends the
    // uses.
    void SetISkill(int i, int num, bool save);
    void IncISkill(int i, int add);
    void DecSkill(Ref<Skill> skill);
    bool isUseBooster(int i) const;
    bool isItemNorma() const { return numItemNorma > 0; }

    Phase phase() const { return currentPhase; }
    void CloseBoosterWindow();

    void SetTile(int x, int y, bool tileOn);
    void PlayGirlAnime(std::string_view trigger);
    void PlayMovesAnime(std::string_view trigger);
    void PlayNormaAnime(int index);
    void RefreshNormaLayout();

private:
    // A skill with its remaining uses and a click that waits to be collected. The skill is null
    // while the slot is empty.
    struct Slot {
        Ref<Skill> skill;
        int uses = 0;
        bool isClicked = false;
    };

    void OnCreate() override { Register(); }
    void OnFrame() override { StepPhase(); }

    void InitLSkills() { lSkills.assign(LSkillImages.size(), {}); }
    void InitISkills() { iSkills.assign(boosterButtons.size(), {}); }
    static int IndexIn(const std::vector<Slot>& slots, Ref<Skill> skill);
    // Accepts any number, so the -1 that IndexIn gives for an unknown skill can be passed on
    // unchecked.
    bool IsBooster(int i) const { return i >= 0 && i < int(iSkills.size()); }
    void SetInteractable(bool on);
    void OnUseClick(int i);
    void OnBackClick(int i);
    void phase(Phase next);
    void StepPhase();

    // Holds a tile for each cell that is switched on; a missing key means there is none.
    std::map<Block::IVector2, Ref<SpriteRenderer>> BG_TILES;
    std::vector<Slot> lSkills, iSkills;
    // Above 0, it replaces the player's own stock as the uses of each booster.
    int numItemNorma = 0;
    Phase currentPhase = Phase::None;
    int selectedIndex = 0;
};

}  // namespace hx
